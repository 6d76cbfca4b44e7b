#pragma once

#include "engine/ui/image.h"
#include "game/common/persistent.h"

namespace tt {

// The free way to a race: a level, then a truck, which is then put together.
class MenuManager : public Behaviour {
public:
    Ref<Object> Menu;  // the first page
    Ref<Image> tempImage;
    Ref<Object> TruckSelection, LevelSelection;

    void describe(Schema& schema) override;
    void onStart() override;

    void SelectLevel();
    void SelectTruck();
    void Home();
};

// The way from the shops to a race: the level and the truck chosen there are the ones that are driven.
class RaceEntry : public Component {
public:
    void describe(Schema& schema) override;

    void Enter();
};

// Brings its first child, the exit dialog, on stage at the back key, unless the title's dialog will.
class ExitPanel : public Persistent<ExitPanel> {
public:
    void describe(Schema& schema) override;
    void onFrame() override;

    void No();
    void ExitApplication();
};

}  // namespace tt
