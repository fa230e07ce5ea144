#include <set>

#include "engine/localization/localization.h"
#include "support/scene_test.h"

namespace engine {
namespace {

/// Everything that the game ships, without the tests' fixtures.
class Content : public SceneTest {
protected:
    Content() {
        config.contentFolders = {};
        restart();
    }

    static List<std::string> documents() {
        List<std::string> paths = listResources("", true);
        std::erase_if(paths, [](const std::string& path) { return !findContentFile(path + ".yaml"); });
        return paths;
    }

    /// Gathers what `node` inherits or nests, and the paths that its level entries name.
    void survey(const Node& node) {
        if (node.isScalar() && (node.key == "base" || node.key == "template")) pieces.insert(node.text);
        if (node.isScalar() && (node.key == "levelPrefabPath" || node.key.ends_with("Definition")))
            entries.push_back(&node);
        for (const Node& item : node.items) survey(item);
    }

    /// A reference to another template is checked only when it is followed.
    static void followReferences(const Object& object) {
        for (const auto& component : object.components()) {
            for (const Field& field : component->typeInfo().fields) {
                if (!std::string_view(field.type->id.name()).starts_with("N6engine3RefI")) continue;
                const auto& ref = *static_cast<const RefBase*>(field.in(static_cast<const Referent*>(component.get())));
                guarded("", [&] { ref.referent(); });
            }
        }
    }

    std::set<std::string> pieces;
    std::vector<const Node*> entries;
};

TEST_F(Content, EveryTemplateSceneAndDataAssetLoads) {
    for (const std::string& path : documents()) guarded("", [&] { survey(loadYaml(path)); });
    for (const std::string& path : documents()) {
        const Node& document = loadYaml(path);
        if (document.find("asset")) {
            guarded("", [&] { require<DataAsset>(path); });
        } else if (!pieces.contains(path) &&
                   (document.find("base") || document.find("components") || document.find("children"))) {
            // A piece may refer to what only its user has, and is checked through that user.
            guarded("", [&] { require<Object>(path)->visitTree(followReferences); });
        }
    }
    for (const Node* entry : entries) {
        if (entry->text.starts_with("levels/"))
            guarded("", [&] { load<Object>(entry->text) ? void() : entry->expected("a level"); });
    }
    EXPECT_FALSE(pieces.empty());
}

TEST_F(Content, EveryStringIsInEveryLanguage) {
    for (const char* table : {"UI", "Levels"}) {
        for (const StringEntry& entry : localization().table(table).entries()) {
            for (const Locale& locale : localization().locales()) {
                EXPECT_TRUE(entry.texts.contains(locale.code)) << table << "/" << entry.key << " lacks " << locale.code;
            }
        }
    }
}

}  // namespace
}  // namespace engine
