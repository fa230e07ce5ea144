#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace quellor {

/// Looks up the blend shapes of a skinned mesh by name and by index.
class BlendShapeMap : public Component {
public:
    std::map<std::string, int> map;
    std::map<int, std::string> reverseMap;
    Ref<Object> target;  ///< Left out: its own object.

    static List<std::string> getBlendShapeNames(const Ref<Object>& meshObject);

    void generateMaps();
    /// Logs a name that is not there.
    std::optional<int> tryGetBlendShapeIndex(const std::string& shapeName) const;
    /// These two log what is not there, and throw.
    int getBlendShapeIndex(const std::string& shapeName) const;
    std::string getBlendShapeName(int index) const;

protected:
    void OnCreate() override { generateMaps(); }

private:
    std::string reportMissing(const std::string& shape) const;
};

/// Gives every skinned mesh below it the map that guide lines and saved states need.
class BlendShapeModel : public Component {
protected:
    void OnCreate() override;
};

/// Sets one blend shape when enabled, and whenever an event asks.
class SetBlendShapeValue : public Component {
public:
    Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
    float ratio = 0;
    float blendShapeScale = 1;
    std::string name;
    Ref<BlendShapeMap> blendShapeMap;
    int blendShapeIndex = -1;
    float duration = 0;

    void setBlendShapeValue(float newRatio);

protected:
    void OnCreate() override;
    void OnEnable() override { setBlendShapeValue(ratio); }
};

inline constexpr float FULL_BLEND_SHAPE_WEIGHT = 100;

/// Takes one blend shape to a weight, at once when `duration` is 0.
void morph(const Ref<SkinnedMeshRenderer>& mesh, int index, float weight, float duration);

}  // namespace quellor
