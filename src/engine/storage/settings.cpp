/*
 * Keeps typed values by key in memory and carries their changes to one save file. Setters and
 * removals change `values` at once and note the change in `unsaved`; `flush` hands only those
 * notes to the file. `open` must come before anything can reach the disk, and it drops whatever
 * was set earlier.
 */
#include "engine/storage/settings.h"

namespace engine {

namespace fs = std::filesystem;

void Settings::open(const fs::path& folder) {
    file = folder / "settings.db";
    values.clear();
    unsaved = {};
    try {
        if (fs::exists(file)) values = save_file::read(file);
    } catch (const save_file::Damaged& error) {
        setDamagedFileAside(error.what());
    } catch (const std::exception& error) {
        logError("Could not read the saved game {}: {}", file.string(), error.what());
    }
}

void Settings::setDamagedFileAside(const char* reason) {
    std::error_code error;
    std::string aside;
    // The empty name forces a first round. Names already taken are passed over, so next to a
    // damaged-1 the file becomes damaged-2.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = formatText("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    logError("The saved game {} is damaged ({}), so the game starts afresh. {}", file.string(), reason,
             error ? "It could not be set aside: " + error.message() : "It is kept as " + aside);
}

template <class T>
T Settings::get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    // `get_if` converts nothing, so an int of 3 read through `getFloat` gives the fallback.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    return get(key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

void Settings::set(const std::string& key, save_file::Value value) {
    const auto found = values.find(key);
    // An equal value is not noted, so it causes no write. The same number in another type does
    // count as a change.
    if (found == values.end() || found->second != value) unsaved.values[key] = values[key] = std::move(value);
}

void Settings::setInt(const std::string& key, int value) {
    set(key, value);
}

void Settings::setFloat(const std::string& key, float value) {
    set(key, value);
}

void Settings::setString(const std::string& key, std::string value) {
    set(key, std::move(value));
}

void Settings::remove(const std::string& key) {
    if (values.erase(key)) unsaved.values[key] = std::nullopt;
}

void Settings::removeAll() {
    values.clear();
    // Earlier notes are pointless once everything goes. Values set after this are noted beside the
    // flag.
    unsaved = {.removeAll = true};
}

bool Settings::flush() {
    if (file.empty() || (!unsaved.removeAll && unsaved.values.empty())) return true;
    return guarded(formatText("Could not save the game to {}: ", file.string()), [this] {
        // A bare file name has no parent path, hence the absolute one.
        fs::create_directories(fs::absolute(file).parent_path());
        if (flushWatcher) flushWatcher(false);
        save_file::write(file, unsaved);
        // Reached only if the write did not throw; otherwise the notes stay for the next flush.
        unsaved = {};
        if (flushWatcher) flushWatcher(true);
    });
}

void Settings::OnPause(bool paused) {
    if (paused) flush();
}

Settings& settings() {
    return service<Settings>();
}

}  // namespace engine
