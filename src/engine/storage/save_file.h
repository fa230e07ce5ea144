#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/error.h"

/// The SQLite file behind the saved settings. It is open only while it is read or written.
namespace engine::save_file {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// What has happened to the settings since they were last written.
struct Changes {
    bool removeAll = false;                              ///< Comes before `values`.
    std::map<std::string, std::optional<Value>> values;  ///< A key without a value is removed.
};

/// The file's content is at fault, and not the disk, its rights or another process.
struct Damaged : Error {
    using Error::Error;
};

/// Throws when it cannot.
Values read(const std::filesystem::path& file);
/// Writes all of the changes or, throwing, none.
void write(const std::filesystem::path& file, const Changes& changes);

}  // namespace engine::save_file
