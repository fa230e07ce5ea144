/*
 * Shapes a head from a distance field and lays a flat, layered face over it. Each feature is a
 * small grid: a function gives its lower and upper edge at every column, and onFace drops those
 * points onto the field's surface, raised by layer. An expression moves points but never changes
 * the number of columns or rows, so all faces of one look have matching vertices and triangles.
 * Eyes, brows, ears and cheeks are built at +x and mirrored.
 */
#include "forge/models/head.h"

#include "forge/models/field.h"
#include "forge/models/solids.h"

namespace forge {

namespace {

constexpr Rgb INK = 0x2b1c24, THROAT = 0x6e1f33, TONGUE = 0xff7f8c, BLUSH = 0xffbdb8;
/// The face is flat colour in layers, each this far above the last.
constexpr float LAYER_STEP = 0.004f;

// `at` must lie within the head's outline, as the search runs from z = 0 straight forward to z =
// 1.
Vertex onFace(Vec2 at, float lift) {
    Vec3 point(at, crossing(headField, Vec3(at, 0), Vec3(at, 1)));
    Vec3 normal = normalAt(headField, point);
    // Dividing by normal.z turns a height above the skin into a distance along z: at layer 5 with
    // normal.z at 0.5, 0.02 becomes 0.04. The floor of 0.4 limits this on steep sides.
    return {point + FORWARD * (lift / std::max(normal.z, 0.4f)), normal};
}

/// The lower and upper edge of a feature at some x.
struct Span {
    float low, high;

    // A span wholly outside collapses onto the nearer edge with no height, so clipping never
    // removes triangles.
    Span within(Span outer) const { return {clamp(low, outer.low, outer.high), clamp(high, outer.low, outer.high)}; }
};

/// Half the height of the unit circle at `s`.
float arc(float s) {
    // Zero beyond ±1, which the iris needs: at gaze -1 it starts at x = 0.125, while the resting
    // eye starts at 0.135.
    return std::sqrt(std::max(1 - s * s, 0.f));
}

/// A patch of colour across centre ± halfWidth. `spanAt` is given -1..1 across it, and the x there.
struct Patch {
    Rgb color;
    int layer;
    float center, halfWidth;
    int columns = 10, rows = 2;

    Mesh draw(const std::function<Span(float s, float x)>& spanAt) const {
        auto vertexAt = [&](float u, float v) {
            // The cosine crowds columns towards both ends, where rounded outlines turn fastest:
            // with 10 columns the second stands at s = -0.95, not -0.8.
            float s = -std::cos(PI * u), x = center + s * halfWidth;
            Span span = spanAt(s, x);
            return onFace({x, lerp(span.low, span.high, v)}, layer * LAYER_STEP);
        };
        return grid(columns, rows, vertexAt).painted(color);
    }
};

/// The eye at +x, looking `gaze` towards its outer corner.
Mesh eye(const Look& look, const Expression& face, float gaze) {
    float stare = std::max(face.eyes, 0.f), shut = std::max(-face.eyes, 0.f), beam = std::max(face.smile, 0.f);
    Vec2 center(0.3f, -0.02f), radii = Vec2(0.165f, 0.19f) * (1 + 0.2f * stare);
    auto opening = [&](float x) {
        float s = (x - center.x) / radii.x, height = radii.y * arc(s), bow = radii.y * (1 - s * s);
        float high = height * (1 - 0.2f * std::max(-face.worry, 0.f) * (1 - s)), low = -height + beam * 0.5f * bow;
        // Shutting brings both edges onto one sagging curve, so a closed eye has no height but
        // keeps its vertices. In the middle both end at -0.02 - 0.4 * 0.19 = -0.096.
        return Span{center.y + lerp(low, -0.4f * bow, shut), center.y + lerp(high, -0.4f * bow, shut)};
    };
    auto disc = [&](Rgb color, int layer, Vec2 at, float radius, int columns) {
        // Rows may depend on the radius only because no expression takes a radius across 0.1: the
        // pupil, the one that varies, stays between 0.063 and 0.078.
        return Patch{color, layer, at.x, radius, columns, radius > 0.1f ? 2 : 1}.draw([&](float s, float x) {
            return Span{at.y - 1.12f * radius * arc(s), at.y + 1.12f * radius * arc(s)}.within(opening(x));
        });
    };
    Vec2 pupil = center + Vec2(0.045f * gaze - 0.012f, 0);
    float lash = look.isSlender() ? 0.04f : 0.024f;
    Mesh mesh = join({
        Patch{WHITE, 3, center.x, radii.x}.draw([&](float, float x) { return opening(x); }),
        disc(look.eyes, 4, pupil, 0.118f, 10),
        disc(INK, 6, pupil, 0.078f - 0.015f * stare, 8),
        disc(WHITE, 7, pupil + Vec2(0.04f, 0.06f), 0.036f, 5),
        Patch{INK, 8, center.x, radii.x + 0.008f, 12, 1}.draw([&](float s, float) {
            float lid = opening(center.x + s * radii.x).high;
            return Span{lid - 0.01f, lid + lash * (0.55f + 0.45f * arc(s))};
        }),
    });
    if (!look.isSlender()) return mesh;
    float root = opening(center.x + 0.85f * radii.x).high;
    return mesh += Patch{INK, 8, center.x + 0.85f * radii.x + 0.035f, 0.045f, 2, 1}.draw([&](float s, float) {
        // Narrows to a point: 0.07 high at s = -1 and nothing at s = 1.
        return Span{root + 0.01f + 0.035f * s, root + 0.045f};
    });
}

Mesh brow(const Look& look, const Expression& face) {
    float thickness = look.isSlender() ? 0.022f : 0.036f;
    float height = 0.285f + 0.065f * face.brows + 0.035f * std::max(face.smile, 0.f) + 0.03f * std::max(face.eyes, 0.f);
    // A positive tilt lifts the inner end; worry at -1 gives -0.043, which lowers it into a frown.
    float tilt = 0.012f + 0.055f * face.worry + 0.035f * std::max(-face.smile, 0.f);
    return Patch{0xb8b0b0, 5, 0.31f, 0.135f, 8, 1}.draw([&](float s, float) {
        float y = height + 0.03f * (1 - s * s) - tilt * s, half = thickness * std::sqrt(arc(s));
        return Span{y - half, y + half};
    });
}

Mesh mouth(const Look& look, const Expression& face) {
    float beam = std::max(face.smile, 0.f), glum = std::max(-face.smile, 0.f);
    float gape = std::max(face.mouth, 0.f), pucker = std::max(-face.mouth, 0.f);
    float halfWidth = 0.18f + 0.11f * beam - 0.04f * gape - 0.13f * pucker + 0.08f * face.mouthWidth;
    auto opening = [&](float s) {
        // The corners sit at s = ±1, so a positive bend lifts them. At rest it is 0.06; full gloom
        // makes it -0.08.
        float bend = 0.06f * (1 - gape - pucker) - 0.14f * glum;
        float line = -0.41f + 0.07f * beam + 0.04f * glum + bend * s * s;
        float up = 0.006f + 0.07f * gape + 0.03f * pucker, down = 0.006f + 0.13f * gape + 0.03f * pucker;
        return Span{line - down * arc(s) - 0.21f * beam * std::pow(arc(s), 1.3f), line + up * arc(s)};
    };
    float lip = (look.isSlender() ? 0.02f : 0.009f) + 0.03f * pucker;
    // The lips lie one layer under the throat and show only where they stick out round it. The `u`
    // suffix makes the choice of colour unsigned; without it the braces would reject the value as
    // narrowing.
    return join({
        Patch{look.isSlender() ? 0xe0506a : 0x9c4a48u, 4, 0, halfWidth + lip, 12, 3}.draw([&](float s, float) {
            return Span{opening(s).low - lip * std::sqrt(arc(s)), opening(s).high + lip * std::sqrt(arc(s))};
        }),
        Patch{THROAT, 5, 0, halfWidth, 12, 3}.draw([&](float s, float) { return opening(s); }),
        Patch{TONGUE, 6, 0, halfWidth * 0.55f, 8, 1}.draw([&](float s, float x) {
            // Turns x into the mouth's own s, since this patch spans only 0.55 of its width.
            float low = opening(x / halfWidth).low + 0.004f;
            return Span{low, low + (0.085f * beam + 0.06f * gape) * arc(s)};
        }),
        Patch{WHITE, 6, 0, halfWidth * 0.84f, 8, 1}.draw([&](float s, float x) {
            float high = opening(x / halfWidth).high - 0.003f;
            return Span{high - (0.065f * beam + 0.025f * gape) * std::sqrt(arc(s)), high};
        }),
    });
}

/// Fades into the skin at its rim.
Mesh blush(float strength) {
    // v runs from the rim inwards, which makes the sheet face out of the head.
    return grid(10, 2, [&](float u, float v) {
        Vec2 spoke(0.15f * std::cos(2 * PI * u), 0.11f * std::sin(2 * PI * u));
        Vertex vertex = onFace(Vec2(0.48f, -0.28f) + spoke * (1 - v), LAYER_STEP / 2);
        // White at the rim leaves the material's skin colour as it is.
        vertex.color = lerp(Vec3(1), toLinear(BLUSH), strength * std::sqrt(v));
        return vertex;
    });
}

}  // namespace

float headField(Vec3 point) {
    return blend(ellipsoid(point, {0, 0.06f, -0.02f}, {0.77f, 0.74f, 0.73f}),
                 ellipsoid(point, {0, -0.24f, 0.07f}, {0.73f, 0.52f, 0.62f}), 0.15f);
}

Mesh makeHead(const Look& look) {
    Mesh skull = ball(WHITE, {}, 1, 28);
    for (Vertex& vertex : skull.vertices) {
        // The field lies inside the unit ball, so each vertex is pulled in along its ray from the
        // centre to the skin.
        vertex.position *= crossing(headField, {}, vertex.position);
        vertex.normal = normalAt(headField, vertex.position);
    }
    Vec3 noseSize = Vec3(0.085f, 0.065f, 0.08f) * (look.isSlender() ? 0.9f : 1.2f);
    Mesh ear = ball(0xfff0ec, {}, {0.13f, 0.16f, 0.08f}, 10).turned(Vec3(0, 25, -10)).moved({0.8f, -0.12f, 0.02f});
    return join({skull, ear.paired(), ball(0xffe6e0, onFace({0, -0.19f}, 0).position, noseSize, 10),
                 blush(look.isSlender() ? 1 : 0.6f).paired()});
}

Figure makeFace(const Look& look, const Expression& expression) {
    Figure face;
    // The brow's grey multiplies the hair colour, so brows come out a little darker than the hair.
    face[Hair] = brow(look, expression).paired();
    // The mirrored eye gets the opposite gaze, so that both look the same way.
    face[Details] = join({eye(look, expression, expression.gaze),
                          eye(look, expression, -expression.gaze).scaled({-1, 1, 1}), mouth(look, expression)});
    return face;
}

}  // namespace forge
