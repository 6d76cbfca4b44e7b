#include "engine/physics/collider.h"
#include "game/common/routing.h"
#include "game/construction/drag.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

using namespace routing;

template <bool Open>
void setBedOpen(Ref<Object>, Ref<Object>) {
    Manager::Instance->DumpTruck->get<BoxCollider>().setEnabled(Open);
}

constexpr TouchRow kTapRows[] = {
    {anywhere, tagged("nail4"), setBedOpen<true>},
    {anywhere, tagged("nail5"), call<&Manager::ShadowOn>},
    {in("Level10", "Level6"), tagged("nail2"), call<&Manager::ShadowOn>},
};

constexpr TouchRow kReleaseRows[] = {
    {anywhere, tagged("nail4"), setBedOpen<false>},
    {anywhere, tagged("nail5"), call<&Manager::ShadowOff>},
    {in("Level10", "Level6"), tagged("nail2"), call<&Manager::ShadowOff>},
};

}  // namespace

void Drag::onPress() {
    Draggable::onPress();
    route(kTapRows, object());
}

void Drag::onRelease() {
    Draggable::onRelease();
    route(kReleaseRows, object());
}

}  // namespace tt
