/*
 * Runs the title screen: its handlers load scenes or open store pages, while a routine started on
 * creation replays the effect in `hole`. The play button alone waits, two seconds, before its
 * scene loads.
 */
#include "game/shell/main_manger.h"

#include "engine/render/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/services.h"

namespace tt {
namespace {

void openStorePage(const std::string& applicationId) {
    device().openUrl("https://play.google.com/store/apps/details?id=" + applicationId);
}

}  // namespace

void mainManger::describe(Schema& schema) {
    // This override replaces Menu's, so without the call the sound switch would lose its fields
    // and its handler.
    Menu::describe(schema);
    FIELDS(hole);
    HANDLERS(GoToSlection, Race, washing, PlazaMaking, rateUs, moreGames);
}

void mainManger::onCreate() {
    start(holeWait());
}

Routine mainManger::holeWait() {
    while (true) {
        // The wait comes first, so the first burst is three seconds after creation.
        co_await seconds(3);
        hole->get<ParticleSystem>().play();
    }
}

void mainManger::GoToSlection() {
    start(waitt());
}

Routine mainManger::waitt() {
    co_await seconds(2);
    world().load("selection");
}

void mainManger::Race() {
    world().load("LevelSelection");
}

void mainManger::washing() {
    world().load("TruckAssembling");
}

void mainManger::PlazaMaking() {
    world().load("Plaza");
}

void mainManger::rateUs() {
    openStorePage(device().applicationId());
}

void mainManger::moreGames() {
    openStorePage("com.quenmor.tarvilo");
}

}  // namespace tt
