/*
 * Reuses the ground's points for a mesh and shows only the stretches of track near the camera.
 */
#include "game/smalllevels/race/long_track.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/schema.h"

namespace tt {

void GroundCover::describe(Schema& schema) {
    FIELDS(ground);
}

void GroundCover::onCreate() {
    const Matrix fromGround = inverted(object().worldMatrix()) * ground->object().worldMatrix();
    std::vector<Vec2>& line = object().get<Mesh>().points;
    for (int i = 0; i < ground->pointCount(); ++i) line.push_back(transformed(fromGround, ground->point(i)));
}

void Stretches::describe(Schema& schema) {
    FIELDS(length);
}

void Stretches::onAfterFrame() {
    // The half picks the nearer neighbour: with length 100, a centre at 260 gives 2 and shows 2
    // and 3, while 240 gives 1 and shows 1 and 2.
    const int first = static_cast<int>(std::floor(worldView().centre.x / length - 0.5f));
    // Children are touched only when the pair changes; first_ starts empty, so the first call gets
    // past this line.
    if (std::exchange(first_, first) == first) return;
    for (int i = 0; i < object().childCount(); ++i) object().child(i)->setShown(i == first || i == first + 1);
}

}  // namespace tt
