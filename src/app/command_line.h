#pragma once

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"

/// What the game's programs share in reading their command lines, and how they end: with 2 for a usage error, which is
/// found in reading the command line and checking what it says before anything starts, and with 1 for a failure to
/// start or any later one.
namespace quellor {

constexpr int USAGE_ERROR = 2;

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

/// Empty when `folder` is a folder that a file can be made in, which it makes if need be; otherwise what is wrong with
/// it. Only making a file shows that: an administrator may write where the permissions say no, but not in /proc.
inline std::string problemWritingIn(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return engine::formatText("\"{}\" is not a folder", folder.string());
    if (!std::filesystem::exists(status) && !std::filesystem::create_directories(folder, error))
        return engine::formatText("the folder \"{}\" cannot be made: {}", folder.string(), error.message());
    std::string trial = (folder / ".quellor-XXXXXX").string();
    const int file = mkstemp(trial.data());
    if (file < 0)
        return engine::formatText("nothing can be written in \"{}\": {}", folder.string(), std::strerror(errno));
    close(file);
    unlink(trial.c_str());
    return "";
}

/// A file to read.
inline const CLI::Validator READABLE_FILE([](const std::string& path) { return problemReading(path); }, "");

/// A resource path, or a .yaml file to read. A path that no resource can have, as an absolute one, names a file.
inline const CLI::Validator RESOURCE_OR_YAML_FILE(
    [](const std::string& path) {
        if (std::filesystem::path(path).extension() == ".yaml") return problemReading(path);
        if (engine::staysInsideContent(path)) return std::string();
        const std::string problem = problemReading(path);
        return problem.empty() ? engine::formatText("\"{}\" is not a .yaml file", path) : problem;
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

/// A number no smaller than `least`.
inline CLI::Validator atLeast(double least) {
    return CLI::Validator(
        [least](const std::string& text) {
            double value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error == std::errc() && end == text.data() + text.size() && value >= least) return std::string();
            return engine::formatText("expected a number of at least {}, found \"{}\"", least, text);
        },
        "");
}

/// Reads the command line, and throws a `CLI::ParseError` when it is wrong. After --help or --version, prints what was
/// asked for and answers false.
inline bool parseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        app.parse(argc, argv);
        return true;
    } catch (const CLI::Success& request) {
        app.exit(request);
        return false;
    }
}

/// Runs the body of a program, and turns what escapes it into one line and an exit code: a `CLI::ParseError` is a
/// usage error, and anything else, as from setting up the command line, a failure.
inline int runProgram(const char* name, int (*body)(int, char**), int argc, char** argv) {
    try {
        return body(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return USAGE_ERROR;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace quellor
