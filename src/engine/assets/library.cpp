/*
 * Finds resources by path and loads them when they are first asked for. `find` looks at what is
 * loaded, then tries a built-in asset and a YAML document, then the importers in turn, and goes
 * back to `loaded` for the result. One path may hold several resources, so each lookup also takes
 * the kind that is wanted. `assets` owns the data assets, while `loaded` only refers to them and
 * to the roots of templates.
 */
#include "engine/assets/library.h"

#include <deque>

#include "engine/assets/tree_copy.h"
#include "engine/assets/tree_reader.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Made on the first call, so importers can register during static initialisation in whatever order
// that runs. A deque does not move its elements when it grows at the end, and `imported` relies on
// this as it keeps their addresses.
std::deque<Importer>& importers() {
    static std::deque<Importer> list;
    return list;
}

auto& builtIns() {
    static std::map<std::string, std::function<std::unique_ptr<DataAsset>()>> makers;
    return makers;
}

// An importer without a type may make anything. Otherwise its type must be the wanted one or
// derived from it, and derivation can only be told when both types are registered.
bool mayMake(const Importer& importer, const TargetKind& kind) {
    if (!importer.makes || *importer.makes == kind.type) return true;
    const TypeInfo* made = findType(*importer.makes);
    const TypeInfo* wanted = findType(kind.type);
    return made && wanted && made->isA(*wanted);
}

std::optional<std::filesystem::path> fileFor(const Importer& importer, const std::string& path) {
    for (const std::string& extension : importer.extensions) {
        // The first extension with a file wins, so their order in the importer matters.
        if (auto file = findContentFile(path + extension)) return file;
    }
    return {};
}

}  // namespace

bool addImporter(Importer importer) {
    importers().push_back(std::move(importer));
    return true;
}

bool addBuiltInAsset(std::string path, std::function<std::unique_ptr<DataAsset>()> make) {
    // The first maker for a path stays; a second one is dropped and gives false.
    return builtIns().emplace(std::move(path), std::move(make)).second;
}

Object& Import::createRoot() {
    root = service<World>().newObject(file.stem(), nullptr, true);
    return *root;
}

RefBase Library::find(const std::string& path, const TargetKind& kind) {
    if (RefBase found = findLoaded(path, kind)) return found;
    loadBuiltIn(path);
    loadDocument(path, kind);
    if (RefBase found = findLoaded(path, kind)) return found;
    for (const Importer& importer : importers()) {
        // An asset inside a file is loaded by importing the whole file: "hero#Body" imports
        // "hero", then the full path is looked up. An importer that adds nothing new is passed
        // over.
        if (!mayMake(importer, kind) || !import(path.substr(0, path.find('#')), importer)) continue;
        if (RefBase found = findLoaded(path, kind)) return found;
    }
    return {};
}

RefBase Library::findLoaded(const std::string& path, const TargetKind& kind) const {
    for (auto [entry, end] = loaded.equal_range(path); entry != end; ++entry) {
        const Ref<Referent>& resource = entry->second;
        // A template is stored as its root object, and the kind picks what it wants from that. If
        // it finds nothing there, the search goes on to the next entry of the same path.
        if (const auto root = resource.as<Object>()) {
            if (const Referent* target = kind.pick(*root)) return RefBase(target);
        } else if (resource && kind.accepts(*resource)) {
            return resource;
        }
    }
    return {};
}

// Loads nothing, and does not tell whether the file is usable or of which kind it is.
bool Library::exists(const std::string& path) const {
    if (builtIns().contains(path) || files->find(path + ".yaml")) return true;
    return std::ranges::any_of(importers(),
                               [&](const Importer& importer) { return fileFor(importer, path).has_value(); });
}

std::string Library::pathOfTemplate(const Object& root) const {
    const auto found = std::ranges::find_if(loaded, [&](const auto& entry) { return entry.second == &root; });
    return found == loaded.end() ? "" : found->first;
}

void Library::loadBuiltIn(const std::string& path) {
    const auto found = builtIns().find(path);
    if (found != builtIns().end() && !findLoaded(path, TARGET_KIND<DataAsset>)) keep(found->second(), path);
}

// A document with an `asset` key is a data asset, and without one a template. It is read only if
// the wanted kind fits and it is not loaded yet.
void Library::loadDocument(const std::string& path, const TargetKind& kind) {
    const Node* document = files->document(path);
    if (!document) return;
    if (const Node* typeNode = document->find("asset")) {
        const TypeInfo* type = findType(typeNode->asText());
        const bool isLoaded = std::ranges::any_of(assets, [&](const auto& asset) {
            const DataAsset& kept = *asset;
            return kept.path() == path && findType(typeid(kept)) == type;
        });
        if (kind.isAsset && !isLoaded) readAsset(type, *document, path);
    } else if (!kind.isAsset && !findLoaded(path, TARGET_KIND<Object>)) {
        // Holds the templates now being read, so that one which needs itself fails here instead of
        // recursing without end.
        if (!reading.insert(path).second) document->fail("the template is needed while it is being loaded");
        try {
            loaded.emplace(path, TreeReader::read(*document, path));
        } catch (...) {
            // Without this, a later attempt would be mistaken for a template that needs itself.
            reading.erase(path);
            throw;
        }
        reading.erase(path);
    }
}

bool Library::import(const std::string& path, const Importer& importer) {
    if (imported.contains({path, &importer})) return false;
    const auto file = fileFor(importer, path);
    if (!file) return false;
    Import result{path, *file};
    try {
        importer.import(result);
        if (result.root) TreeCopy::finish(*result.root);
    } catch (const std::exception& error) {
        // The root belongs to the world and has to be destroyed here; the assets go with `result`.
        destroyNow(result.root);
        const std::string name = path + file->extension().string();
        const std::string_view message = error.what();
        // The file is named only if the message does not do so already: "hero.glb is not a usable
        // model" stays as it is.
        throwError("{}{}", message.find(name) == std::string_view::npos ? name + ": " : "", message);
    }
    // Reached only on success, so a failed import is tried again at the next request.
    imported.emplace(path, &importer);
    if (result.root) loaded.emplace(path, result.root);
    for (auto& [name, asset] : result.assets)
        keep(std::move(asset), name.empty() ? path : formatText("{}#{}", path, name));
    return true;
}

// Its path is empty, so `keep` owns it but `find` cannot reach it. Without an `asset` key, the
// type is the one that the field wants.
RefBase Library::readInlineAsset(const TargetKind& kind, const Node& node) {
    const Node* typeNode = node.find("asset");
    DataAsset& asset = readAsset(typeNode ? findType(typeNode->asText()) : findType(kind.type), node, "");
    if (!kind.accepts(asset)) node.expected("a " + typeName(kind.type));
    return RefBase(&asset);
}

DataAsset& Library::readAsset(const TypeInfo* type, const Node& node, const std::string& path) {
    if (!type || type->kind != TypeInfo::Kind::DataAsset || !type->create) {
        (node.find("asset") ? *node.find("asset") : node).expected("the name of a kind of data asset");
    }
    // Listed before its fields are read, since assets may refer to each other.
    DataAsset& asset = keep(std::unique_ptr<DataAsset>(static_cast<DataAsset*>(type->create())), path);
    try {
        type->readFields(static_cast<Referent*>(&asset), node, {},
                         [&](const Node& entry) { return entry.key == "asset" || asset.readShorthand(entry, {}); });
        try {
            asset.OnLoaded();
        } catch (const Error& error) {
            node.fail(error.what());
        }
    } catch (...) {
        // The asset is already listed, so it has to be taken out again or a half-read one would
        // remain.
        release(asset);
        throw;
    }
    return asset;
}

DataAsset& Library::keep(std::unique_ptr<DataAsset> asset, const std::string& path) {
    asset->resourcePath = path;
    if (!path.empty()) loaded.emplace(path, *asset);
    // The reference stays good when the list grows, since only the pointers move.
    return *assets.emplace_back(std::move(asset));
}

void Library::release(const Referent& asset) {
    const auto found = std::ranges::find(assets, &asset, &std::unique_ptr<DataAsset>::get);
    if (found == assets.end()) return;
    // Taken out of the list before it is destroyed, so its destructor runs when `assets` no longer
    // holds it. An asset that is not listed is ignored.
    const std::unique_ptr<DataAsset> released = std::move(*found);
    assets.erase(found);
}

void Library::unloadEverything() {
    references.clear();
    while (!assets.empty()) release(*assets.back());
    loaded.clear();
    // Forgotten too, or `import` would refuse to read the same files again.
    imported.clear();
}

}  // namespace engine
