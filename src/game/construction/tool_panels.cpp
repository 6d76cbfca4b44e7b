#include "engine/motion/tween.h"
#include "engine/ui/image.h"
#include "game/construction/manager.h"

namespace tt {
namespace {

constexpr int kPanelHint = 1;  // child of the tool's panel

// By the tool's name: the shadows from `first` to `last` are shown, and those before them hidden.
struct NextShadows {
    const char* tool;
    int first, last;
};
constexpr NextShadows kPanels[] = {{"0", 2, 2}, {"1", 3, 6}};

}  // namespace

void Manager::ApplyTool(Ref<Object> obj, Ref<Object> collision) {
    obj->parent()->parent()->child(kPanelHint)->hide();
    closeSlot(obj, collision);
    burstAt(collision);
    obj->hide();

    Image& target = collision->get<Image>();
    target.color = {};
    target.sprite = obj->get<Image>().sprite;
    start(ToolWait(obj));
}

Routine Manager::ToolWait(Ref<Object> obj) {
    co_await seconds(2);
    for (int panel = 0; panel < static_cast<int>(std::size(kPanels)); ++panel) {
        const NextShadows& next = kPanels[panel];
        if (obj->name() != next.tool) continue;
        for (int i = 0; i <= next.last; ++i) Shadows[i]->setShown(i >= next.first);
        for (int i = 0; i <= panel; ++i) tween::moveTo(OriginalItems[i], {0, -1000, 0}, 1);
    }
}

}  // namespace tt
