#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of a YAML document that knows where it was written. Whatever throws here names that file and line.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;          ///< Set on the entries of a map.
    std::string text;         ///< Of a scalar.
    std::vector<Node> items;  ///< Of a list or a map, in order.
    std::shared_ptr<const std::string> file;
    int line = 0;

    static Node scalar(std::string text) { return {.kind = Kind::Scalar, .text = std::move(text)}; }
    static Node list(std::vector<Node> items = {}) { return {.kind = Kind::List, .items = std::move(items)}; }
    static Node map() { return {.kind = Kind::Map}; }

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const Node* find(std::string_view entryKey) const;
    /// Appends an entry to a map.
    void add(std::string entryKey, Node value);

    const std::string& asText() const;
    bool asBool() const;
    int asInt() const;
    int64_t asInt64() const;
    float asFloat() const;
    double asDouble() const;
    const std::vector<Node>& asList() const;
    /// Nothing at all counts as an empty map.
    const std::vector<Node>& asMap() const;

    [[noreturn]] void fail(std::string_view message) const;
    /// Fails with "expected <what>, found <this>".
    [[noreturn]] void expected(std::string_view what) const;

    /// Compares what they say, not where.
    bool operator==(const Node& other) const;
};

Node parseYaml(const std::string& text, const std::string& fileName);
std::string emitYaml(const Node& node);

}  // namespace engine
