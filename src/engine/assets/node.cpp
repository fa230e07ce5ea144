/*
 * Turns the text a document node carries into typed values and reports a mismatch with the place
 * it was written. The typed readers test the kind or the text and call `expected` when it does not
 * fit; that adds the key and what was found, then hands over to `fail`, which throws. A caller
 * thus gets a usable value or an exception, with no error code to check.
 */
#include "engine/assets/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

template <class Number>
Number parseNumber(const Node& node, std::string_view what) {
    Number value{};
    const char* end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, value);
    // `from_chars` stops at the first character it cannot use, so "12px", or "3.5" read as a whole
    // number, leaves `stop` short of `end` and is refused. It also takes "inf" and "nan", which
    // the finite check turns away.
    if (!node.isScalar() || error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) {
        node.expected(what);
    }
    return value;
}

template <class Number>
Number parseReal(const Node& node) {
    if (node.text == ".inf") return std::numeric_limits<Number>::infinity();
    if (node.text == "-.inf") return -std::numeric_limits<Number>::infinity();
    return parseNumber<Number>(node, "a number");
}

}  // namespace

// The first of several equal keys wins. The pointer leads into `items`, so it goes stale once
// `add` makes that vector grow.
const Node* Node::find(std::string_view entryKey) const {
    const auto found = std::ranges::find(items, entryKey, &Node::key);
    return isMap() && found != items.end() ? &*found : nullptr;
}

void Node::add(std::string entryKey, Node value) {
    items.emplace_back(std::move(value)).key = std::move(entryKey);
}

const std::string& Node::asText() const {
    if (!isScalar()) expected("a text");
    return text;
}

bool Node::asBool() const {
    if (text != "true" && text != "false") expected("true or false");
    return text == "true";
}

int Node::asInt() const {
    return parseNumber<int>(*this, "a whole number");
}

int64_t Node::asInt64() const {
    return parseNumber<int64_t>(*this, "a whole number");
}

float Node::asFloat() const {
    return parseReal<float>(*this);
}

double Node::asDouble() const {
    return parseReal<double>(*this);
}

const std::vector<Node>& Node::asList() const {
    if (!isList()) expected("a list");
    return items;
}

const std::vector<Node>& Node::asMap() const {
    if (!isMap() && !isNull()) expected("a map of keys and values");
    return items;
}

void Node::fail(std::string_view message) const {
    throwError("{}:{}: {}", file ? *file : "<code>", line, printableText(message));
}

void Node::expected(std::string_view what) const {
    const std::string found = isScalar() ? '"' + text + '"' : isList() ? "a list" : isMap() ? "a map" : "nothing";
    fail(formatText("{}expected {}, found {}", key.empty() ? "" : key + ": ", what, found));
}

// Order counts: two maps with the same entries in a different order are unequal, and so are the
// texts "1" and "1.0".
bool Node::operator==(const Node& other) const {
    return kind == other.kind && key == other.key && text == other.text && items == other.items;
}

}  // namespace engine
