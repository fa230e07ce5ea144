/*
 * Makes a mesh paintable by giving its material a canvas texture and keeping a list of the texels
 * that triangles cover, each with its position on the mesh. OnCreate() finds those texels and then
 * bakes the material's look into them. After that paint() and clear() change each texel's colour
 * and the canvas together, while changedTexelCount() compares texel colours with the originals.
 * raycast() works on the triangles directly and shares weightsIn() with the texel search.
 */
#include "engine/paint/paintable_surface.h"

namespace engine {
namespace {

constexpr int MAX_RESOLUTION = 2048;

template <class Visit>
void forEachTriangle(const MeshData& mesh, Visit visit) {
    for (const auto& indices : mesh.subMeshes) {
        // Leftover indices that do not fill a triangle are skipped.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) visit(indices[i], indices[i + 1], indices[i + 2]);
    }
}

/// The weights of the corners that make up `point`; nothing outside the triangle.
std::optional<Vec3> weightsIn(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    constexpr float EDGE_TOLERANCE = 1e-5f;
    const auto area = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float whole = area(b - a, c - a);
    // Rejects triangles with no usable area, including NaN and infinite ones, before the division.
    if (!std::isnormal(whole)) return {};
    // Dividing by the signed whole makes the weights positive inside for either winding, which is
    // why raycast() hits both sides.
    const Vec3 weights =
        Vec3(area(b - point, c - point), area(c - point, a - point), area(a - point, b - point)) / whole;
    // The tolerance keeps a point on a shared edge from being missed by both triangles.
    if (std::min({weights.x, weights.y, weights.z}) < -EDGE_TOLERANCE) return {};
    return weights;
}

float distanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // lerp() clamps the fraction, so the nearest point stays on the segment. When both ends
    // coincide this is the distance to that point.
    return glm::distance(point, lerp(from, to, lengthSquared > 0 ? glm::dot(point - from, along) / lengthSquared : 0));
}

Color colorAt(const Material& material, Vec2 uv) {
    if (!material.texture || material.texture->bitmap.empty()) return material.color;
    const Bitmap& bitmap = material.texture->bitmap;
    // fract() repeats the texture, but a coordinate just below zero can round up to 1, so the
    // index is capped at the last pixel.
    const glm::ivec2 pixel(
        glm::min(glm::fract(uv * material.tiling + material.offset) * bitmap.size(), bitmap.size() - 1.f));
    return material.color * bitmap.pixel(pixel.x, pixel.y);
}

}  // namespace

RECORD(Brush, FIELDS(color, radius, hardness));
COMPONENT(PaintableSurface, Component, FIELDS(resolution), ACTIONS(clear));

void PaintableSurface::OnCreate() {
    const Ref<MeshRenderer> found = get<MeshRenderer>();
    if (!found || !found->mesh || found->mesh->uvs.empty()) throwError("needs a mesh with texture coordinates");
    if (resolution < 1 || resolution > MAX_RESOLUTION) throwError("resolution must be 1 to {}", MAX_RESOLUTION);
    // Must come before findTexels(), which indexes uvs and positions without checks of its own.
    found->mesh->validate();
    // Set only after the checks, so raycast() finds nothing on a surface that failed them.
    renderer = found;
    // Comes before takeOver(), which fills in the colours of the texels found here.
    findTexels(*renderer->mesh);
    takeOver(*renderer->material());
}

void PaintableSurface::findTexels(const MeshData& mesh) {
    const auto side = float(resolution);
    // Keeps a texel on a shared edge from being listed, and later counted, twice.
    std::vector<bool> taken(size_t(resolution) * resolution);
    forEachTriangle(mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec2 uvA = mesh.uvs[a] * side, uvB = mesh.uvs[b] * side, uvC = mesh.uvs[c] * side;
        // Clamping keeps coordinates outside 0..1 from reaching past the canvas.
        const glm::ivec2 low(glm::clamp(glm::min(uvA, glm::min(uvB, uvC)), 0.f, side - 1));
        const glm::ivec2 high(glm::clamp(glm::max(uvA, glm::max(uvB, uvC)), 0.f, side - 1));
        const glm::mat3 corners(mesh.positions[a], mesh.positions[b], mesh.positions[c]);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                // Tests the centre of the texel, the same point at which takeOver() samples the
                // old texture.
                const std::optional<Vec3> weights = weightsIn(uvA, uvB, uvC, Vec2(x, y) + 0.5f);
                if (!weights || taken[y * resolution + x]) continue;
                taken[y * resolution + x] = true;
                // The weights blend the three corner positions, the matrix's columns, into the
                // texel's place on the mesh.
                texels.push_back({x, y, corners * *weights});
            }
        }
    });
}

void PaintableSurface::takeOver(Material& material) {
    canvas.bitmap = Bitmap(resolution, resolution, material.color);
    canvas.sampling = {};
    // Reads the old texture, tint, tiling and offset, so it must run before they are replaced
    // below.
    for (Texel& texel : texels) texel.original = colorAt(material, (Vec2(texel.x, texel.y) + 0.5f) / float(resolution));
    clear();
    material.texture = canvas;
    // The tint is already in the canvas and would be applied twice; tiling and offset are reset
    // for the same reason.
    material.color = Color::WHITE;
    material.tiling = {1, 1};
    material.offset = {};
}

std::optional<float> PaintableSurface::raycast(const Ray& ray) const {
    if (!renderer || !renderer->mesh) return {};
    // Seen along the ray, the ray is the point (0, 0) and z is the distance.
    const Quat intoRay = glm::conjugate(fromToRotation(FORWARD, ray.direction));
    std::vector<Vec3> seen;
    for (Vec3 position : renderer->mesh->positions) {
        seen.push_back(intoRay * (transform().transformPoint(position) - ray.origin));
    }
    std::optional<float> nearest;
    forEachTriangle(*renderer->mesh, [&](uint32_t a, uint32_t b, uint32_t c) {
        // at() checks the indices against the mesh as it is now, so the plain indexing below is in
        // range.
        const std::optional<Vec3> weights = weightsIn(seen.at(a), seen.at(b), seen.at(c), Vec2());
        // The weighted z is the distance at the hit. A miss gives -1, which the next test drops
        // along with triangles behind the origin.
        const float distance = weights ? glm::dot(*weights, Vec3(seen[a].z, seen[b].z, seen[c].z)) : -1;
        if (distance >= 0) nearest = std::min(distance, nearest.value_or(distance));
    });
    return nearest;
}

void PaintableSurface::paint(Vec3 from, Vec3 to, const Brush& brush) {
    const float softEdge = brush.radius * (1 - brush.hardness);
    for (Texel& texel : texels) {
        const float depth = brush.radius - distanceToSegment(transform().transformPoint(texel.position), from, to);
        if (!(depth > 0)) continue;
        // With radius 0.3 and hardness 0.7 the soft edge is 0.09, so a texel 0.255 away has depth
        // 0.045 and gets half strength. At hardness 1 the edge is 0 and the division is never
        // reached.
        texel.color = lerp(texel.color, brush.color, depth >= softEdge ? 1 : depth / softEdge);
        canvas.bitmap.setPixel(texel.x, texel.y, texel.color);
    }
    canvas.changed();
}

void PaintableSurface::clear() {
    for (Texel& texel : texels) canvas.bitmap.setPixel(texel.x, texel.y, texel.color = texel.original);
    canvas.changed();
}

int PaintableSurface::changedTexelCount(float threshold) const {
    return int(std::ranges::count_if(texels, [&](const Texel& texel) {
        const Vec4 change = glm::abs((texel.color - texel.original).toVec4());
        // The largest change in one channel decides, so a change in alpha alone counts too.
        return std::max({change.r, change.g, change.b, change.a}) > threshold;
    }));
}

}  // namespace engine
