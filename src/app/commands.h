#pragma once

#include <string>

#include "engine/assets/authoring.h"

/// What the program does once its command line is read. Both throw a one-line error when they fail.
namespace quellor {

/// All but the scene may be empty.
struct PlayOptions {
    std::string scene = "scenes/boot";
    std::string saveFolder;
    std::string deviceFile;
    std::string size;
};

struct AuthorOptions {
    engine::AuthoringJob job;
    std::string outFile;
};

/// Returns when the player quits, with the settings saved.
void runGame(const PlayOptions& options);
/// Writes nothing when the action throws or logs an error.
void runAuthor(AuthorOptions options);

}  // namespace quellor
