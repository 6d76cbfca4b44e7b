/*
 * Lists the controller's fields and handlers for the schema, steps the pump and the petrol each
 * frame while their flags are up, and loads scenes for the menu handlers.
 */
#include "game/garage/repair_manager.h"

#include "engine/scene/world.h"

namespace tt {

void RepairManager::describe(Schema& schema) {
    FIELDS(Tools, StatusSlider, PartEffect, Bin, DentSprite, Colors, masks, funnyItems, DentParent, ColorGrid,
           ColorDoneButton, NutParent, NutParent2, NutParent3, Wrench, Wrenches, AirPump);
    FIELDS(CurrentCar, newTyre, Buttons, brokenTyre, FullScreenParti, slider2, PetrolMachine, PetrolButton,
           PetrolPip, Needle, petrolCircle, LevelUP);
    HANDLERS(Home, Replay, NextLevel, steelWait4, SelectColor, StartTyreWorking, startPetrol, stopPetrol);
}

void RepairManager::onFrame() {
    // startPump raises the flag; stopPump lowers it, as does stepPump itself once the bar is full.
    if (isPumping) stepPump();
    if (isPetrol) stepPetrol();
}

void RepairManager::Home() {
    world().load("selection");
}

void RepairManager::Replay() {
    world().reload();
}

void RepairManager::NextLevel() {
    world().load("Level0");
}

}  // namespace tt
