/*
 * Finds content files across several folders, keeps the YAML documents parsed from them, and reads
 * and writes whole files. Where folders hold the same path, the earlier folder wins. The mutex
 * guards only the map of documents, not the parsing, so threads can parse different documents at
 * once. Documents are never removed, and a map's entries do not move, so the pointers handed out
 * last as long as the object.
 */
#include "engine/assets/content_files.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

bool staysInsideContent(const std::string& path) {
    if (path.starts_with('/') || path.find('\0') != std::string::npos) return false;
    const fs::path steps(path);
    // Compares whole steps, so "a..b" passes and "a/../b" does not.
    return std::find(steps.begin(), steps.end(), "..") == steps.end();
}

std::optional<fs::path> ContentFiles::find(const std::string& path) const {
    if (!staysInsideContent(path)) return {};
    std::error_code ignored;
    for (const fs::path& folder : folders) {
        if (fs::path file = folder / path; fs::is_regular_file(file, ignored)) return file;
    }
    return {};
}

std::vector<std::string> ContentFiles::list(const std::string& folder, bool withSubfolders) const {
    if (!staysInsideContent(folder)) return {};
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& root : folders) {
        // With an error code, a folder missing from this root gives the end iterator, and the root
        // is skipped.
        for (fs::recursive_directory_iterator entry(root / folder, ignored), end; entry != end; ++entry) {
            if (!withSubfolders) entry.disable_recursion_pending();
            // Extensions are dropped, so "props/crate.yaml" and "props/crate.png" give one entry,
            // "props/crate".
            if (entry->is_regular_file()) paths.insert(entry->path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

const Node* ContentFiles::document(const std::string& path) {
    {
        const std::lock_guard lock(mutex);
        if (const auto found = documents.find(path); found != documents.end()) return &found->second;
    }
    const auto file = find(path + ".yaml");
    if (!file) return nullptr;
    Node parsed = parseYaml(readFile(*file), path + ".yaml");
    const std::lock_guard lock(mutex);
    // Another thread may have parsed the same document meanwhile. Then `emplace` keeps the first
    // one, and both callers get that.
    return &documents.emplace(path, std::move(parsed)).first->second;
}

void ContentFiles::parseAhead(const std::string& path) {
    // Wrapping the path as a reference lets `parseNested` treat the first document like any nested
    // one.
    Node request = Node::map();
    request.add("template", Node::scalar(path));
    std::set<std::string> seen;
    try {
        parseNested(request, seen);
    } catch (const Error&) {
        // The load that follows meets the same fault, and reports it on the main thread.
    }
}

void ContentFiles::parseNested(const Node& node, std::set<std::string>& seen) {
    // `seen` ends the recursion when documents refer to each other in a circle.
    if (node.isScalar() && (node.key == "base" || node.key == "template") && seen.insert(node.text).second) {
        if (const Node* nested = document(node.text)) parseNested(*nested, seen);
    }
    for (const Node& item : node.items) parseNested(item, seen);
}

std::string readFile(const fs::path& file) {
    std::error_code ignored;
    const std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it needs its own test.
    if (!in || fs::is_directory(file, ignored)) throwError("Cannot read {}", file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> drafts = 0;
    // The draft lies beside the target, because a rename replaces a file in one step only within a
    // file system. Process id and counter keep writers from sharing a draft.
    const fs::path draft = formatText("{}.{}-{}.tmp", file.string(), getpid(), drafts++);
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is buffered, so a full disk shows in the stream's state before the
    // rename.
    out.close();
    if (out) fs::rename(draft, file, error);
    if (out && !error) return;
    fs::remove(draft, error);
    throwError("Cannot write {}", file.string());
}

}  // namespace engine
