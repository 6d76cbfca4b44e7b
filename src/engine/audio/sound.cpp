/*
 * Turns the clip name in a scene field into a Sound; a field of kind Nothing leaves `out` as it
 * was.
 */
#include "engine/audio/sound.h"

#include "engine/audio/sound_library.h"
#include "engine/scene/field.h"
#include "engine/services.h"

namespace tt {

void read(const Field& field, Sound& out) {
    if (field.is(Value::Kind::Nothing)) return;
    out = soundLibrary().find(field.text());
    if (!out) field.fail("there is no sound \"" + field.text() + "\"");
}

}  // namespace tt
