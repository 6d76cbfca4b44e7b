/*
 * Keeps a race's score by the truck's x and ends the race. run loads the coins and the milestones
 * already paid, finds the player and then burns fuel at a steady beat, while onFrame pays
 * milestones and moves the distance display. Started holds onFrame back until the player has been
 * looked up. Reaching levelLength or losing shows a menu and stops the game clock, which Pause
 * also stops and restarts.
 */
#include "game/smalllevels/race/game_manager.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "game/smalllevels/race/progress.h"
#include "game/smalllevels/race/race_car.h"

namespace tt {
namespace {

struct Milestone {
    int record;
    float from, before;  // the stretch in which it is paid
    int coins;

    // The level is part of the key, so each level pays its own milestones: 500 on level 2 gives
    // "c5002".
    std::string key() const {
        return "c" + std::to_string(record) + std::to_string(race::SelectedLevel.get());
    }
    std::string recordText() const { return "Record:" + std::to_string(record); }
};

// The last row opens at 3700, the default levelLength, because the clock stops there and 4000
// would stay out of reach.
constexpr Milestone kMilestoneTable[GameManager::kMilestones] = {
    {500, 500, 1000, 1000},   {1000, 1000, 1500, 2000}, {1500, 1500, 2000, 3000}, {2000, 2000, 2500, 4000},
    {2500, 2500, 3000, 5000}, {3000, 3000, 3500, 6000}, {3500, 3500, 4000, 7000}, {4000, 3700, 4500, 8000},
};

constexpr Vec3 kCounterPop{0, 0.7f, 0};
constexpr float kLastChance = 3;  // seconds between a mishap and the loss

std::string wholePart(float number) {
    return std::to_string(static_cast<int>(number));
}

}  // namespace

void GameManager::describe(Schema& schema) {
    FIELDS(DistanceTXT, CoinTXT, FuelTXT, LastRecord, FuelSlider, DitanceSlider, TotalFuel, FuelTime,
           FuelVal);
    FIELDS(coinSound, coinAwardedBox, awardedText, awardAnimator, youWinMenu, youLostMenu);
    FIELDS(levelLength, winnerAwardedCoins);
}

// A won race stops time again in every frame, so a button alone could not be sure to restart it.
void GameManager::onDestroy() {
    gameClock().scale = 1;
}

Routine GameManager::run() {
    Coins = race::Coins.get();
    CoinTXT->text = std::to_string(Coins);
    co_await endOfFrame();

    player = world().tagged(kPlayerTag);
    Started = true;
    // Marks what earlier races were paid for; the last match leaves the farthest record on show.
    for (int i = 0; i < kMilestones; ++i) {
        reached_[i] = preferences().getInt(kMilestoneTable[i].key()) == race::kYes;
        if (reached_[i]) LastRecord->text = kMilestoneTable[i].recordText();
    }
    for (;;) {
        co_await seconds(FuelTime);
        burnFuel();
    }
}

void GameManager::burnFuel() {
    // With the defaults, 333 sips leave 0.1 of 100 and the 334th goes below zero, after about 57
    // seconds.
    TotalFuel -= FuelVal;
    FuelSlider->setValue(TotalFuel);
    if (TotalFuel >= 0) {
        FuelTXT->text = wholePart(TotalFuel);
    } else {
        fuelFinished = true;
        StartFuelFinish();
    }
}

void GameManager::onFrame() {
    if (!Started) return;
    CoinDistance();
    const float x = player->position().x;
    // Rolling back changes nothing on show: after 120, a truck at 110 still reads 120.
    if (x < DistanceTemp) return;
    DistanceTemp = x;
    DistanceTXT->text = wholePart(x);
    DitanceSlider->setValue(x);
}

void GameManager::CoinDistance() {
    const float x = player->position().x;
    for (int i = 0; i < kMilestones; ++i) {
        // Milestones are paid in order, yet two can fall due in one pass: at 3700 with only the
        // last two rows unpaid, the 3500 row is paid first and that opens the last one.
        const bool isNext = !reached_[i] && (i == 0 || reached_[i - 1]);
        if (isNext && x >= kMilestoneTable[i].from && x < kMilestoneTable[i].before) award(i);
    }
    if (x < levelLength) return;
    win();
    gameClock().scale = 0;
}

void GameManager::award(int milestone) {
    const Milestone& row = kMilestoneTable[milestone];
    AddCoin(row.coins);
    coinAwardedBox->show();
    awardAnimator->setBool("Award", true);
    awardedText->text = std::to_string(row.coins) + " Coins Awarded";
    start(Awardfalse());

    // Kept both here and in the store, so neither the next frame nor a later race on this level
    // pays it again.
    reached_[milestone] = true;
    preferences().setInt(row.key(), race::kYes);
    LastRecord->text = row.recordText();

    // Only the last milestone goes on: it wins the race and brings 8000 + 30000 coins by default.
    if (milestone < kMilestones - 1) return;
    win();
    AddCoin(winnerAwardedCoins);
}

Routine GameManager::Awardfalse() {
    co_await seconds(3);
    awardAnimator->setBool("Award", false);
    co_await seconds(3);
    coinAwardedBox->hide();
}

void GameManager::AddCoin(int value) {
    start(TakeCoins());
    if (coinSound) coinSound->play();
    race::earn(value);
    Coins = race::Coins.get();
    CoinTXT->text = std::to_string(Coins);
}

// The wait is in real time, so that the winner's counter does not stay stretched behind the panel.
Routine GameManager::TakeCoins() {
    Object& counter = CoinTXT->object();
    // Adds and later takes away the same amount, so overlapping calls still end at the old size.
    counter.setLocalScale(counter.localScale() + kCounterPop);
    co_await realSeconds(0.03f);
    counter.setLocalScale(counter.localScale() - kCounterPop);
}

void GameManager::AddFuel(int value) {
    if (coinSound) coinSound->play();
    TotalFuel = static_cast<float>(value);
}

Routine GameManager::Dead() {
    co_await seconds(kLastChance);
    // Looks again after the wait, so a truck whose isDead has been cleared by then is spared.
    if (isDead) lose();
}

Routine GameManager::DeadFuel() {
    co_await seconds(kLastChance);
    if (fuelFinished) lose();
}

void GameManager::win() {
    youWinMenu->show();
    player->get<Body>().isKinematic = true;
}

void GameManager::lose() {
    // A win stands even if a last-chance wait ends after it.
    if (youWinMenu->isShown()) return;
    youLostMenu->show();
    gameClock().scale = 0;
}

void Pause::describe(Schema& schema) {
    FIELDS(PauseMen);
    HANDLERS(Pausing, Resume, Retry, Exit);
}

void Pause::Pausing() {
    gameClock().scale = 0;
    PauseMen->show();
}

void Pause::Resume() {
    gameClock().scale = 1;
    PauseMen->hide();
}

void Pause::Retry() {
    gameClock().scale = 1;
    world().reload();
}

void Pause::Exit() {
    gameClock().scale = 1;
    // Makes MenuManager open on its level page.
    race::home.set(1);
    world().load("LevelSelection");
}

}  // namespace tt
