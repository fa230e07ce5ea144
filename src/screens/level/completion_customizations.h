#pragma once

#include "services/localization/localized_string_component.h"

namespace quellor {

class BlendShapeCompleteUI;
class BlendShapeGameOverUI;

/// On a level's root, and while enabled, changes the completion screen.
class CompletionUICustomization : public LocalizedStringComponent {
public:
    virtual void customize(BlendShapeCompleteUI&) {}
};

/// Gives the completion screen another title.
class TitleCompletionUICustomization : public CompletionUICustomization {
public:
    std::string title;

    std::string getLocalizationFallbackString() const override { return title; }
    void customize(BlendShapeCompleteUI& ui) override;
};

/// On a level's root, enabled or not, changes the game-over screen.
class FailUICustomization : public LocalizedStringComponent {
public:
    virtual void customize(BlendShapeGameOverUI&) {}
};

/// Tells on the game-over screen what went wrong.
class SetTitleFailUICutomization : public FailUICustomization {
public:
    std::string title;

    std::string getLocalizationFallbackString() const override { return title; }
    void customize(BlendShapeGameOverUI& ui) override;
};

}  // namespace quellor
