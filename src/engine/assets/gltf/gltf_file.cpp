/*
 * Parses a binary glTF file held in memory and decodes its accessors into floats. The constructor
 * checks the chunks and the JSON's nesting before the parser sees them, then the version and the
 * required extensions. A read goes through the cache in `numbersOf`, which on a miss decodes the
 * buffer view, the sparse values and the normalization in that order, checking each index and
 * range on the way. Const reads still change the cache and the running total, so one object must
 * not be read from several threads at once.
 */
#include "engine/assets/gltf/gltf_file.h"

#include <limits>

namespace engine::gltf {
namespace {

// Four bytes each for the magic, the version and the file's length. A chunk's header has its
// length and its type.
constexpr size_t HEADER_SIZE = 12;
constexpr size_t CHUNK_HEADER_SIZE = 8;
/// An accessor may claim any count without storing a byte. Up to here floats also hold every index exactly.
constexpr size_t MAX_ELEMENTS = 1 << 22;
/// What one model may decode, as counted by `File::spend`: far beyond a character that a phone draws, and, with what
/// is built of it, a few hundred megabytes. An accessor without a buffer view costs nothing in the file, so the bound
/// cannot follow the file's size.
constexpr size_t MAX_DECODED_NUMBERS = 1 << 25;
/// The parser recurses into `extras`.
constexpr int MAX_JSON_DEPTH = 64;

// Copying allows any alignment, which a pointer cast would not. The bytes are taken in the
// machine's order, so this relies on a little-endian one, like glTF itself.
template <class T>
T load(const uint8_t* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

struct ComponentType {
    int id;
    size_t size;
    float largest;  ///< What stands for 1 in a normalized accessor.
    float (*load)(const uint8_t*);
};

template <class T>
constexpr ComponentType describe(int id) {
    // Gives 127 for int8_t and 65535 for uint16_t. Floats get 1, so that dividing by it changes
    // nothing.
    return {id, sizeof(T), std::is_integral_v<T> ? float(std::numeric_limits<T>::max()) : 1,
            [](const uint8_t* bytes) { return float(load<T>(bytes)); }};
}

constexpr ComponentType COMPONENT_TYPES[] = {
    describe<int8_t>(TINYGLTF_COMPONENT_TYPE_BYTE),
    describe<uint8_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE),
    describe<int16_t>(TINYGLTF_COMPONENT_TYPE_SHORT),
    describe<uint16_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT),
    describe<uint32_t>(TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT),
    describe<float>(TINYGLTF_COMPONENT_TYPE_FLOAT),
};

const ComponentType& componentTypeOf(int id) {
    auto type = std::ranges::find(COMPONENT_TYPES, id, &ComponentType::id);
    require(type != std::end(COMPONENT_TYPES), "{} is not a component type", id);
    return *type;
}

uint32_t toIndex(float number, size_t limit) {
    // Has to come before the cast, which is undefined for a float out of range. NaN fails the
    // comparisons, and 2.5 fails the last test.
    require(number >= 0 && number < float(limit) && number == std::floor(number), "index {} is not below {}", number,
            limit);
    return uint32_t(number);
}

void checkNesting(std::span<const uint8_t> json) {
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < json.size(); ++i) {
        // Skips the escaped byte, so that a quote after a backslash does not end the text.
        // Brackets inside text are not counted.
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            inText = !inText;
        else if (!inText)
            depth += (json[i] == '[' || json[i] == '{') - (json[i] == ']' || json[i] == '}');
        require(depth <= MAX_JSON_DEPTH, "its JSON is nested too deeply");
    }
}

/// The parser would read a little past the end of a file whose last chunk is cut short.
void checkChunks(std::span<const uint8_t> bytes) {
    // The size is tested first, since the fixed offsets below read within these 12 bytes.
    require(bytes.size() >= HEADER_SIZE && std::memcmp(bytes.data(), "glTF", 4) == 0, "it is not a binary glTF file");
    require(load<uint32_t>(&bytes[4]) == 2, "it is not version 2 of glTF");
    require(load<uint32_t>(&bytes[8]) == bytes.size(), "it is not as long as its header says");
    for (size_t start = HEADER_SIZE; start < bytes.size();) {
        size_t data = start + CHUNK_HEADER_SIZE;
        // The first half protects both the load and the subtraction. In a file of 40 bytes, the
        // chunk at 12 has its data at 20 and may claim at most 20 bytes.
        require(data <= bytes.size() && load<uint32_t>(&bytes[start]) <= bytes.size() - data, "a chunk is cut short");
        size_t length = load<uint32_t>(&bytes[start]);
        // The first chunk of a binary glTF file is its JSON.
        if (start == HEADER_SIZE) checkNesting(bytes.subspan(data, length));
        start = data + length;
    }
}

/// The bytes of an image in a buffer view have not been checked yet, so those are left for `encodedImage`.
bool keepImageEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const uint8_t* bytes, int size,
                      void*) {
    if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
    return true;
}

/// A model is one file: it cannot make the game open another.
tinygltf::FsCallbacks noFileSystem() {
    return {.FileExists = [](const std::string&, void*) { return false; },
            .ExpandFilePath = [](const std::string& path, void*) { return path; },
            .ReadWholeFile = [](std::vector<uint8_t>*, std::string*, const std::string&, void*) { return false; }};
}

}  // namespace

File::File(std::span<const uint8_t> bytes) {
    // Must come before the parser, which relies on the chunk lengths and recurses into the JSON.
    checkChunks(bytes);
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(keepImageEncoded, nullptr);
    parser.SetFsCallbacks(noFileSystem());
    std::string error, warning;
    bool parsed = parser.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), unsigned(bytes.size()));
    // The parser reads the version first, and version 1 would not be read as it means.
    const std::string& version = model.asset.version;
    // Compares only the major version, so "2.1" passes as "2".
    require(version.substr(0, version.find('.')) == "2", "it is version {} of glTF, not 2", version);
    require(parsed, "{}", error.empty() ? "its JSON is not glTF" : error.substr(0, error.find('\n')));
    // A file lists here what a reader must understand to show it properly, so anything not handled
    // is refused instead of being read wrongly.
    for (const std::string& extension : model.extensionsRequired) {
        require(extension == "KHR_materials_unlit" || extension == "KHR_mesh_quantization", "it needs the extension {}",
                extension);
    }
}

std::vector<uint32_t> File::readIndices(int accessor, int width, size_t limit) const {
    // Indices take the same path as other data, through floats, which is exact for the element
    // counts allowed here. `toIndex` then checks each one against the limit.
    const std::vector<float>& numbers = numbersOf(accessor, width);
    std::vector<uint32_t> indices;
    indices.reserve(numbers.size());
    for (float number : numbers) indices.push_back(toIndex(number, limit));
    return indices;
}

int File::widthOf(int accessor) const {
    return tinygltf::GetNumComponentsInType(entry(model.accessors, accessor, "accessor").type);
}

std::span<const uint8_t> File::encodedImage(int index) const {
    const tinygltf::Image& image = entry(model.images, index, "image");
    // The bytes come either from a buffer view, whose range is checked only now, or from the copy
    // that `keepImageEncoded` made. Both belong to the parsed model, so the span must not outlive
    // this object.
    if (image.bufferView != -1) return viewBytes(image.bufferView);
    require(!image.image.empty(), "image {} is not inside the file", index);
    return image.image;
}

void File::spend(size_t numbers) const {
    // `spent` never exceeds the maximum, so the subtraction cannot wrap, whereas adding first
    // could overflow for a huge request.
    require(numbers <= MAX_DECODED_NUMBERS - spent, "it would decode to more than {} numbers", MAX_DECODED_NUMBERS);
    spent += numbers;
}

const std::vector<float>& File::numbersOf(int index, int width) const {
    const tinygltf::Accessor& accessor = entry(model.accessors, index, "accessor");
    require(widthOf(index) == width, "accessor {} has {} numbers an element, not {}", index, widthOf(index), width);
    // Bounds the count before it is multiplied or allocated. It also rules out zero, which
    // `readView` and the callers that take a first or last element rely on.
    require(accessor.count > 0 && accessor.count <= MAX_ELEMENTS, "accessor {} has {} elements", index, accessor.count);
    // The caller's copy, and the first time also the decoded numbers kept here.
    spend(accessor.count * width);
    const auto found = decoded.find(index);
    if (found != decoded.end()) return found->second;
    spend(accessor.count * width);
    // References into a map stay valid as entries are added, so callers may hold one while they
    // read other accessors.
    return decoded.emplace(index, decode(accessor, index, width)).first->second;
}

std::vector<float> File::decode(const tinygltf::Accessor& accessor, int index, int width) const {
    // Starts at zero, which is what an accessor without a buffer view holds wherever no sparse
    // value replaces it.
    std::vector<float> numbers(accessor.count * width);
    if (accessor.bufferView != -1) {
        readView(accessor.bufferView, accessor.byteOffset, accessor.componentType, width, numbers);
    }
    // Sparse values are stored in the accessor's own component type, so they have to be in place
    // before normalizing.
    if (accessor.sparse.isSparse) applySparseValues(accessor, width, numbers);
    if (accessor.normalized) {
        float largest = componentTypeOf(accessor.componentType).largest;
        // Signed types reach one further below zero than above: -128 / 127 is about -1.008 and is
        // raised to -1.
        for (float& number : numbers) number = std::max(number / largest, -1.f);
    }
    require(std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }),
            "accessor {} holds a number that is not finite", index);
    return numbers;
}

std::span<const uint8_t> File::viewBytes(int index) const {
    const tinygltf::BufferView& view = entry(model.bufferViews, index, "buffer view");
    std::span<const uint8_t> buffer = entry(model.buffers, view.buffer, "buffer").data;
    // Comparing the offset first keeps the subtraction from wrapping, and no sum of two numbers
    // from the file is formed that could overflow.
    require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "buffer view {} reaches past its buffer", index);
    return buffer.subspan(view.byteOffset, view.byteLength);
}

void File::readView(int view, size_t offset, int componentType, int width, std::span<float> out) const {
    std::span<const uint8_t> bytes = viewBytes(view);
    const ComponentType& type = componentTypeOf(componentType);
    // Must come out as at least 1, or `count - 1` below would wrap. Both callers have checked
    // their counts by then.
    size_t count = out.size() / width;
    size_t elementSize = type.size * width;
    // A stride of 0 means that the elements are packed tightly, so the element's size takes over.
    size_t stride = std::max(model.bufferViews[view].byteStride, elementSize);
    // The last element needs only its own size, not a full stride. Three elements of 12 bytes at a
    // stride of 16 need 2 * 16 + 12 = 44 bytes.
    require(offset <= bytes.size() && (count - 1) * stride + elementSize <= bytes.size() - offset,
            "an accessor reaches past buffer view {}", view);
    for (size_t i = 0; i < count; ++i) {
        for (int k = 0; k < width; ++k) out[i * width + k] = type.load(&bytes[offset + i * stride + k * type.size]);
    }
}

void File::applySparseValues(const tinygltf::Accessor& accessor, int width, std::span<float> numbers) const {
    const auto& sparse = accessor.sparse;
    require(sparse.count > 0 && size_t(sparse.count) <= accessor.count, "a sparse accessor replaces {} of {} elements",
            sparse.count, accessor.count);
    // One index and `width` values for each replaced element, counted before the two lists are
    // made.
    spend(size_t(sparse.count) * (1 + width));
    std::vector<float> indices(sparse.count), values(size_t(sparse.count) * width);
    readView(sparse.indices.bufferView, sparse.indices.byteOffset, sparse.indices.componentType, 1, indices);
    readView(sparse.values.bufferView, sparse.values.byteOffset, accessor.componentType, width, values);
    for (size_t i = 0; i < indices.size(); ++i) {
        // `toIndex` refuses an index at or beyond the accessor's count, so the copy stays within
        // `numbers`. If an index occurs twice, the later values win.
        std::copy_n(&values[i * width], width, &numbers[size_t(toIndex(indices[i], accessor.count)) * width]);
    }
}

// Only the colour channels are encoded: a linear 0.5 becomes about 0.735. Alpha is a share and not
// a brightness, so it is just clamped.
Color toColor(Vec4 linear) {
    auto encode = [](float value) {
        if (value >= 1) return 1.f;
        return value <= 0.0031308f ? std::max(value, 0.f) * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return {encode(linear.r), encode(linear.g), encode(linear.b), clamp01(linear.a)};
}

}  // namespace engine::gltf
