/*
 * Finds the canvas that an object is on, and from that the view that shows it.
 */
#include "engine/render/canvas.h"

#include "engine/scene/schema.h"

namespace tt {

void Canvas::describe(Schema& schema) {
    FIELDS(aboveStage);
}

Canvas* canvasOf(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().orNull()) {
        // The nearest canvas decides alone: one left in the world ends the search with null.
        if (auto* canvas = above->find<Canvas>()) return canvas->inWorld ? nullptr : canvas;
    }
    return nullptr;
}

View viewOf(const Object& object) {
    return canvasOf(object) ? kCanvasView : worldView();
}

}  // namespace tt
