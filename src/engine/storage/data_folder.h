#pragma once

#include <filesystem>

namespace engine {

/// Where the system lets a program of that name keep the user's files. It is made if need be; throws when it cannot be.
std::filesystem::path userDataFolder(const char* programName);

}  // namespace engine
