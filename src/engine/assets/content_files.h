#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/assets/node.h"

namespace engine {

/// The content folders, and the YAML documents parsed from them. Safe from any thread.
class ContentFiles {
public:
    explicit ContentFiles(std::vector<std::filesystem::path> folders) : folders(std::move(folders)) {}

    std::optional<std::filesystem::path> find(const std::string& path) const;
    std::vector<std::string> list(const std::string& folder, bool withSubfolders) const;
    /// Null when there is no such file; throws when it is faulty.
    const Node* document(const std::string& path);
    /// Parses a document and those it inherits or nests. Faults are left for the load to report.
    void parseAhead(const std::string& path);

private:
    void parseNested(const Node& node, std::set<std::string>& seen);

    const std::vector<std::filesystem::path> folders;
    std::mutex mutex;
    std::map<std::string, Node> documents;
};

/// Whether `path` can name something in the content folders: it is relative, never steps up with `..` and holds no NUL.
bool staysInsideContent(const std::string& path);

/// Throws, naming the file, when it cannot be read.
std::string readFile(const std::filesystem::path& file);
/// Replaces the file whole or not at all, making its folder if need be. Throws, naming the file, when it cannot.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
