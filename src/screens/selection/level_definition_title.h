#pragma once

#include "services/localization/localized_string_component.h"

namespace quellor {

/// Gives its main-line entry a row on the level selection screen.
class LevelDefinitionTitle : public Component, public LocalizableStringHolder {
public:
    std::string title;  ///< Shown without a localized one.
    LocalizedString localizedTitle;

    std::string getLocalizationFallbackString() const override { return title; }
    LocalizedString getLocalizedString() const override { return localizedTitle; }
    int64_t getLocalizedStringKeyId() const override { return localizedTitle.keyId; }
    void setLocalizedString(const std::string& tableName, int64_t keyId) override {
        localizedTitle = {tableName, keyId};
    }
};

}  // namespace quellor
