/*
 * Fits a picture to the camera's view after each frame, and fades it in as the view gets smaller.
 */
#include "game/construction/close_up.h"

#include "engine/render/camera.h"
#include "engine/ui/group.h"

namespace tt {
namespace {

constexpr float kSolidSize = 1.1f, kClearSize = 1.8f;  // of the camera

}  // namespace

void CloseUp::describe(Schema& schema) {
    FIELDS(covers, front);
}

void CloseUp::onAfterFrame() {
    const View view = mainCamera().view();
    object().setPosition({view.centre, 0});
    // Scaling with the view keeps the picture the same size on the screen at any zoom.
    object().setLocalScale(Vec3(view.size / View().size));
    // At size 1.45 `solid` is 0.5, so the background is opaque and `front` still clear. At 1.1
    // both are opaque, and only then are the covered objects hidden.
    const float solid = 1 - glm::smoothstep(kSolidSize, kClearSize, view.size);
    object().get<Group>().alpha = glm::clamp(2 * solid, 0.0f, 1.0f);
    if (front) front->get<Group>().alpha = glm::clamp(2 * solid - 1, 0.0f, 1.0f);
    for (Ref<Object> covered : covers) covered->setShown(view.size > kSolidSize);
}

}  // namespace tt
