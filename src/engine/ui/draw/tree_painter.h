#pragma once

namespace engine {

class Transform;
class WidgetPainter;

/// Paints the laid-out widgets of one canvas, with their outlines, shadows, masks and pressed looks.
void paintTree(WidgetPainter& painter, Transform& canvas);

}  // namespace engine
