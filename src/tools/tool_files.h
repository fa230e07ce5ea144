#pragma once

#include "game/prelude.h"

namespace quellor {

/// Writes a data asset back to the file that it came from, whole or not at all. One without a file is left in memory.
void saveAsset(const DataAsset& asset);

/// The path of a file directly in `folder`. Throws on a name that would lead anywhere else.
std::string fileInFolder(const std::string& folder, const std::string& name);

inline std::string_view asText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace quellor
