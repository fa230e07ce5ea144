#pragma once

#include "engine/localization/localization.h"
#include "game/prelude.h"

namespace quellor {

/// Something that shows an entry of a string table.
class LocalizableStringHolder {
public:
    virtual ~LocalizableStringHolder() = default;

    /// What is shown when there is no translation.
    virtual std::string getLocalizationFallbackString() const = 0;
    virtual int64_t getLocalizedStringKeyId() const = 0;
    virtual void setLocalizedString(const std::string& tableName, int64_t keyId) = 0;
    virtual LocalizedString getLocalizedString() const = 0;
};

/// The base of components that carry one localized text.
class LocalizedStringComponent : public Component, public LocalizableStringHolder {
public:
    LocalizedString localizedString;
    bool ignoreLocalization = false;

    int64_t getLocalizedStringKeyId() const override { return localizedString.keyId; }
    void setLocalizedString(const std::string& tableName, int64_t keyId) override {
        localizedString = {tableName, keyId};
    }
    LocalizedString getLocalizedString() const override { return localizedString; }
};

/// Hooks for authoring tools. In the game they do nothing.
struct LocalizationUtils {
    static void identifyLocalizableComponents(Transform&, bool /*autofill*/, bool /*includeIgnored*/) {}
    static bool identifyLocalizableComponent(LocalizableStringHolder&, bool /*autofill*/, Object&) { return false; }
    static void identifyIgnoredLocalization(Transform&) {}
};

}  // namespace quellor
