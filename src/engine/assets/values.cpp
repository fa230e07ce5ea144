/*
 * Converts between nodes and the plain value types, with a `readPlain` and a `writePlain` overload
 * for each. The readers report a misfit at the node that caused it, and several accept short
 * spellings, such as one number for a whole vector or a name for a colour. Composite types are
 * built from the simpler overloads, so a gradient key takes its colour in any form that a colour
 * field does.
 */
#include "engine/assets/values.h"

#include <cctype>

#include "engine/core/log.h"

namespace engine::detail {
namespace {

template <class Vector>
void readVector(Vector& value, const Node& node) {
    if (!node.isScalar() && (!node.isList() || std::ssize(node.items) != Vector::length())) {
        node.expected(formatText("a list of {} numbers", Vector::length()));
    }
    // A scalar fills every component: `2` read as a Vec3 gives (2, 2, 2).
    for (int i = 0; i < Vector::length(); ++i) value[i] = (node.isList() ? node.items[i] : node).asFloat();
}

Node writeNumbers(std::initializer_list<float> numbers) {
    Node node = Node::list();
    for (const float number : numbers) node.items.push_back(writePlain(number));
    return node;
}

template <class Real>
Node writeReal(Real value) {
    if (std::isinf(value)) return Node::scalar(value > 0 ? ".inf" : "-.inf");
    // Adding 0 turns -0 into 0, so a negative zero is written like a plain one and does not pass
    // for a changed field.
    return Node::scalar(formatText("{}", value + 0));
}

bool isNumber(const Node& node) {
    // Only a digit or a minus sign counts, so `.5` and `+3` are taken for names. The cast is
    // needed because `isdigit` is undefined for negative `char` values.
    return node.isScalar() && (std::isdigit(static_cast<unsigned char>(node.text[0])) || node.text[0] == '-');
}

template <class Key>
void requireTimeOrder(const std::vector<Key>& keys, const Node& node) {
    // Equal times pass, so a value may jump at one moment.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) node.fail("expected the keys in order of time");
}

float slopeBetween(const Curve::Key& from, const Curve::Key& to) {
    // Two keys at the same time, or a key paired with itself, would otherwise divide by zero.
    return to.time == from.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

}  // namespace

void readPlain(bool& value, const Node& node) {
    value = node.asBool();
}

void readPlain(int& value, const Node& node) {
    value = node.asInt();
}

void readPlain(int64_t& value, const Node& node) {
    value = node.asInt64();
}

void readPlain(float& value, const Node& node) {
    value = node.asFloat();
}

void readPlain(double& value, const Node& node) {
    value = node.asDouble();
}

void readPlain(std::string& value, const Node& node) {
    value = node.asText();
}

void readPlain(Vec2& value, const Node& node) {
    readVector(value, node);
}

void readPlain(Vec3& value, const Node& node) {
    readVector(value, node);
}

void readPlain(Vec4& value, const Node& node) {
    readVector(value, node);
}

void readPlain(Quat& value, const Node& node) {
    // Checked here because `readVector` would accept a single number and use it for all three
    // angles.
    if (!node.isList()) node.expected("a list of 3 angles");
    Vec3 angles;
    readVector(angles, node);
    value = euler(angles);
}

void readPlain(Color& value, const Node& node) {
    const std::vector<Node>& items = node.items;
    if (const auto color = Color::fromHex(node.text)) {
        value = *color;
    } else if (node.isList() && (items.size() == 3 || items.size() == 4)) {
        // With three numbers, alpha becomes 1.
        value = {items[0].asFloat(), items[1].asFloat(), items[2].asFloat(), items.size() > 3 ? items[3].asFloat() : 1};
    } else if (const Node* named = Run::exists() ? loadYaml("palette").find(node.text) : nullptr) {
        // A palette entry must itself be in hex: a name there is not looked up again. The error
        // points at the palette's node, not at the field that used the name.
        const auto namedColor = Color::fromHex(named->text);
        if (!namedColor) named->expected("a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes");
        value = *namedColor;
    } else {
        node.expected("a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes, [r, g, b, a], or a name in palette.yaml");
    }
}

void readPlain(LayerMask& value, const Node& node) {
    if (!node.isList()) {
        // A lone number is the mask's raw bits, while a number in a list is the index of a layer:
        // `5` sets the bits 101, but `[5]` means layer 5 alone.
        value = isNumber(node) ? LayerMask{node.asInt()} : LayerMask::only(readLayer(node));
        return;
    }
    value = {};
    for (const Node& item : node.items) value.bits |= LayerMask::only(readLayer(item)).bits;
}

void readPlain(Curve& value, const Node& node) {
    // The keys are gathered aside and moved in at the end, so a failure leaves `value` as it was.
    std::vector<Curve::Key> keys;
    for (const Node& key : node.asList()) {
        const std::vector<Node>& numbers = key.asList();
        if (numbers.size() != 2 && numbers.size() != 4) key.expected("[time, value] or [time, value, in, out]");
        keys.push_back({numbers[0].asFloat(), numbers[1].asFloat()});
    }
    requireTimeOrder(keys, node);
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::vector<Node>& numbers = node.items[i].items;
        const bool given = numbers.size() == 4;
        // Slopes that are not given follow the straight line to the neighbouring key, and are 0 at
        // the outer ends, where the key is paired with itself. For [0, 0] and [2, 4], the first
        // key gets in 0 and out 2, the second in 2 and out 0.
        keys[i].slopeIn = given ? numbers[2].asFloat() : slopeBetween(keys[i > 0 ? i - 1 : i], keys[i]);
        keys[i].slopeOut = given ? numbers[3].asFloat() : slopeBetween(keys[i], keys[std::min(i + 1, keys.size() - 1)]);
    }
    value.keys = std::move(keys);
}

void readPlain(Gradient& value, const Node& node) {
    value.keys.clear();
    for (const Node& key : node.asList()) {
        if (key.asList().size() != 2) key.expected("[time, colour]");
        readPlain(value.keys.emplace_back(Gradient::Key{key.items[0].asFloat()}).color, key.items[1]);
    }
    requireTimeOrder(value.keys, node);
}

Node writePlain(bool value) {
    return Node::scalar(value ? "true" : "false");
}

Node writePlain(int value) {
    return Node::scalar(std::to_string(value));
}

Node writePlain(int64_t value) {
    return Node::scalar(std::to_string(value));
}

Node writePlain(float value) {
    return writeReal(value);
}

Node writePlain(double value) {
    return writeReal(value);
}

Node writePlain(const std::string& value) {
    return Node::scalar(value);
}

Node writePlain(Vec2 value) {
    return writeNumbers({value.x, value.y});
}

Node writePlain(Vec3 value) {
    return writeNumbers({value.x, value.y, value.z});
}

Node writePlain(Vec4 value) {
    return writeNumbers({value.x, value.y, value.z, value.w});
}

Node writePlain(Quat value) {
    // Rounding to thousandths of a degree hides the noise of converting a quaternion to angles, so
    // 89.99999 is written as 90.
    return writePlain(glm::round(toEuler(value) * 1000.f) / 1000.f);
}

Node writePlain(Color value) {
    const auto byte = [](float channel) { return roundToInt(clamp01(channel) * 255); };
    const std::string hex =
        formatText("#{:02x}{:02x}{:02x}{:02x}", byte(value.r), byte(value.g), byte(value.b), byte(value.a));
    // Hex holds only 256 steps from 0 to 1, so it is used only when it reads back as exactly the
    // same colour. A channel of 0.5 falls between two steps and one of 2 is clamped to ff; such
    // colours are written as four numbers.
    if (Color::fromHex(hex) != value) return writePlain(value.toVec4());
    // An opaque colour drops its last two digits: `#ff0000ff` becomes `#ff0000`.
    return Node::scalar(value.a == 1 ? hex.substr(0, 7) : hex);
}

Node writePlain(LayerMask value) {
    // The raw bits, which the reader takes back from a lone number, a negative one included.
    return writePlain(value.bits);
}

// Four numbers are written for each key, so slopes that the reader derived become fixed and no
// longer follow the neighbouring keys when the text is edited.
Node writePlain(const Curve& value) {
    Node node = Node::list();
    for (const auto& key : value.keys)
        node.items.push_back(writeNumbers({key.time, key.value, key.slopeIn, key.slopeOut}));
    return node;
}

Node writePlain(const Gradient& value) {
    Node node = Node::list();
    for (const auto& key : value.keys) node.items.push_back(Node::list({writePlain(key.time), writePlain(key.color)}));
    return node;
}

int readEnum(const std::type_info& type, const Node& node) {
    std::string known;
    // A name has to match exactly. The names passed on the way are collected only for the error
    // message.
    for (const auto& [name, value] : requireType(type).values) {
        if (name == node.text) return value;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    node.expected("one of " + known);
}

int readLayer(const Node& node) {
    const int layer = isNumber(node) ? node.asInt() : layerNamed(node.asText());
    // Covers both a number from the node and the answer of `layerNamed`.
    if (layer < 0 || layer >= LAYER_COUNT) node.expected("a layer: a name from layers.yaml, or 0 to 31");
    return layer;
}

}  // namespace engine::detail
