#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/draw/widget_painter.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// The enabled canvases: lays them out, routes the pointer to them and draws them over the scene.
class CanvasStack : public Service {
public:
    CanvasStack();

    void add(Canvas& canvas) { canvases.push_back(canvas); }
    void remove(Canvas& canvas) { canvases.remove(canvas); }
    List<Ref<Canvas>> laidOutBackToFront() const;

    void OnPhase(Phase phase) override;

private:
    void draw(gl::DrawStatistics& statistics);

    List<Ref<Canvas>> canvases;
    PointerRouter router;
    WidgetPainter painter;
};

/// False for an inactive object, and for a canvas, which has its own place in the stack.
bool sharesCanvasWithParent(const Transform& child);

}  // namespace engine
