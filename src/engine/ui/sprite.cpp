/*
 * Turns picture files and emoji into bitmaps at the scale a widget needs. Raster files are loaded
 * whole by the constructor, an SVG keeps only its path and is drawn from it for each scale, and an
 * emoji is drawn when `size` is first called. `region` rounds and limits the scale, then hands the
 * atlas a callback that draws with `rasterize`.
 */
#include "engine/ui/sprite.h"

#include <sstream>

#include "engine/assets/content_files.h"
#include "engine/assets/importer.h"
#include "engine/render/texture.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/image_geometry.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// Beyond this, a small picture is stretched rather than drawn larger.
constexpr float SHARP_SIDE = 1024;
constexpr float SMALLEST_SCALE = 1.f / 16;

/// The next of ... 1/2, 3/4, 1, 3/2, 2 ..., so that a widget that grows needs few pictures.
float roundUpScale(float scale) {
    // 0.6 becomes 0.75, and 1.2 becomes 1.5. The factor keeps a scale that rounding put just above
    // 1 from jumping to 1.5, and the lower bound keeps zero out of the logarithm.
    const float octave = std::exp2(std::ceil(std::log2(std::max(scale * 0.999f, SMALLEST_SCALE))));
    return scale <= octave * 0.75f ? octave * 0.75f : octave;
}

/// Each pixel is the mean of those that it covers.
Bitmap shrunk(const Bitmap& source, float scale) {
    Bitmap result(ceilToInt(source.width() * scale), ceilToInt(source.height() * scale));
    // Taken from the rounded size, not from `scale`, so that the result covers the source exactly:
    // 5 pixels at 0.5 give 3, each 5/3 wide.
    const Vec2 step = source.size() / result.size();
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const Vec2 low = Vec2(x, y) * step;
            const Vec2 high = glm::min(low + step, source.size());
            Vec4 sum;
            for (int row = int(low.y); row < high.y; ++row) {
                for (int column = int(low.x); column < high.x; ++column) {
                    const Vec2 overlap = glm::min(high, Vec2(column + 1, row + 1)) - glm::max(low, Vec2(column, row));
                    const Color color = source.pixel(column, row);
                    // Colours are weighted by alpha, so that transparent pixels do not tint the
                    // edges: opaque red beside clear green gives red at alpha 0.5.
                    sum += color.withAlpha(1).toVec4() * (color.a * overlap.x * overlap.y);
                }
            }
            if (sum.w > 0)
                result.setPixel(x, y, {sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / step.x / step.y});
        }
    }
    return result;
}

void importSprite(Import& import) {
    import.add(std::make_unique<Sprite>(import.file));
}

}  // namespace

DATA_ASSET(Sprite, DataAsset, FIELDS(emoji));
ENGINE_AT_STARTUP = addImporter({{".svg", ".png", ".jpg"}, &typeid(Sprite), importSprite});

Sprite::Sprite(const std::filesystem::path& file) {
    if (file.extension() != ".svg") {
        pixels = Bitmap::load(file);
        naturalSize = pixels.size();
        return;
    }
    svgFile = file;
    const std::string svg = readFile(file);
    if (!isWholeSvg(svg)) throwError("expected a whole SVG document");
    naturalSize = {svgRootAttribute(svg, "width").value_or(Vec4()).x,
                   svgRootAttribute(svg, "height").value_or(Vec4()).x};
    // A missing width or height counts as 0 and ends up here; the drawn picture then tells the
    // size.
    if (!(naturalSize.x > 0 && naturalSize.y > 0)) naturalSize = Bitmap::load(file).size();
    borders = svgRootAttribute(svg, "data-border").value_or(Vec4());
    if (borders != glm::abs(borders) || borderScale(borders, naturalSize) < 1) {
        throwError("the borders do not fit into the picture");
    }
}

Vec2 Sprite::size() {
    if (naturalSize == Vec2()) {
        pixels = service<Fonts>().drawEmoji(emoji);
        // At least 1, as `region` divides by the longer side and a size of zero means not drawn
        // yet.
        naturalSize = glm::max(pixels.size(), 1.f);
    }
    return naturalSize;
}

Ref<Texture> Sprite::texture() const {
    return require<Texture>(path());
}

TextureRegion Sprite::region(Atlas& atlas, float scale) {
    const float side = std::max(size().x, size().y);
    // An SVG 100 units long may grow by 10.24, up to 1024 pixels; one over 1024 units, like a
    // raster picture or an emoji, is not enlarged.
    const float largest = svgFile.empty() ? 1 : std::max(SHARP_SIDE / side, 1.f);
    // The 1 leaves room for `rasterize` rounding the sides up.
    scale = std::min({roundUpScale(scale), largest, (Atlas::LARGEST_SIDE - 1) / side});
    return atlas.region(this, scale, [&] {
        Bitmap drawn;
        guarded("", [&] { drawn = rasterize(scale); });
        return drawn;
    });
}

Bitmap Sprite::rasterize(float scale) const {
    if (svgFile.empty()) return scale < 1 ? shrunk(pixels, scale) : pixels;
    return Bitmap::loadSvg(svgFile, ceilToInt(naturalSize.x * scale), ceilToInt(naturalSize.y * scale));
}

}  // namespace engine
