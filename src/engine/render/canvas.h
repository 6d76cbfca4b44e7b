#pragma once

#include "engine/render/camera.h"

namespace tt {

inline constexpr View kCanvasView{};

// All that is under it is drawn over the world, through kCanvasView. Its object has a scale of 0.01, so
// its children measure in stage pixels. Canvases stack by their objects' order, whatever the order of what
// is on them.
class Canvas : public Component {
public:
    bool inWorld = false;  // left behind in the world, where it zooms with the camera
    // What is on it shows only in the room that the device keeps above the stage: lay it out above y 360.
    bool aboveStage = false;

    void describe(Schema& schema) override;
};

// The nearest canvas on or above the object; null in the world.
Canvas* canvasOf(const Object& object);
// The view that shows the object.
View viewOf(const Object& object);

}  // namespace tt
