// quellor-fuzz: feeds damaged copies of the shipped files to the game's readers. Each must read a file or refuse it
// with an error; a crash, a sanitizer's report or an input that takes too long is a fault.

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "app/command_line.h"
#include "engine/assets/content_files.h"
#include "engine/assets/gltf/model_data.h"
#include "engine/assets/library.h"
#include "engine/engine.h"
#include "engine/ui/sprite.h"
#include "robustness/leak_check.h"
#include "robustness/mutator.h"
#include "tools/console/debug_console_event.h"

namespace quellor {
namespace {

namespace fs = std::filesystem;

/// A reader with the files that it is given to damage. `read` throws when it refuses one.
struct Target {
    const char* name;
    std::vector<std::string> (*samples)();
    void (*read)(const std::string& bytes, const fs::path& file);
    const char* extension;  ///< Of the file that `read` is handed; empty for text in memory.
    /// Damages a sample in a way that suits the reader, and so reaches deeper than damage to any bytes would.
    std::string (*damage)(Mutator& mutator, Random& random) = nullptr;
};

std::vector<std::string> filesIn(const std::vector<fs::path>& folders, std::initializer_list<const char*> extensions) {
    std::vector<fs::path> found;
    for (const fs::path& folder : folders) {
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
            const std::string extension = entry.path().extension().string();
            if (std::ranges::find(extensions, extension) != extensions.end()) found.push_back(entry.path());
        }
    }
    std::ranges::sort(found);
    std::vector<std::string> texts;
    texts.reserve(found.size());
    for (const fs::path& file : found) texts.push_back(readFile(file));
    return texts;
}

fs::path shipped(const char* folder) {
    return programFolder() / folder;
}

/// Where inputs are written before they are read.
fs::path keepFolder;

std::vector<std::string> templates() {
    return filesIn({shipped("content"), shipped("fixtures")}, {".yaml"});
}

/// A template is read and copied; a data asset is read.
void readTemplate(const std::string& text, const fs::path& file) {
    if (text.starts_with("asset:") || text.find("\nasset:") != std::string::npos) {
        require<DataAsset>(file.stem().string());
        return;
    }
    const Ref<Object> root = parseTemplate(text, "fuzzed");
    destroyNow(instantiate(root));
    destroyNow(root);
}

std::vector<std::string> models() {
    return filesIn({shipped("generated") / "models"}, {".glb"});
}

void readModel(const std::string& bytes, const fs::path& file) {
    engine::readModel({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, file.filename());
    const Ref<Object> root = require<Object>(file.stem().string());
    destroyNow(instantiate(root));
}

/// A binary glTF file's two chunks, JSON and binary.
struct Glb {
    std::string json;
    std::string binary;

    explicit Glb(const std::string& file) {
        const auto lengthAt = [&](size_t at) {
            uint32_t length = 0;
            std::memcpy(&length, file.data() + at, sizeof length);
            return length;
        };
        json = file.substr(20, lengthAt(12));
        binary = file.substr(28 + json.size(), lengthAt(20 + json.size()));
    }

    /// With the lengths and padding that its chunks need now.
    std::string file() const {
        const auto padded = [](std::string chunk, char filler) {
            return chunk.append((4 - chunk.size() % 4) % 4, filler);
        };
        const std::string text = padded(json, ' ');
        const std::string bytes = padded(binary, '\0');
        std::string whole = "glTF";
        const auto append = [&](uint32_t number) { whole.append(reinterpret_cast<const char*>(&number), 4); };
        append(2);
        append(uint32_t(12 + 8 + text.size() + 8 + bytes.size()));
        append(uint32_t(text.size()));
        whole += "JSON" + text;
        append(uint32_t(bytes.size()));
        return whole + std::string("BIN\0", 4) + bytes;
    }
};

/// Mostly damages the JSON or the binary data inside a whole container, sometimes the container itself.
std::string damageModel(Mutator& mutator, Random& random) {
    if (random.value() < 0.25f) return mutator.mutated();
    Glb glb(mutator.originals()[random.range(0, int(mutator.originals().size()))]);
    if (random.value() < 0.8f) {
        Mutator text({glb.json}, random.next());
        glb.json = text.mutated();
    } else {
        for (int flips = random.range(1, 64); flips > 0; --flips) {
            glb.binary[random.range(0, int(glb.binary.size()))] ^= char(1 << random.range(0, 8));
        }
    }
    return glb.file();
}

/// The shipped pictures, and each of a few of them as a PNG and a JPEG too.
std::vector<std::string> pictures() {
    std::vector<std::string> files = filesIn({shipped("content")}, {".svg"});
    const fs::path svg = keepFolder / "sample.svg";
    const size_t svgCount = files.size();
    for (size_t i = 0; i < svgCount; i += svgCount / 8 + 1) {
        writeFile(svg, files[i]);
        const Bitmap drawn = Bitmap::loadSvg(svg.string(), 48, 48);
        for (const auto& encoded : {drawn.encodePng(), drawn.encodeJpeg()})
            files.emplace_back(encoded.begin(), encoded.end());
    }
    return files;
}

/// Reads the picture as widgets and materials do: its size, then its pixels at that size up to a sharp side. A PNG or
/// JPEG file is also read from memory, as a model's are.
void readPicture(const std::string& bytes, const fs::path& file) {
    const bool isSvg = bytes.find("<svg") != std::string::npos;
    const fs::path named = fs::path(file).replace_extension(isSvg ? ".svg" : ".png");
    fs::rename(file, named);
    Sprite sprite(named);
    const Vec2 size = sprite.size();
    if (!isSvg) {
        Bitmap::decode({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, named.string());
        return;
    }
    const float scale = std::min(1.f, 1024 / std::max(size.x, size.y));
    Bitmap::loadSvg(named.string(), ceilToInt(size.x * scale), ceilToInt(size.y * scale));
    Bitmap::load(named.string());
}

std::vector<std::string> commands() {
    return {"level 12",    "coins +300", "skip", "pack love 3 -1", "flag doubleTouch on", "seed 2147483647",
            "level\t\t4 ", "",           "  ",   "locale fr"};
}

/// Types the command, then asks of it what handlers ask, in an order that the command's own bytes choose. A question
/// may be refused with an error; the next is asked all the same.
void readCommand(const std::string& text, const fs::path&) {
    DebugConsoleEvent command(text);
    Random choice(std::hash<std::string>()(text));
    int refused = 0;
    for (int question = 0; question < 12; ++question) {
        const std::string word = command.words[choice.range(0, command.words.count())];
        try {
            switch (choice.range(0, 8)) {
                case 0: command.isString(word); break;
                case 1: command.isInt(); break;
                case 2: command.isStrings({word, "3"}); break;
                case 3: command.andString(word); break;
                case 4: command.andInt(); break;
                case 5: command.popInt(); break;
                case 6: command.getInt(choice.range(-2, command.words.count() + 2)); break;
                default: command.remainingText(); break;
            }
        } catch (const Error&) {
            ++refused;
        }
    }
    if (refused == 12) throwError("every question was refused");
}

constexpr Target READERS[] = {
    {"template", templates, readTemplate, ".yaml"},
    {"model", models, readModel, ".glb", damageModel},
    {"picture", pictures, readPicture, ".svg"},
    {"command", commands, readCommand, ""},
};

struct Options {
    std::vector<std::string> readers{"template", "model", "picture", "command"};
    int iterations = 1000;
    uint64_t seed = 1;
    int first = 0;
    int secondsEach = 20;
    std::string keep = "fuzz-inputs";
    bool verbose = false;
    bool leaks = false;
};

volatile std::sig_atomic_t busyIteration = -1;

/// Reports the input that took too long; it is still on disk.
void handleStall(int) {
    char message[96];
    const int length =
        std::snprintf(message, sizeof message, "quellor-fuzz: iteration %d takes too long\n", int(busyIteration));
    (void)!write(STDERR_FILENO, message, size_t(length));
    std::abort();
}

struct Tally {
    int refused = 0;
    int read = 0;
};

/// Every input of an iteration is written to the kept folder before it is read, so that a crash leaves it behind.
Tally fuzz(const Target& reader, const Options& options) {
    const fs::path& keep = keepFolder;
    Mutator mutator(reader.samples(), options.seed);
    if (mutator.originals().empty()) throwError("There are no samples for the {} reader", reader.name);
    Random random(options.seed);
    Tally tally;
    std::optional<LeakCheck> leaks;
    if (options.leaks) leaks.emplace();
    for (int iteration = 0; iteration < options.first + options.iterations; ++iteration) {
        std::string bytes = reader.damage ? reader.damage(mutator, random) : mutator.mutated();
        if (iteration < options.first) continue;
        const fs::path file = keep / formatText("{}-{}{}", reader.name, iteration, reader.extension);
        writeFile(*reader.extension ? file : keep / formatText("{}-last", reader.name), bytes);
        busyIteration = iteration;
        alarm(unsigned(options.secondsEach));
        try {
            reader.read(bytes, file);
            ++tally.read;
        } catch (const std::exception& error) {
            if (options.verbose) std::printf("%s %d: %s\n", reader.name, iteration, error.what());
            ++tally.refused;
        }
        alarm(0);
        if (leaks && leaks->hasLost()) {
            std::printf("%s %d leaks; it is kept as %s\n", reader.name, iteration, file.string().c_str());
            continue;
        }
        for (const char* extension : {".yaml", ".glb", ".svg", ".png"})
            fs::remove(fs::path(file).replace_extension(extension));
        if (iteration % 200 == 199) service<Library>().unloadEverything();
    }
    return tally;
}

int fuzzReaders(int argc, char** argv) {
    Options options;
    CLI::App app("Feeds damaged copies of the shipped files to the game's readers, which must refuse or read each.");
    app.add_option("--readers", options.readers, "Any of template, model, picture and command")
        ->check(CLI::Validator(
            [](const std::string& name) {
                const bool known = std::ranges::find(READERS, name, &Target::name) != std::end(READERS);
                return known ? std::string() : formatText("there is no reader \"{}\"", name);
            },
            ""));
    app.add_option("--iterations", options.iterations, "Damaged inputs for each reader")->check(atLeast(0));
    app.add_option("--seed", options.seed, "For the damage");
    app.add_option("--from", options.first, "Skips so many inputs, to repeat one")->check(atLeast(0));
    app.add_option("--seconds", options.secondsEach, "What one input may take before it counts as a hang")
        ->check(atLeast(1));
    app.add_option("--keep", options.keep, "The folder where inputs are written before they are read");
    app.add_flag("--verbose", options.verbose, "Prints why each input was refused");
    app.add_flag("--leaks", options.leaks, "Looks for lost memory after each input, and keeps those that lose some");
    if (!parseCommandLine(app, argc, argv)) return 0;

    std::signal(SIGALRM, handleStall);
    std::filesystem::create_directories(options.keep);
    keepFolder = std::filesystem::absolute(options.keep);
    redirectLog([](LogLevel, const std::string&) {});
    for (const std::string& name : options.readers) {
        const auto reader = std::ranges::find(READERS, name, &Target::name);
        const Run run({.contentFolders = {shipped("content"), shipped("generated"), keepFolder}, .editMode = true});
        const auto began = std::chrono::steady_clock::now();
        const Tally tally = fuzz(*reader, options);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        std::printf("%-8s seed %llu: %d inputs, %d read, %d refused, %.1f s\n", reader->name,
                    static_cast<unsigned long long>(options.seed), tally.read + tally.refused, tally.read,
                    tally.refused, took.count());
        std::fflush(stdout);
    }
    redirectLog(nullptr);
    return 0;
}

}  // namespace
}  // namespace quellor

int main(int argc, char** argv) {
    return quellor::runProgram("quellor-fuzz", quellor::fuzzReaders, argc, argv);
}
