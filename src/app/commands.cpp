/*
 * Carries out the two commands, playing and authoring. Each first completes its `RunConfig`,
 * including the content folders that a YAML file needs, and then creates the `Run` under which the
 * rest happens. Playing checks its size and save folder before that, so that mistakes in them
 * surface as usage errors before anything starts.
 */
#include "app/commands.h"

#include <cstdio>
#include <random>

#include "app/command_line.h"
#include "device/simulation.h"
#include "engine/assets/content_files.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/localization/localization.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/settings.h"
#include "engine/window/frame_loop.h"

namespace quellor {
namespace {

using namespace engine;

constexpr int LONGEST_WINDOW_SIDE = 8192;

std::optional<glm::ivec2> parseSize(const std::string& text) {
    if (text.empty()) return {};
    glm::ivec2 size;
    char surplus = 0;
    // Exactly two conversions must succeed: "540" gives one, and "540x960p" gives three, as
    // `surplus` catches the "p". Five digits at most keep the numbers from overflowing.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &surplus) != 2 ||
        size != glm::clamp(size, 1, LONGEST_WINDOW_SIDE)) {
        throw CLI::ValidationError("--size",
                                   formatText("expected a width and a height of 1 to {}, as 540x960, found \"{}\"",
                                              LONGEST_WINDOW_SIDE, text));
    }
    return size;
}

/// Answers the resource path for `path`. A YAML file, which the command line has found readable, is reached by making
/// its folder the last content folder.
std::string makeReachable(const std::filesystem::path& path, RunConfig& config) {
    // For "levels/one.yaml" the answer is "one", with "levels" as the last folder. `config`
    // changes too, so this must come before the `Run` is made from it.
    if (path.extension() != ".yaml") return path;
    config.contentFolders = {programFolder() / "content", programFolder() / "generated",
                             std::filesystem::absolute(path).parent_path()};
    return path.stem();
}

}  // namespace

void runGame(const PlayOptions& options) {
    const std::optional<glm::ivec2> size = parseSize(options.size);
    if (const std::string problem = options.saveFolder.empty() ? "" : problemWritingIn(options.saveFolder);
        !problem.empty()) {
        throw CLI::ValidationError("--save-dir", problem);
    }
    RunConfig config{.seed = std::random_device()(), .unhurriedLoads = true};
    const std::string scene = makeReachable(options.scene, config);

    std::optional<Window> window;  // Declared first, to outlive the run.
    Run run(config);
    device::useSystemClock();
    if (!options.deviceFile.empty()) device::configureFromFile(options.deviceFile);
    localization().preloadTables();
    // The window is filled in only now, yet destruction goes in reverse order of declaration: the
    // loop, the run, then the window.
    FrameLoop loop(run, window.emplace("Quellor", size));
    settings().open(options.saveFolder.empty() ? userDataFolder("Quellor") : std::filesystem::path(options.saveFolder));
    loadSceneNow(scene);
    audio().openSpeakers();

    logInfo("Quellor {} starts in {}", QUELLOR_VERSION, options.scene);
    while (loop.step()) continue;
}

void runAuthor(AuthorOptions options) {
    RunConfig config{.seed = std::random_device()(), .editMode = true};
    options.job.templatePath = makeReachable(options.job.templatePath, config);

    const Run run(config);
    // The YAML text is complete before `writeFile` is entered, so an exception from the action
    // leaves the file as it was.
    writeFile(options.outFile, emitYaml(author(options.job)));
}

}  // namespace quellor
