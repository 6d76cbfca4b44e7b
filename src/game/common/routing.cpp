/*
 * Runs the effects of the table rows that fit a touch or contact.
 */
#include "game/common/routing.h"

namespace tt::routing {

void route(std::span<const TouchRow> rows, Ref<Object> own) {
    for (const TouchRow& row : rows) {
        if (row.own.is(*own) && row.scenes.includeActive()) row.effect(own, {});
    }
}

void route(std::span<const ContactRow> rows, Ref<Object> own, Ref<Object> other) {
    for (const ContactRow& row : rows) {
        if (!row.own.is(*own) || !row.other.is(*other) || !row.scenes.includeActive()) continue;
        // Who::is sees one object at a time, so a wish for equal names is settled here.
        if (!row.other.sameName || own->name() == other->name()) row.effect(own, other);
    }
}

}  // namespace tt::routing
