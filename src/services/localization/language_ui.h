#pragma once

#include "screens/framework/ui_manager.h"

namespace quellor {

/// A language that the player can pick.
class LanguageModel : public DataAsset {
public:
    std::string locale;  ///< As "en".
    std::string displayName;
    Ref<Sprite> image;  ///< Its flag.

    bool isLocaleSelected() const;
    /// Logs an error when the game has no such locale.
    bool isLocaleKnown() const;
};

/// One flag of the language screen.
class LanguageButton : public Component {
public:
    Ref<Image> flagImage;
    Ref<LanguageModel> model;
    Ref<Image> checkmarkImage;

    void refresh() { setSelected(model->isLocaleSelected()); }
    void setSelected(bool selected) { checkmarkImage->object().setActive(selected); }
    void handleClick();

protected:
    void OnStart() override { refresh(); }
};

/// The screen on which the player picks a language.
class LanguageUI : public UIManager {
public:
    List<Ref<LanguageModel>> languageModels;
    Ref<LanguageButton> languageButtonPrefab;
    Ref<Object> buttonContainer;
    List<Ref<LanguageButton>> buttons;

    void refresh();

protected:
    void OnStart() override;
};

/// Shows the flag of the player's language, and opens the language screen.
class LanguageIconButton : public Component {
public:
    Ref<LanguageUI> languageUiPrefab;
    Ref<Image> flagImage;

    void handleClick();

protected:
    void OnStart() override;

private:
    void showFlag();

    Ref<LanguageUI> openScreen;
};

}  // namespace quellor
