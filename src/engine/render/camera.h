#pragma once

#include "engine/scene/object.h"

namespace tt {

// The part of the world that fills the stage. Stage points are pixels from the top left.
struct View {
    Vec2 centre{0};
    float size = kStageSize.y / kPixelsPerUnit / 2;  // half its height, in units

    Matrix toStage() const;
    Vec2 worldToStage(Vec2 point) const { return transformed(toStage(), point); }
    Vec2 stageToWorld(Vec2 point) const { return transformed(inverted(toStage()), point); }
};

// Looks at its object's position.
class Camera : public Component {
public:
    float size = View().size;  // half the height that it sees, in units
    Color background{0.43f, 0.78f, 0.96f};
    // What lies above and below the stage on a screen that is not 16:9; beside it, one fades into the other.
    Color marginTop = background;
    Color marginBottom{0.45f, 0.78f, 0.38f};

    void describe(Schema& schema) override;

    View view() const { return {object().position(), size}; }
    Vec2 worldToStage(Vec2 point) const { return view().worldToStage(point); }
    Vec2 stageToWorld(Vec2 point) const { return view().stageToWorld(point); }
    float aspect() const { return kStageSize.x / kStageSize.y; }
};

// The scene's first camera. Where there is none, the first gives null and the second a scene error.
Camera* findCamera();
Camera& mainCamera();
// The main camera's view, or the canvases' where there is no camera.
View worldView();

}  // namespace tt
