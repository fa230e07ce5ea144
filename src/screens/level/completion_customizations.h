#pragma once

#include "services/localization/localized_string_component.h"

namespace quellor {

class BlendShapeCompleteUI;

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
};

}  // namespace quellor
