#include "engine/render/canvas.h"

namespace tt {

Canvas* canvasOf(const Object& object) {
    for (const Object* above = &object; above; above = above->parent().orNull()) {
        if (auto* canvas = above->find<Canvas>()) return canvas->inWorld ? nullptr : canvas;
    }
    return nullptr;
}

View viewOf(const Object& object) {
    return canvasOf(object) ? kCanvasView : worldView();
}

}  // namespace tt
