/*
 * Lets the player choose a language and keeps the flags and checkmarks in step with the choice.
 * The screen makes one button per language model; a click selects the locale and has the screen
 * refresh all its buttons. The icon button learns of the change separately, through localeChanged,
 * so it needs no link to the screen's buttons.
 */
#include "services/localization/language_ui.h"

#include "engine/localization/localization.h"
#include "engine/ui/text.h"
#include "game/util/transform_utils.h"

namespace quellor {

DATA_ASSET(LanguageModel, DataAsset, FIELDS(locale, displayName, image));
COMPONENT(LanguageButton, Component, FIELDS(flagImage, model, checkmarkImage),
          ACTIONS(refresh, setSelected, handleClick));
COMPONENT(LanguageUI, UIManager, FIELDS(languageModels, languageButtonPrefab, buttonContainer), ACTIONS(refresh));
COMPONENT(LanguageIconButton, Component, FIELDS(languageUiPrefab, flagImage), ACTIONS(handleClick));

bool LanguageModel::isLocaleKnown() const {
    if (localization().findLocale(locale)) return true;
    // Names the asset rather than the locale, so the faulty model can be found.
    logError("Unrecognized locale: {}", assetName());
    return false;
}

bool LanguageModel::isLocaleSelected() const {
    return isLocaleKnown() && localization().selectedLocale().code == locale;
}

void LanguageButton::handleClick() {
    if (!model->isLocaleKnown()) return;
    localization().selectLocale(model->locale);
    // Refreshes every button, because the one chosen before has to lose its checkmark.
    if (const auto screen = findParent<LanguageUI>(this)) screen->refresh();
}

void LanguageUI::OnStart() {
    for (const Ref<LanguageModel>& model : languageModels) {
        const Ref<LanguageButton> button = instantiate(languageButtonPrefab, buttonContainer->transform());
        // The button's own OnStart reads the model, so it must be set before that runs.
        button->model = model;
        button->flagImage->sprite = model->image;
        if (const auto label = find<Text>(button)) label->text = model->displayName;
        buttons.push_back(button);
    }
    UIManager::OnStart();
}

void LanguageUI::refresh() {
    for (const Ref<LanguageButton>& button : buttons) button->refresh();
}

void LanguageIconButton::OnStart() {
    // The event reports only later changes, so the current flag is shown by hand first.
    showFlag();
    localization().localeChanged.add(this, &LanguageIconButton::showFlag);
}

void LanguageIconButton::showFlag() {
    // Reads the models from the prefab, so no screen has to be open. If none is selected, the flag
    // stays as it was.
    for (const Ref<LanguageModel>& model : languageUiPrefab->languageModels) {
        if (model->isLocaleSelected()) flagImage->sprite = model->image;
    }
}

void LanguageIconButton::handleClick() {
    // A further click while this is set opens no second screen.
    if (!openScreen) openScreen = instantiate(languageUiPrefab);
}

}  // namespace quellor
