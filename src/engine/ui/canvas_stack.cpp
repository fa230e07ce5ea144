#include "engine/ui/canvas_stack.h"

#include "engine/render/graphics.h"
#include "engine/ui/draw/tree_painter.h"

namespace engine {

CanvasStack::CanvasStack() {
    // Services take their turns oldest first, and the touches must be in before they are routed.
    input();
    service<Graphics>().addOverlay([this](gl::DrawStatistics& statistics) { draw(statistics); });
}

List<Ref<Canvas>> CanvasStack::laidOutBackToFront() const {
    List<Ref<Canvas>> sorted = canvases;
    std::ranges::stable_sort(sorted, {}, [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; });
    for (const Ref<Canvas>& canvas : sorted) canvas->rectTransform().layOut();
    return sorted;
}

void CanvasStack::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    for (const Ref<Canvas>& canvas : canvases) canvas->rectTransform().layOut();
    router.route(input());
}

void CanvasStack::draw(gl::DrawStatistics& statistics) {
    painter.paintFrame(screenSize(), statistics, [this] {
        for (const Ref<Canvas>& canvas : laidOutBackToFront()) {
            // A screen sets itself up in its start hook, and would flash for a frame as its template has it.
            if (canvas->hasStarted()) paintTree(painter, canvas->transform());
        }
    });
}

bool sharesCanvasWithParent(const Transform& child) {
    return child.object().activeSelf() && !child.get<Canvas>();
}

}  // namespace engine
