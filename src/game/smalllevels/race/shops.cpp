/*
 * Runs the shops that take coins: lists in which levels and trucks are opened and chosen, and a
 * panel that sells upgrades for the chosen truck. List entries report themselves while near the
 * middle, and the shop's buttons act on the id reported last. A purchase goes through race::pay
 * first, and only its success changes a key, the coin counter and the listeners of `bought`. The
 * truck list stores SelectedCar, from which the upgrade panel takes its id.
 */
#include "game/smalllevels/race/shops.h"

#include "engine/input/input.h"

namespace tt {
namespace {

constexpr float kNearTheMiddle = 100;  // stage pixels

void showCoins(Text& counter) {
    counter.text = std::to_string(race::Coins.get());
}

}  // namespace

void EntryShop::describe(Schema& schema) {
    FIELDS(CoinsTXT, priceList, levelTexts, locks, shop, nextMenu, currentMenu, bought);
    HANDLERS(Buy, Select);
}

void EntryShop::onEnable() {
    showCoins(*CoinsTXT);
    for (int i = 0; i < locks.size(); ++i) {
        if (open_.has(i)) locks[i]->hide();
    }
}

void EntryShop::Buy(int num) {
    if (open_.has(id)) {
        // The two lists differ here: levels store the middle entry, trucks the number that the
        // button passed.
        selected_.set(choiceOnBuy(num));
        nextMenu->show();
        currentMenu->hide();
    } else if (race::pay(priceList[num])) {
        open_.grant(num);
        locks[num]->hide();
        showCoins(*CoinsTXT);
        bought.raise();
    } else {
        shop->show();
    }
}

void EntryShop::Select() {
    if (!open_.has(id)) return;
    selected_.set(id);
    nextMenu->show();
}

void LevelSelect::describe(Schema& schema) {
    EntryShop::describe(schema);
    HANDLERS(SetLevelID);
}

void LevelSelect::onEnable() {
    // Comes before the base method, which hides the locks of open entries; the other way round,
    // lock 0 would stay until the next time.
    race::Level.grant(0);
    EntryShop::onEnable();
    for (int i = 0; i < locks.size(); ++i) levelTexts[i]->text = std::to_string(priceList[i]);
}

void CarSelect::describe(Schema& schema) {
    EntryShop::describe(schema);
    HANDLERS(SetCarID);
}

void CurrentSelected::describe(Schema& schema) {
    FIELDS(id, centerPoint, carSelect, levelSelect);
}

void CurrentSelected::onFrame() {
    // An entry 100 pixels away or more reports nothing, so between two entries the shop keeps the
    // last id.
    if (glm::distance(stagePointOf(object()), stagePointOf(*centerPoint)) >= kNearTheMiddle) return;
    if (carSelect) carSelect->id = id;
    if (levelSelect) levelSelect->id = id;
}

void Upgrade::describe(Schema& schema) {
    FIELDS(enginePrice, fuelPrice, suspensionPrice, speedPrice, CoinsTXT);
    FIELDS(TorqueTXT, SuspensionTXT, FuelTXT, SpeedTXT);
    FIELDS(priceTorqueTXT, priceSuspensionTXT, priceFuelTXT, priceSpeedTXT);
    FIELDS(engineBar, suspensionBar, fuelBar, speedBar, pictures);
    FIELDS(Shop, Buy, Caution, audioSource, ControllAsist, bought);
    HANDLERS(EngineUpgrade, SuspensionUpgrade, FuelUpgrade, SpeedUpgrade, StartGame, SetControll);
}

void Upgrade::LoadUpgrade() {
    id = pictures.storedIndex(race::SelectedCar.get());
    for (int i = 0; i < pictures.size(); ++i) pictures[i]->setShown(i == id);
    for (const Kind& kind : {engine(), suspension(), fuel(), speed()}) label(kind, "Level: ");
    showCoins(*CoinsTXT);
}

int Upgrade::levelOf(const Kind& kind) const {
    const int level = kind.level.get(id);
    // A level equal to the number of prices means all is bought. It is valid but no index into the
    // list, so it skips storedIndex: five prices allow levels 0 to 5.
    return level == kind.prices.size() ? level : kind.prices.storedIndex(level);
}

void Upgrade::label(const Kind& kind, const std::string& heading) {
    const int level = levelOf(kind), most = kind.prices.size();
    kind.levelText->text = heading + std::to_string(level) + " / " + std::to_string(most);
    kind.priceText->text = level < most ? std::to_string(kind.prices[level]) + " $" : "Completed";
    // At level 2 of 5 the bar stands at 0.4. Dividing whole numbers would leave it at 0 until the
    // last level.
    kind.bar->setValue(static_cast<float>(level) / static_cast<float>(most));
}

void Upgrade::purchase(const Kind& kind) {
    const int level = levelOf(kind);
    // Stops before any payment, since at the top level there is no prices[level] to read.
    if (level >= kind.prices.size()) return;
    if (!race::pay(kind.prices[level])) {
        Shop->show();
        return sound(Caution);
    }
    sound(Buy);
    kind.level.set(id, level + 1);
    showCoins(*CoinsTXT);
    label(kind, "Level : ");
    bought.raise();
}

void Upgrade::sound(const Sound& clip) {
    audioSource->clip = clip;
    audioSource->play();
}

void Upgrade::StartGame() {
    preferences().setInt("AllScoreTemp", race::Coins.get());
    object().hide();
}

Routine Upgrade::ControllAsistanceSave() {
    // The toggle is read when the frame is over, as in SettingsMenu::saveToggle.
    co_await endOfFrame();
    preferences().setInt("Assistance", ControllAsist->isOn() ? race::kYes : 0);
}

}  // namespace tt
