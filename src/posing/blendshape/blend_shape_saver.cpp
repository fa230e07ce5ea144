/*
 * Records the blend-shape weights of a model and puts them back when a level starts. generate
 * writes one state for each mesh with shapes below the saver, where doRestoreState later finds
 * them; the guide points are then moved to fit the restored weights.
 */
#include "posing/blendshape/blend_shape_saver.h"

#include "game/flow/level.h"
#include "game/util/transform_utils.h"
#include "posing/blendshape/blend_shape_guide_line.h"
#include "posing/blendshape/blend_shape_guide_point.h"

namespace quellor {
namespace {

constexpr int SEARCH_DEPTH = 10;

}  // namespace

COMPONENT(BlendShapeSavedState, Component, FIELDS(renderer, names, values, duration, restoreOnEnable),
          ACTIONS(restore, restoreImmediately, restoreWithDuration));

void BlendShapeSavedState::OnEnable() {
    if (restoreOnEnable) restore();
}

void BlendShapeSavedState::restoreWithDuration(float morphSeconds) {
    const Ref<BlendShapeMap> map = renderer->get<BlendShapeMap>();
    // Looked up by name, so a mesh whose shapes were reordered still gets the right weights. A
    // missing name throws and leaves the rest unset.
    for (int i = 0; i < names.count(); ++i) morph(renderer, map->getBlendShapeIndex(names[i]), values[i], morphSeconds);
}

COMPONENT(BlendShapeSaver, Generator, FIELDS(model));

void BlendShapeSaver::generate() {
    for (const auto& mesh : findAll<SkinnedMeshRenderer>(model, SEARCH_DEPTH)) {
        if (mesh->blendShapeCount() == 0) continue;
        const auto state = createObject("Saved State (" + mesh->name() + ")", transform())->add<BlendShapeSavedState>();
        state->renderer = mesh;
        state->names = BlendShapeMap::getBlendShapeNames(mesh->object());
        // The names come in index order, so i is also the shape's index.
        for (int i = 0; i < state->names.count(); ++i) state->values.push_back(mesh->blendShapeWeight(i));
    }
}

Routine BlendShapeSaver::doRestoreState() {
    // By then the lines have taken their solutions off the mesh.
    co_await endOfFrame();
    for (const auto& state : findAll<BlendShapeSavedState>(this, SEARCH_DEPTH)) state->restore();
    const Ref<Level> level = findLevelParent(this);
    for (const auto& line : findAll<BlendShapeGuideLine>(level, SEARCH_DEPTH)) {
        line->syncControlPointWithBlendShapeValue();
        const Ref<Transform> control = line->point->controlPoint;
        control->setPosition(line->point->snapToBounds(control->position()));
    }
    // Comes last, because progress is measured from where the points now stand; a distance taken
    // before the move would no longer fit.
    for (const auto& point : findAll<BlendShapeGuidePoint>(level, SEARCH_DEPTH)) point->computeTargetLocalPosition();
}

}  // namespace quellor
