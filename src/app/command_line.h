#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/core/log.h"

/// What the game's programs share in reading their command lines.
namespace quellor {

/// A file named on the command line is a scene, a template or device settings: hand-written text of a few kilobytes.
/// A file this large would take seconds to read, and one without end, as a device, would never be read at all.
constexpr std::uintmax_t LARGEST_NAMED_FILE = 4 << 20;

/// Empty when `path` names a regular file of a sane size; otherwise what is wrong with it.
inline std::string problemReading(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) return engine::formatText("there is no file \"{}\"", path);
    if (!std::filesystem::is_regular_file(status)) return engine::formatText("\"{}\" is not a regular file", path);
    if (std::filesystem::file_size(path, error) > LARGEST_NAMED_FILE)
        return engine::formatText("\"{}\" is larger than {} MB", path, LARGEST_NAMED_FILE >> 20);
    return "";
}

/// A file to read.
inline const CLI::Validator READABLE_FILE([](const std::string& path) { return problemReading(path); }, "");

/// A resource path, or a .yaml file to read.
inline const CLI::Validator RESOURCE_OR_YAML_FILE(
    [](const std::string& path) {
        return std::filesystem::path(path).extension() == ".yaml" ? problemReading(path) : "";
    },
    "");

/// A file to write: absent, or a regular file that it replaces, never a device or a folder.
inline const CLI::Validator WRITABLE_FILE(
    [](const std::string& path) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return std::string();
        return engine::formatText("\"{}\" is not a regular file", path);
    },
    "");

}  // namespace quellor
