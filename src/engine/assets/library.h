#pragma once

#include <map>
#include <set>

#include "engine/assets/content_files.h"
#include "engine/assets/importer.h"

namespace engine {

/// The run's loaded resources. The game reaches it through resources.h.
class Library : public Service {
public:
    /// Shared with the loads that run in the background.
    std::shared_ptr<ContentFiles> files = std::make_shared<ContentFiles>(Run::current().config.contentFolders);

    /// Unset when there is none of that kind; throws when its file is faulty.
    RefBase find(const std::string& path, const TargetKind& kind);
    bool exists(const std::string& path) const;
    /// Empty unless `root` is the root of a loaded template.
    std::string pathOfTemplate(const Object& root) const;

    RefBase readInlineAsset(const TargetKind& kind, const Node& node);
    /// Every reference to a template in another file that has been read, loaded or not, so that a check can follow
    /// them all. Following one that is broken throws, naming the file and line where it was written.
    const std::vector<RefBase>& templateReferences() const { return references; }
    void noteTemplateReference(const RefBase& reference) { references.push_back(reference); }
    DataAsset& keep(std::unique_ptr<DataAsset> asset, const std::string& path);
    void release(const Referent& asset);
    void unloadEverything();

private:
    RefBase findLoaded(const std::string& path, const TargetKind& kind) const;
    void loadBuiltIn(const std::string& path);
    void loadDocument(const std::string& path, const TargetKind& kind);
    bool import(const std::string& path, const Importer& importer);
    DataAsset& readAsset(const TypeInfo* type, const Node& node, const std::string& path);

    std::multimap<std::string, Ref<Referent>> loaded;
    std::set<std::pair<std::string, const Importer*>> imported;
    std::vector<std::unique_ptr<DataAsset>> assets;
    std::set<std::string> reading;  ///< Templates whose reading is under way.
    std::vector<RefBase> references;
};

}  // namespace engine
