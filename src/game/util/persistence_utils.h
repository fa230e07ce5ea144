#pragma once

#include "engine/storage/settings.h"
#include "game/prelude.h"

namespace quellor {

/// Saved booleans are whole numbers, true exactly when 1. Writing one does not flush the settings.
class PersistenceUtils {
public:
    static bool intToBool(int i) { return i == 1; }
    static int boolToInt(bool b) { return b ? 1 : 0; }

    static bool getBool(std::string_view key, bool defaultValue) {
        return intToBool(settings().getInt(key, boolToInt(defaultValue)));
    }
    static void setBool(const std::string& key, bool value) { settings().setInt(key, boolToInt(value)); }
    static bool getPersistedBool(std::string_view key, bool defaultValue) { return getBool(key, defaultValue); }
    static void setPersistedBool(const std::string& key, bool value) { setBool(key, value); }
};

}  // namespace quellor
