#pragma once

#include "engine/localization/localization.h"
#include "game/prelude.h"

namespace quellor {

/// Looks texts up by key, with a fallback while the tables load and for keys that they lack.
class LocalizationManager : public Component {
public:
    static inline Ref<LocalizationManager> Instance;

    std::string uiLocalizedStringTable = "UI";
    std::string levelLocalizedStringTable = "Levels";
    const StringTable* uiTable = nullptr;
    const StringTable* levelTable = nullptr;

    std::string getUiString(const std::string& key, const std::string& fallback) const;
    std::string getLevelString(const std::string& key, const std::string& fallback) const;
    /// Of the first level text that reads exactly so; 0 when there is none.
    int64_t findLevelStringKeyId(const std::string& text) const;

    /// Voice-overs and reminders exist in English only.
    static bool isEnglishSelected();

protected:
    void OnCreate() override { Instance = this; }
    Routine OnStartRoutine() override;
};

}  // namespace quellor
