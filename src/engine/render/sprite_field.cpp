/*
 * Fills a sprite field by name: null leaves the sprite as it was, and an unknown name fails.
 */
#include "engine/render/sprite.h"
#include "engine/scene/field.h"
#include "engine/services.h"

namespace tt {

void read(const Field& field, Sprite& out) {
    if (field.is(Value::Kind::Nothing)) return;
    out = sprites().find(field.text());
    if (!out) field.fail("there is no sprite \"" + field.text() + "\"");
}

}  // namespace tt
