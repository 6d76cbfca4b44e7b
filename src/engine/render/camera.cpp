/*
 * Turns a camera's position and size into the matrix from world to stage, and finds the camera
 * that the scene is seen through.
 */
#include "engine/render/camera.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace tt {

Matrix View::toStage() const {
    constexpr float kSmallest = 0.001f;
    // Half the stage's height over `size` gives pixels per unit. Stage y runs downwards, hence the
    // -1; the lower limit keeps the matrix finite at size 0.
    const Vec2 scale = Vec2(1, -1) * (kStageSize.y / 2 / std::max(size, kSmallest));
    return {Vec3(scale.x, 0, 0), Vec3(0, scale.y, 0), Vec3(kStageSize / 2.0f - centre * scale, 1)};
}

void Camera::describe(Schema& schema) {
    FIELDS(size, background, marginTop, marginBottom);
}

Camera* findCamera() {
    static Ref<Camera> found;  // saves a search of the tree at every touch
    if (!found || !found->object().isActive()) found = world().first<Camera>();
    return found.orNull();
}

Camera& mainCamera() {
    Camera* camera = findCamera();
    if (!camera) throw SceneError("the scene has no camera");
    return *camera;
}

View worldView() {
    const Camera* camera = findCamera();
    return camera ? camera->view() : View();
}

}  // namespace tt
