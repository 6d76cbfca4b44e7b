#include "game/common/routing.h"
#include "game/construction/drag.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

using namespace routing;

constexpr ContactRow kEnterRows[] = {
    {anywhere, tagged("nail4"), named("DumpTruck"), call<&Manager::BinItemTouch>},
};

}  // namespace

void Drag::onTriggerEnter(Ref<Object> other) {
    route(kEnterRows, object(), other);
}

}  // namespace tt
