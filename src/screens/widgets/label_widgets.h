#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/localization/localized_string_component.h"

namespace quellor {

/// Dims the text on its object while the button above it is not interactable.
class ButtonText : public Component {
public:
    Ref<Button> button;
    Ref<Text> text;
    bool interactable = true;
    Color originalColor;

    void setInteractable(bool value);

protected:
    void OnStart() override;
    void OnUpdate() override;
};

/// The base of widgets that arrange themselves by the width of a localized text, again whenever that changes.
class TextFitter : public Component {
public:
    Ref<Text> text;
    float margin = 0;

    void fit();
    void onUpdate(const std::string&) { fit(); }

protected:
    void OnCreate() override;
    virtual void arrange(float textWidth) = 0;

private:
    Routine doFit();
};

/// Keeps an icon to the right of a centred text.
class PositionImageNextToText : public TextFitter {
protected:
    void arrange(float textWidth) override { get<RectTransform>()->setAnchoredX(textWidth / 2 + margin); }
};

/// Makes the rectangle of the text on its object as wide as the words.
class ResizeTextRectTransformToFitText : public TextFitter {
protected:
    void OnCreate() override;
    void arrange(float textWidth) override { text->rectTransform().setWidth(textWidth + margin); }
};

/// Lets the localization tools read and set the label on its object.
class UISelectionBoxButtonText : public Component, public LocalizableStringHolder {
public:
    std::string getLocalizationFallbackString() const override { return get<Text>()->text; }
    int64_t getLocalizedStringKeyId() const override { return getLocalizedString().keyId; }
    void setLocalizedString(const std::string& tableName, int64_t keyId) override;
    LocalizedString getLocalizedString() const override;
};

}  // namespace quellor
