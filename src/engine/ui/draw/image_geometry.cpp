/*
 * Turns a rectangle into textured convex polygons and cuts them down to the part that shows.
 * sliceImage makes the cells, and cutAlong and cutSector trim them through cutPolygon. A cut
 * interpolates the uv along with the position, so the picture is cropped and not squeezed.
 */
#include "engine/ui/draw/image_geometry.h"

namespace engine {
namespace {

ImagePolygon cutPolygon(const ImagePolygon& polygon, Vec2 point, Vec2 normal) {
    ImagePolygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const ImagePoint& from = polygon[i];
        const ImagePoint& to = polygon[(i + 1) % polygon.size()];
        float fromSide = glm::dot(from.position - point, normal);
        float toSide = glm::dot(to.position - point, normal);
        if (fromSide >= 0) kept.push_back(from);
        // Only an edge with its ends strictly on either side gets a new point; this also keeps the
        // divisor below from being zero.
        if (fromSide * toSide >= 0) continue;
        // Sides of 3 and -1 put the cut at 3 / 4 of the edge.
        float t = fromSide / (fromSide - toSide);
        kept.push_back({lerp(from.position, to.position, t), lerp(from.uv, to.uv, t)});
    }
    return kept;
}

}  // namespace

Rect fitInside(Rect rect, Vec2 size, Vec2 pivot) {
    Vec2 fitted = size * std::min(rect.size.x / size.x, rect.size.y / size.y);
    return {rect.min + (rect.size - fitted) * pivot, fitted};
}

float borderScale(Vec4 border, Vec2 size) {
    Vec2 needed{border.x + border.z, border.y + border.w};
    // Borders of 30 and 30 in a width of 40 give 40 / 60; the tighter axis decides for both.
    return std::min(needed.x > size.x ? size.x / needed.x : 1, needed.y > size.y ? size.y / needed.y : 1);
}

std::vector<ImagePolygon> sliceImage(Rect rect, Vec2 pictureSize, Vec4 border) {
    float scale = borderScale(border, rect.size);
    Vec2 low{border.x, border.y};
    Vec2 high{border.z, border.w};
    const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max() - high * scale, rect.max()};
    // Not scaled: a shrunken border still shows its whole part of the picture.
    const Vec2 uv[] = {Vec2(0), low / pictureSize, 1.f - high / pictureSize, Vec2(1)};
    auto corner = [&](int x, int y) { return ImagePoint{{at[x].x, at[y].y}, {uv[x].x, uv[y].y}}; };

    std::vector<ImagePolygon> cells;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (at[x].x == at[x + 1].x || at[y].y == at[y + 1].y) continue;
            cells.push_back({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
    return cells;
}

std::vector<ImagePolygon> cutAlong(const std::vector<ImagePolygon>& polygons, Vec2 point, Vec2 normal) {
    std::vector<ImagePolygon> kept;
    for (const ImagePolygon& polygon : polygons) {
        ImagePolygon piece = cutPolygon(polygon, point, normal);
        // A polygon that merely touches the line leaves one or two points, which have no area.
        if (piece.size() >= 3) kept.push_back(std::move(piece));
    }
    return kept;
}

std::vector<ImagePolygon> cutSector(const std::vector<ImagePolygon>& polygons, Vec2 center, float amount) {
    // At a quarter turn this is (0, 1), which keeps the upper part of the right half.
    Vec2 behindHand{-std::cos(amount * 2 * PI), std::sin(amount * 2 * PI)};
    std::vector<ImagePolygon> firstHalf = cutAlong(polygons, center, {1, 0});
    if (amount <= 0.5f) return cutAlong(firstHalf, center, behindHand);

    // Past half a turn the right half stays whole and the left one is cut: at 0.75 the normal is
    // (0, -1), which adds the lower left quarter.
    std::vector<ImagePolygon> kept = cutAlong(cutAlong(polygons, center, {-1, 0}), center, behindHand);
    kept.insert(kept.end(), firstHalf.begin(), firstHalf.end());
    return kept;
}

}  // namespace engine
