#pragma once

#include "engine/engine.h"
#include "engine/render/bitmap.h"

namespace engine {

class Atlas;
class Texture;
struct TextureRegion;

/// A picture for widgets: the resource path of an SVG, PNG or JPEG file, or `{emoji: "🍦"}`. An SVG is drawn afresh
/// for the size it is shown at. With `data-border="left bottom right top"` on its root it is a nine-slice.
class Sprite : public DataAsset {
public:
    std::string emoji;

    Sprite() = default;
    /// Throws when the file is damaged.
    explicit Sprite(const std::filesystem::path& file);

    /// In canvas units.
    Vec2 size();
    /// Left, bottom, right, top.
    Vec4 border() const { return borders; }
    bool isSliced() const { return borders != Vec4(); }
    /// The same file, for a material.
    Ref<Texture> texture() const;

    /// Its pixels, sharp enough for `scale` screen pixels to a unit.
    TextureRegion region(Atlas& atlas, float scale);

private:
    Bitmap rasterize(float scale) const;

    std::filesystem::path svgFile;
    Bitmap pixels;  ///< Unless it is an SVG.
    Vec2 naturalSize;
    Vec4 borders;
};

}  // namespace engine
