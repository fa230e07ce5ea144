#pragma once

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// The inside of the model importer. Nothing outside this folder includes these headers.
namespace engine::gltf {

/// Refuses the file unless `condition` holds.
template <class... Args>
void require(bool condition, fmt::format_string<Args...> problem, Args&&... args) {
    if (!condition) throw std::runtime_error(fmt::format(problem, std::forward<Args>(args)...));
}

/// The entry that an index from the file names.
template <class T>
const T& entry(const std::vector<T>& list, int index, std::string_view kind) {
    require(index >= 0 && size_t(index) < list.size(), "there is no {} {}", kind, index);
    return list[index];
}

inline std::string nameOr(const std::string& name, std::string_view kind, size_t index) {
    return name.empty() ? fmt::format("{}{}", kind, index) : name;
}

inline std::string nameOfNode(const tinygltf::Model& json, int node) {
    return nameOr(entry(json.nodes, node, "node").name, "Node", node);
}

/// The numbers of a JSON array, which must be `N` finite ones; `fallback` when the array was left out.
template <int N>
glm::vec<N, float> vectorOr(const std::vector<double>& numbers, glm::vec<N, float> fallback, std::string_view what) {
    if (numbers.empty()) return fallback;
    require(numbers.size() == N, "{} has {} numbers, not {}", what, numbers.size(), N);
    for (int i = 0; i < N; ++i) {
        fallback[i] = float(numbers[i]);
        require(std::isfinite(fallback[i]), "{} is not finite", what);
    }
    return fallback;
}

/// A parsed binary glTF file. The parser trusts the file's indices and ranges, so all data is read through here.
class File {
public:
    explicit File(std::span<const uint8_t> bytes);

    const tinygltf::Model& json() const { return model; }

    /// An accessor's elements, as float, Vec2, Vec3, Vec4 or Mat4. They are all finite.
    template <class T>
    std::vector<T> read(int accessor) const {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be float itself, one number an element.
        const std::vector<float>& numbers = numbersOf(accessor, sizeof(T) / sizeof(float));
        std::vector<T> elements(numbers.size() * sizeof(float) / sizeof(T));
        std::memcpy(static_cast<void*>(elements.data()), numbers.data(), numbers.size() * sizeof(float));
        return elements;
    }

    /// An accessor of `width` whole numbers an element, each below `limit`.
    std::vector<uint32_t> readIndices(int accessor, int width, size_t limit) const;
    /// How many numbers an element of the accessor has.
    int widthOf(int accessor) const;
    /// An image's PNG or JPEG file.
    std::span<const uint8_t> encodedImage(int image) const;
    /// Counts what the model makes of the file, in numbers (floats, indices and pixels alike), towards what one model
    /// may decode, before it is made. Every read of an accessor counts, for the copy that it answers, so that the
    /// model's parts can share data only so far. Refuses the file beyond that.
    void spend(size_t numbers) const;

private:
    /// Each accessor is decoded once, however many parts of the model use it.
    const std::vector<float>& numbersOf(int accessor, int width) const;
    std::vector<float> decode(const tinygltf::Accessor& accessor, int index, int width) const;
    std::span<const uint8_t> viewBytes(int view) const;
    void readView(int view, size_t offset, int componentType, int width, std::span<float> out) const;
    void applySparseValues(const tinygltf::Accessor& accessor, int width, std::span<float> numbers) const;

    tinygltf::Model model;
    mutable std::map<int, std::vector<float>> decoded;
    mutable size_t spent = 0;
};

// glTF is right-handed and the game left-handed: x is mirrored.
inline Vec3 toGameSpace(Vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

/// From x, y, z and w.
inline Quat toGameRotation(Vec4 xyzw) {
    float length = glm::length(xyzw);
    require(std::isnormal(length), "a rotation has no length");
    return Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z) / length;
}

inline Mat4 toGameSpace(Mat4 matrix) {
    for (int i = 1; i < 4; ++i) {
        matrix[0][i] = -matrix[0][i];
        matrix[i][0] = -matrix[i][0];
    }
    return matrix;
}

/// glTF's colours are linear, the game's sRGB.
Color toColor(Vec4 linear);

}  // namespace engine::gltf
