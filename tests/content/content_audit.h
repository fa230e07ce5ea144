#pragma once

#include <set>

#include "game/prelude.h"

namespace quellor {

/// Loads content as the game does, and logs as an error, with its file and line, each fault that the game would
/// meet only later: a template reference that is followed on first use, a sound, level or emoji that a field names as
/// text, a text that names no string, a sound that the game builds a name for, a string that lacks a language, a
/// missing track or a stray voice-over.
class ContentAudit {
public:
    /// The templates, scenes and data assets in the content folders, below `folder`.
    static List<std::string> documents(const std::string& folder = "");

    /// Loads each document that is not a piece of another, and follows what they all refer to.
    void checkDocuments(const List<std::string>& paths);
    /// Every sound that the families and voices of the game name is in a catalogue of those documents.
    void checkCatalogue();
    /// Every entry of every string table has a text in every language, with the placeholders of the first.
    static void checkStrings();
    /// Each track has its clip, and each voice-over speaks an entry of a string table.
    static void checkRecordings();

private:
    void survey(const Node& node);
    void noteFields(const TypeInfo& type, const Node& value);
    static void checkTranslated(const Object& object, const std::string& path);
    void collectSounds(const Object& object);
    /// Where the catalogues were written, as " at audio/audio_manager.yaml:3".
    std::string catalogueLocation() const;

    std::set<std::string> pieces;
    std::vector<Node> soundNames;
    std::vector<Node> levelPaths;
    std::vector<Node> reminders;
    std::set<std::string> catalogue;
    std::vector<Node> catalogueEntries;
};

}  // namespace quellor
