#pragma once

#include "engine/engine.h"
#include "engine/storage/save_file.h"

namespace engine {

/// What the game remembers between runs. It is only in memory until a folder is opened. Writes are readable at once,
/// and reach the disk at `flush`, when the run pauses and when it ends.
class Settings : public Service {
public:
    /// Takes on what is saved in `folder`, which is made if need be. A damaged save is set aside, with an error logged.
    void open(const std::filesystem::path& folder);

    /// Each answers `fallback` when the key is missing or holds another type.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = "") const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);

    bool has(std::string_view key) const { return values.contains(key); }
    /// Where `open` keeps the save, and so the player's other files; empty before.
    std::filesystem::path folder() const { return file.parent_path(); }
    void remove(const std::string& key);
    void removeAll();

    /// Saves all changes or none. A failure is logged and answers false; the next flush tries again.
    bool flush();

    /// Told as a flush begins to write (false), and once it has written (true).
    std::function<void(bool written)> flushWatcher;

    void OnPause(bool paused) override;
    void OnShutdown() override { flush(); }

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(const std::string& key, save_file::Value value);
    void setDamagedFileAside(const char* reason);

    std::filesystem::path file;
    save_file::Values values;
    save_file::Changes unsaved;
};

Settings& settings();

}  // namespace engine
