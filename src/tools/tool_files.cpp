/*
 * Saves assets back to their content file and joins a folder to a checked name.
 */
#include "tools/tool_files.h"

#include "engine/assets/content_files.h"
#include "engine/assets/tree_writer.h"

namespace quellor {

void saveAsset(const DataAsset& asset) {
    if (const auto file = findContentFile(asset.path() + ".yaml")) writeFile(*file, emitYaml(writeAsset(asset)));
}

std::string fileInFolder(const std::string& folder, const std::string& name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte in the set; a plain literal would end before it.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\0"sv) != std::string::npos) {
        throwError("Expected a plain file name, found \"{}\"", name);
    }
    return folder + "/" + name;
}

}  // namespace quellor
