/*
 * Writes the models as binary glTF into OUTDIR/models, building characters, clips and the hand on
 * threads of their own and the props on the calling one.
 */
#include <fmt/core.h>

#include <future>

#include "forge/models/cast.h"
#include "forge/models/clips.h"
#include "forge/models/hand.h"
#include "forge/models/props.h"

using namespace forge;

namespace {

void forgeAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<std::future<void>> jobs;
    auto start = [&](const std::string& name, auto make) {
        // The job outlives this call, so it copies the name, the maker and the folder.
        jobs.push_back(std::async(std::launch::async, [=] { writeGlb(make(), folder / (name + ".glb")); }));
    };
    for (const Look& look : cast()) start(look.name, [&] { return makeCharacter(look); });
    start("clips", makeClips);
    start("hand", makeHand);
    for (const Prop& prop : props())
        writeGlb({"Shape", {{"Paint", WHITE, prop.mesh}}}, folder / "props" / (prop.name + ".glb"));
    // get() rethrows a job's exception, so a failed file reaches the catch in main.
    for (auto& job : jobs) job.get();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: forge-models OUTDIR\n");
        return 2;
    }
    try {
        forgeAll(std::filesystem::path(argv[1]) / "models");
    } catch (const std::exception& error) {
        fmt::print(stderr, "forge-models: {}\n", error.what());
        return 1;
    }
}
