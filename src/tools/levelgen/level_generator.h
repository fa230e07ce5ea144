#pragma once

#include "engine/render/texture.h"
#include "tools/levelgen/orientation_transformers.h"
#include "tools/levelgen/texture_color_scanner.h"

namespace quellor {

class LevelGeneratorPlugin;

/// What each colour of a level picture stands for.
class LevelGeneratorColorConfig : public Component {
public:
    List<Color> groundPlatforms;
    Color crumblingColor = Color::CLEAR;
    Color finishRampColor = Color::CLEAR;
    Color carColor = Color::CLEAR;
    Color aiControlGuideColor = Color::CLEAR;
    Color collectibleStackColor = Color::CLEAR;
    Color redObstacleColor = Color::CLEAR;
    Color stairsColor = Color::CLEAR;
    Color dominosColor = Color::CLEAR;
    Color greenSpringPlatformColor = Color::CLEAR;
    Color blueBalancePlatformColor = Color::CLEAR;
    Color fanColor = Color::CLEAR;
    Color bridgeColor = Color::CLEAR;
    Color ringColor = Color::CLEAR;

    /// All four channels are as good as equal.
    static bool nearEqual(Color a, Color b);
    bool isGround(Color color) const { return groundPlatforms.indexOf(color) >= 0; }
    /// Whether the colour stands for anything: exactly for a region, loosely for a single pixel's element.
    bool knows(Color color) const;
};

/// Builds a car-and-platform level below its object from pictures, one pixel to a unit. A picture's columns run along
/// z and its rows along y, counted from the car's pixel.
class LevelGenerator : public Component {
public:
    /// A region of one colour.
    struct ScannedShape : Referent {
        List<IntVec2> points;  ///< In the order of the fill; never empty.
        Color color;
        Bounds bounds;  ///< In pixels, out to their edges. Plugins move it to count from the car.
        Ref<Object> generatedGameObject;

        ScannedShape(List<IntVec2> points, Color color);
        /// Lets its pixels lead back to it.
        void tagIn(TextureColorScanner& scanner);
    };

    /// One picture's share of a run.
    struct Context {
        LevelGenerator& levelGenerator;
        TextureColorScanner scanner;
        const Context* previousLayerContext = nullptr;
        List<Ref<LevelGeneratorPlugin>> plugins;

        /// The first of this layer, or else of an earlier one. Throws when there is none.
        template <class T>
        T& getPlugin() const {
            for (const Ref<LevelGeneratorPlugin>& plugin : plugins) {
                if (const Ref<T> found = plugin.as<T>()) return *found;
            }
            if (!previousLayerContext) throwError("Plugin not found");
            return previousLayerContext->getPlugin<T>();
        }

        const LevelGeneratorColorConfig& colors() const { return *levelGenerator.colorConfig; }
        /// The car's pixel.
        IntVec2 origin() const;
        /// The shape that tagged a pixel, or unset.
        Ref<ScannedShape> shapeAt(IntVec2 pixel) const { return scanner.getTag(pixel.x, pixel.y).as<ScannedShape>(); }
        /// A tagged instance at a place on the straight track, which is not bent.
        Ref<Object> place(const Ref<Object>& prefab, Vec3 position) const;
    };

    List<Ref<Texture>> textures;  ///< The layers.
    List<Ref<LevelGeneratorPlugin>> plugins;
    std::string generatedObjectTag = "LevelGenerator";
    Ref<LevelGeneratorColorConfig> colorConfig;
    Ref<OrientationTransformer> orientationTransformer;  ///< Optional.

    /// Replaces what an earlier run made. An error ends the run where it stands.
    void generate();
    Ref<Object> InstantiatePrefab(const Ref<Object>& prefab, const Context& context, bool shouldTag) const;
    /// Takes an object that is posed on the straight track onto the real one.
    void bend(const Object& instance) const;

private:
    void clearGenerated();
    List<Ref<LevelGeneratorPlugin>> pluginsOfLayer(int layer) const;
    void scan(Context& context, int layer) const;
};

/// Collects one kind of element while a layer is scanned, then builds it.
class LevelGeneratorPlugin : public Component {
public:
    using Context = LevelGenerator::Context;
    using ScannedShape = LevelGenerator::ScannedShape;

    int priorityOrder = 0;  ///< Lower goes first; equals keep the generator's order.
    int textureLayer = 0;

    /// Called with the scanner standing on a pixel.
    virtual void handleScanningStep(Context& context) = 0;
    virtual void handleGeneratingStep(Context& context) = 0;
    /// Forgets the last run.
    virtual void clearCollected() = 0;
};

}  // namespace quellor
