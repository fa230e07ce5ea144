/*
 * Parses YAML text into a tree of nodes, and writes such a tree as text again. `parseYaml` refuses
 * NULs first, then has the yaml-cpp parser send its events to a `NodeBuilder`. The builder keeps
 * the unfinished lists and maps on a stack and puts each node into its parent once it is complete;
 * a node that has no parent becomes the root. Parser errors are rethrown with the file name and
 * line. `emitYaml` walks the tree recursively.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/assets/node.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// Aliases of aliases grow exponentially.
constexpr size_t MAX_ALIASED_NODES = 200'000;
// Of lists and maps open at once: with 100 open, beginning another fails.
constexpr size_t MAX_DEPTH = 100;

// The node itself counts, so a scalar is 1 and a map of two scalars is 3.
size_t countNodes(const Node& node) {
    size_t count = 1;
    for (const Node& item : node.items) count += countNodes(item);
    return count;
}

class NodeBuilder : public YAML::EventHandler {
public:
    Node root;

    explicit NodeBuilder(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {
        // An empty document sends no node, and the root then still knows its file.
        root.file = file;
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { put(make(Node::Kind::Null, mark), anchor); }

    // The tag is ignored and the text kept as it is; what it means is left to whoever reads the
    // node.
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = make(Node::Kind::Scalar, mark);
        node.text = text;
        put(std::move(node), anchor);
    }

    // Puts in a copy of the anchored node. An anchor is recorded only when its node is complete,
    // so an alias inside its own anchor is not found here.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) make(Node::Kind::Null, mark).fail("an alias cannot stand inside its own anchor");
        // The sum runs over the whole document: two aliases of a list with 10 scalars add 11 each,
        // so 22.
        aliasedNodes += countNodes(found->second);
        if (aliasedNodes > MAX_ALIASED_NODES) make(Node::Kind::Null, mark).fail("the aliases repeat too much");
        put(found->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        begin(make(Node::Kind::List, mark), anchor);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        begin(make(Node::Kind::Map, mark), anchor);
    }

    void OnSequenceEnd() override { end(); }
    void OnMapEnd() override { end(); }

private:
    struct Collection {
        Node node;
        YAML::anchor_t anchor;
        // The key that has arrived while its value has not. Empty means that the next node is a
        // key.
        std::optional<Node> pendingKey;
    };

    // The parser counts lines from 0, and nodes count them from 1.
    Node make(Node::Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = file, .line = mark.line + 1};
    }

    void begin(Node node, YAML::anchor_t anchor) {
        if (open.size() >= MAX_DEPTH) node.fail("nested too deeply");
        open.push_back({std::move(node), anchor});
    }

    // The collection must leave the stack before `put`, which takes the top of the stack for the
    // parent.
    void end() {
        Collection finished = std::move(open.back());
        open.pop_back();
        put(std::move(finished.node), finished.anchor);
    }

    // Each finished node passes through here. In a map, keys and values arrive in turn, and
    // `pendingKey` tells which of them this is.
    void put(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
        } else if (Collection& parent = open.back(); parent.node.isList()) {
            // The parser gives empty items without end for some broken lists.
            if (parent.node.items.size() >= MAX_ALIASED_NODES) node.fail("the list is too long");
            parent.node.items.push_back(std::move(node));
        } else if (!parent.pendingKey) {
            // Checked when the key arrives, so that the error points at the second use and not at
            // its value.
            if (parent.node.find(node.asText())) node.fail(formatText("the key \"{}\" is used twice", node.text));
            parent.pendingKey = std::move(node);
        } else {
            node.line = parent.pendingKey->line;
            parent.node.add(std::move(parent.pendingKey->text), std::move(node));
            parent.pendingKey.reset();
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Node> anchors;
    size_t aliasedNodes = 0;
};

void emit(YAML::Emitter& out, const Node& node) {
    if (node.isNull()) {
        out << YAML::Null;
    } else if (node.isScalar()) {
        out << node.text;
    } else {
        // Empty collections and lists of nothing but scalars go on one line, as in [1, 2, 3]. The
        // setting holds only for the collection begun next.
        if (node.items.empty() || (node.isList() && std::ranges::all_of(node.items, &Node::isScalar)))
            out << YAML::Flow;
        out << (node.isMap() ? YAML::BeginMap : YAML::BeginSeq);
        for (const Node& item : node.items) {
            if (node.isMap()) out << YAML::Key << item.key << YAML::Value;
            emit(out, item);
        }
        out << (node.isMap() ? YAML::EndMap : YAML::EndSeq);
    }
}

/// The reader ends UTF-8 text at a NUL, and takes text that starts with one for UTF-16 or UTF-32 even without a byte
/// order mark, so that what it then reports is no longer in the file.
void refuseNulInUtf8(const std::string& text, const std::string& fileName) {
    // The last mark has its length given because it begins with NULs, at which a plain literal
    // would end. The second also covers little-endian UTF-32, whose mark starts with the same two
    // bytes.
    constexpr std::string_view BYTE_ORDER_MARKS[] = {"\xfe\xff", "\xff\xfe", {"\0\0\xfe\xff", 4}};
    if (std::ranges::any_of(BYTE_ORDER_MARKS, [&](std::string_view mark) { return text.starts_with(mark); })) return;
    const size_t nul = text.find('\0');
    if (nul == std::string::npos) return;
    throwError("{}:{}: expected text, found \"\\x00\"", fileName,
               1 + std::count(text.begin(), text.begin() + nul, '\n'));
}

}  // namespace

// Reads the first document of the text only.
Node parseYaml(const std::string& text, const std::string& fileName) {
    refuseNulInUtf8(text, fileName);
    std::istringstream stream(text);
    NodeBuilder builder(fileName);
    try {
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throwError("{}:{}: {}", fileName, error.mark.line + 1, printableText(error.msg));
    }
    // A member of a local object is not moved by a plain return, which would copy the whole tree.
    return std::move(builder.root);
}

std::string emitYaml(const Node& node) {
    YAML::Emitter out;
    emit(out, node);
    return std::string(out.c_str()) + "\n";
}

}  // namespace engine
