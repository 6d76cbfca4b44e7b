#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "game/shell/menu.h"

namespace tt {

// The hub, where every story begins from an empty store. It also serves the level buttons and the choice
// of a driver.
class selection : public Menu {
public:
    static inline Ref<selection> Instance;

    Ref<Object> Scroller;           // shown afresh when the corn page opens
    Ref<Object> cornObj, appleObj;  // the page buttons
    Ref<Object> Scroll1, Scroll2;   // the corn page's and the apple page's activity buttons
    Ref<Scrollbar> sb, sb2;         // and their scrollbars, which a scene may leave out
    int VehicleSelected = 0;        // the activity or level button pressed last

    Ref<AudioSource> driverSound;
    Objects Trucks;  // driver n sits at child n + 1
    Objects Drivers;
    Ref<Object> currentTruck;
    bool isD = false;  // a driver is on the way to the seat

    void describe(Schema& schema) override;

    void CornClick();
    void AppleClick();
    void tweenOnUpdateCallBack1(float value) { sb->setValue(value); }
    void tweenOnUpdateCallBack2(float value) { sb2->setValue(value); }
    void nextPress();
    void backPress();
    void ChangeVal(Vec2 scrolled);  // wraps an endless row round

    void GoToLevel1();  // an activity button
    void StartRace();   // a level button
    void GoToMain();    // to the hub
    void GoToMain2();   // to the title
    void PlazaLevel();  // this and `washing` open the truck assembly
    void washing();
    void LoadNextLevel(const std::string& scene);

    void SelectDriver(Ref<Object> driver);

private:
    void onCreate() override;

    void openPage(int page);
    void slideCornRow(float by, float time);
    bool takePressedNumber();
    Routine LoadingWait();
    Routine LoadingWait3();

    void CurrentTruk();
    void emptySeats();
    Routine SetDriver(Ref<Object> driver, Ref<Object> seat);
};

}  // namespace tt
