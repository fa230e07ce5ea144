/*
 * Makes all the recordings in three jobs, which may run at the same time, and writes each as a
 * 16-bit WAV file below the given folder.
 */
#include <fmt/core.h>
#include <sndfile.hh>

#include <filesystem>
#include <future>

#include "forge/sounds/catalogue.h"

namespace forge {
namespace {

void write(const Recording& recording, const std::filesystem::path& folder) {
    Sound frames;
    // WAV files hold the channels interleaved, sample by sample. The first channel sets the
    // length, so the others must be at least as long.
    for (size_t i = 0; i < recording.channels[0].size(); ++i) {
        for (const Sound& channel : recording.channels) frames.push_back(channel[i]);
    }
    const std::filesystem::path path = folder / (recording.path + ".wav");
    std::filesystem::create_directories(path.parent_path());
    SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, int(recording.channels.size()),
                       SAMPLE_RATE);
    // The count is in single samples, not frames. A file that could not be opened also ends up
    // here.
    if (file.write(frames.data(), std::ssize(frames)) != std::ssize(frames)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), file.strError()));
    }
}

}  // namespace
}  // namespace forge

int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: forge-sounds OUTDIR");
    std::future<std::vector<forge::Recording>> jobs[] = {std::async(forge::makeMusic), std::async(forge::makeEffects),
                                                         std::async(forge::makeVoices)};
    for (auto& job : jobs) {
        // `get` rethrows whatever a job threw, so its failure reaches the handler below.
        for (const forge::Recording& recording : job.get()) forge::write(recording, argv[1]);
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "forge-sounds: {}\n", error.what());
    return 1;
}
