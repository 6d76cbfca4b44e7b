/*
 * Runs the hub's two story pages, the level buttons and the choice of a driver. Opening a page
 * stores it in the story; an activity button then picks an entry from that page's table, whose
 * values are written before its scene loads. A press stores its number and starts a short wait,
 * and the routine reads the number back afterwards. The driver's part works on currentTruck, which
 * is set on creation in the "DriverSelection" scene only.
 */
#include "game/shell/selection.h"

#include <iterator>
#include <optional>

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "game/common/pulse_hint.h"
#include "game/common/story.h"

namespace tt {
namespace {

namespace turn = story::turn;
namespace vehicle = story::vehicle;

constexpr const char* kAssembly = "TruckAssembling";

// Where an activity button joins its page's story, and the keys that the scene there needs.
struct Entry {
    const char* scene;
    // An empty value leaves the stored key as it is, which is not the same as writing 0: `.petrol
    // = 0` does overwrite it.
    std::optional<int> turn = {}, truck = {}, petrol = {};
};

constexpr int kActivities = 6;

// The index is the activity button's number. Buttons 3 and 5 open the same scene, but only 5
// writes a turn.
constexpr Entry kCornEntries[kActivities] = {
    {.scene = kAssembly, .truck = vehicle::kTractor},
    {.scene = "PetrolFilling", .petrol = 0},
    {.scene = "DumpTruck", .truck = vehicle::kTractor},
    {.scene = "tractorWorking"},
    {.scene = "DumpTruck2", .turn = turn::kFetchingWater},
    {.scene = "tractorWorking", .turn = turn::kGrowing},
};

constexpr Entry kAppleEntries[kActivities] = {
    {.scene = kAssembly, .truck = vehicle::kTractor},
    {.scene = "PetrolFilling", .turn = turn::kFirstPetrol, .petrol = 0},
    {.scene = "DumpTruck", .turn = turn::kOrchardMowing, .truck = vehicle::kTractor},
    {.scene = "tractorWorking", .turn = turn::kPlanting},
    {.scene = "DumpTruck2", .turn = turn::kFetchingWater},
    {.scene = "mudWorking3", .turn = turn::kApplePicking},
};

// The index is the level button's number, counted from 0: 0 to 4 open the truck assembly, and 5
// opens "Level6".
constexpr const char* kLevels[] = {kAssembly, kAssembly, kAssembly, kAssembly, kAssembly,
                                   "Level6",  "Level7",  "Level8",  "Level9",  "Level10"};

constexpr Vec3 kOpenPage{0, 45, 0};
constexpr Vec3 kPageAside{1000, 0, 0};
constexpr float kRowTourSeconds = 2;
constexpr float kArrowStep = 0.1f;
constexpr float kArrowSeconds = 0.5f;

// A truck's seats are its children 1 to 6; child 0 is not one, so hiding the seats leaves it
// alone.
constexpr int kFirstSeat = 1;
constexpr int kSeats = 6;
constexpr float kBoardingSeconds = 0.5f;

}  // namespace

void selection::describe(Schema& schema) {
    Menu::describe(schema);
    FIELDS(Scroller, cornObj, appleObj, Scroll1, Scroll2, sb, sb2, driverSound, Trucks, Drivers);
    HANDLERS(CornClick, AppleClick, tweenOnUpdateCallBack1, tweenOnUpdateCallBack2, nextPress, backPress,
             ChangeVal, GoToLevel1, StartRace);
    HANDLERS(GoToMain, GoToMain2, PlazaLevel, washing, LoadNextLevel);
}

void selection::onCreate() {
    Instance = this;
    // The padlocks' unlocks are kept in the same store, so they go too.
    preferences().deleteAll();
    if (inScene("DriverSelection")) CurrentTruk();
}

void selection::CornClick() {
    openPage(story::kCornPage);
    // A scene without the scrollbar still changes page, but gets no tour of the row.
    if (!sb) return;
    // slideCornRow starts from the bar's present value, so it has to stand at 1 for the slide of
    // -1 to end at 0.
    sb->setValue(1);
    Scroller->hide();
    Scroller->show();
    slideCornRow(-1, kRowTourSeconds);
}

void selection::AppleClick() {
    openPage(story::kApplePage);
    if (!sb2) return;
    sb2->setValue(1);
    tween::value(object(), 1, 0, kRowTourSeconds, [this](float value) { tweenOnUpdateCallBack2(value); });
}

// Sets both pages at once, so that one is open and the other away. The corn button leaves towards
// x = -1000 and the apple button towards x = 1000, so they part to opposite sides.
void selection::openPage(int page) {
    const bool corn = page == story::kCornPage;
    story::Turn2.set(page);
    cornObj->get<HeartBeatAnimationEffect>().disable();
    appleObj->get<HeartBeatAnimationEffect>().disable();
    tween::moveTo(cornObj, corn ? kOpenPage : -kPageAside, 1);
    tween::moveTo(appleObj, corn ? kPageAside : kOpenPage, 1);
    Scroll1->setShown(corn);
    Scroll2->setShown(!corn);
}

void selection::nextPress() {
    if (sb->value() > 0) slideCornRow(-kArrowStep, kArrowSeconds);
}

void selection::backPress() {
    if (sb->value() < 1) slideCornRow(kArrowStep, kArrowSeconds);
}

void selection::slideCornRow(float by, float time) {
    tween::value(object(), sb->value(), sb->value() + by, time,
                 [this](float value) { tweenOnUpdateCallBack1(value); });
}

void selection::ChangeVal(Vec2 scrolled) {
    // From 0.74 on the bar jumps back to 0.36. There is no such jump at the low end.
    if (scrolled.x >= 0.74f) sb->setValue(0.36f);
}

// Keeps the number of the control selected last and shakes it. False means that it carries no
// number, and then nothing has changed.
bool selection::takePressedNumber() {
    const Ref<Object> button = input().selected();
    const auto number = button->number();
    if (!number) return false;
    VehicleSelected = *number;
    tween::shakePosition(button, Vec3(0, 0.2f, 0) * kPixelsPerUnit, 0.3f);
    return true;
}

void selection::GoToLevel1() {
    // The number is taken first, so outside the hub scene the button still shakes and
    // VehicleSelected changes, but nothing is stored or loaded.
    if (!takePressedNumber() || !inScene("selection")) return;
    story::activityNumber.set(VehicleSelected);
    start(LoadingWait());
}

Routine selection::LoadingWait() {
    co_await seconds(1);
    // Of two presses within the second, both routines find the later number here.
    const int activity = story::activityNumber.get();
    if (activity < 0 || activity >= kActivities) co_return;

    // Button 2 on the apple page sets the turn to orchard mowing and the truck to the tractor,
    // then opens "DumpTruck". On the corn page it leaves the turn alone.
    const Entry& entry = (story::onApplePage() ? kAppleEntries : kCornEntries)[activity];
    if (entry.turn) story::Turn.set(*entry.turn);
    if (entry.truck) story::TruckNumber.set(*entry.truck);
    if (entry.petrol) story::PetrolNumber.set(*entry.petrol);
    world().load(entry.scene);
}

void selection::StartRace() {
    if (!takePressedNumber()) return;
    story::LevelNumber.set(VehicleSelected);
    start(LoadingWait3());
}

Routine selection::LoadingWait3() {
    co_await seconds(0.4f);
    const int level = story::LevelNumber.get();
    // With ten entries, 9 opens "Level10" and 10 opens nothing.
    if (level >= 0 && level < std::ssize(kLevels)) world().load(kLevels[level]);
}

void selection::GoToMain() {
    world().load("selection");
}

void selection::GoToMain2() {
    world().load("main");
}

void selection::PlazaLevel() {
    world().load(kAssembly);
}

void selection::washing() {
    world().load(kAssembly);
}

void selection::LoadNextLevel(const std::string& scene) {
    world().load(scene);
}

void selection::CurrentTruk() {
    for (Ref<Object> truck : Trucks) truck->hide();
    currentTruck = Trucks.stored(story::TruckNumber.get());
    currentTruck->show();
    // Has to follow the choice of currentTruck, whose seats it hides.
    emptySeats();
}

void selection::emptySeats() {
    for (int seat = 0; seat < kSeats; ++seat) currentTruck->child(kFirstSeat + seat)->hide();
}

void selection::SelectDriver(Ref<Object> driver) {
    const auto number = driver->number();
    // Further picks are refused until SetDriver clears isD, so two drivers are never on the way
    // together.
    if (isD || !number) return;
    const Ref<Object> seat = currentTruck->child(kFirstSeat + *number);
    isD = true;
    story::DriverNumber.set(*number);
    driverSound->play();

    // Brings back the driver that SetDriver hid after the last pick, and stops tweens still
    // running, before the new one sets off.
    for (Ref<Object> each : Drivers) {
        each->show();
        tween::stop(each);
        tween::moveTo(each, Vec3(0), 0.3f);
    }
    emptySeats();
    tween::moveTo(driver, seat->position(), kBoardingSeconds, {.space = Space::World});
    start(SetDriver(driver, seat));
}

// Waits as long as the glide lasts, then swaps the moving driver for the seat's own child and
// allows the next pick.
Routine selection::SetDriver(Ref<Object> driver, Ref<Object> seat) {
    co_await seconds(kBoardingSeconds);
    seat->show();
    driver->hide();
    isD = false;
}

}  // namespace tt
