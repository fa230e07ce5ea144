#pragma once

#include "engine/assets/resources.h"

namespace engine {

/// What an importer is asked to read, and where it puts what it makes. If it throws, none of that is kept.
struct Import {
    std::string path;  ///< The resource path.
    std::filesystem::path file;
    std::vector<std::pair<std::string, std::unique_ptr<DataAsset>>> assets;
    Ref<Object> root;

    /// Without a name it is the file's own asset; with one, it is found at "path#name".
    template <class T>
    T& add(std::unique_ptr<T> asset, std::string name = "") {
        return static_cast<T&>(*assets.emplace_back(std::move(name), std::move(asset)).second);
    }

    /// Makes the file a template too. Build on the root with `createObject` and `add`.
    Object& createRoot();
};

/// Reads files that are not YAML. Several may share an extension: the type that is asked for decides.
struct Importer {
    std::vector<std::string> extensions;  ///< With their dots.
    const std::type_info* makes;          ///< Null for a file of many things, as a model is.
    void (*import)(Import& import);
};

/// Call both at start-up: `ENGINE_AT_STARTUP = addImporter({{".wav"}, &typeid(AudioClip), importSound});`
bool addImporter(Importer importer);
/// An asset that has a path but no file.
bool addBuiltInAsset(std::string path, std::function<std::unique_ptr<DataAsset>()> make);

}  // namespace engine
