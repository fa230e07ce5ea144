#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/node.h"
#include "engine/core/list.h"
#include "engine/scene/object.h"

/// A resource is a template or a data asset, named by its path in the content folders without the extension.
/// "models/woman#Body" is an asset inside a file. One path always gives the same resource.
namespace engine {

/// Shared data outside the scene: one instance a run, never copied with the objects that refer to it. Its file is
/// `asset: TypeName` and its fields; a reference field may also hold such a map in place of a path.
/// Code may own one in a `unique_ptr` and hand out `Ref`s to it.
class DataAsset : public Referent {
public:
    /// Empty for one that was made by code or written in place.
    const std::string& path() const { return resourcePath; }
    /// The last part of its path.
    std::string assetName() const { return resourcePath.substr(resourcePath.find_last_of("/#") + 1); }

    /// Lets a file use a key that is no field, as a shorthand. Answers whether it knew the key.
    virtual bool readShorthand(const Node& /*entry*/, const Reader&) { return false; }

protected:
    /// Its fields have been read. Throwing makes the load fail.
    virtual void OnLoaded() {}

private:
    friend class Library;

    std::string resourcePath;
};

/// What a `Ref<T>` can point at.
struct TargetKind {
    const std::type_info& type;
    bool isAsset;
    bool (*accepts)(const Referent& candidate);

    /// The object itself or its first component that suits; null when none does.
    Referent* pick(Object& object) const;
};

template <class T>
bool isOfType(const Referent& candidate) {
    return dynamic_cast<const T*>(&candidate) != nullptr;
}

template <class T>
inline constexpr TargetKind TARGET_KIND{typeid(T), std::is_base_of_v<DataAsset, T>, isOfType<T>};

namespace detail {
RefBase load(const std::string& path, const TargetKind& kind);
RefBase require(const std::string& path, const TargetKind& kind);
}  // namespace detail

/// A data asset, a template's root object or a component of that root. Unset when there is none of that type; a faulty
/// file is a logged error too.
template <class T>
Ref<T> load(const std::string& path) {
    return Ref<T>::unchecked(detail::load(path, TARGET_KIND<T>));
}

/// The same, but throws in both cases.
template <class T>
Ref<T> require(const std::string& path) {
    return Ref<T>::unchecked(detail::require(path, TARGET_KIND<T>));
}

bool resourceExists(const std::string& path);
/// The resource paths of the files in a folder, in order of name.
List<std::string> listResources(const std::string& folder, bool withSubfolders = false);

template <class T>
List<Ref<T>> loadAll(const std::string& folder) {
    List<Ref<T>> found;
    for (const std::string& path : listResources(folder)) {
        if (Ref<T> resource = load<T>(path)) found.push_back(std::move(resource));
    }
    return found;
}

/// Reads and parses a resource's files off the main thread, so that `load` is quick afterwards.
class ResourceLoad {
public:
    explicit ResourceLoad(std::string path);

    bool isDone() const;

    /// Finishes at once when it is still running.
    template <class T>
    Ref<T> get() const {
        return load<T>(path);
    }

    /// To await.
    Routine finished() const;

private:
    struct Job;

    std::string path;
    std::shared_ptr<Job> job;
};

/// Makes the run own an asset, until it ends or the asset is given to `destroy`.
Ref<DataAsset> keepAsset(std::unique_ptr<DataAsset> asset);

template <class T, class... Args>
Ref<T> createAsset(Args&&... args) {
    return Ref<T>::unchecked(keepAsset(std::make_unique<T>(std::forward<Args>(args)...)));
}

/// The file at a path with its extension, from the first content folder that has it. Nothing for a path that would
/// leave those folders.
std::optional<std::filesystem::path> findContentFile(const std::string& path);
/// The document at `path` + ".yaml", parsed once a run. Throws when it is missing or faulty.
const Node& loadYaml(const std::string& path);
/// A template that belongs to no file. Throws when the text is faulty.
Ref<Object> parseTemplate(const std::string& yaml, const std::string& name = "Object");

}  // namespace engine
