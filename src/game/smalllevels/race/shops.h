#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "game/smalllevels/race/progress.h"

namespace tt {

// A list whose entries are opened with coins.
class EntryShop : public Component {
public:
    int id = 0;  // the entry in the middle of the list
    Ref<Text> CoinsTXT;
    List<int> priceList;
    List<Ref<Text>> levelTexts;  // price labels
    Objects locks;
    Ref<Object> shop;  // shown when the coins are short
    Ref<Object> nextMenu, currentMenu;
    Binding<> bought;

    void describe(Schema& schema) override;

    // Moves on if the middle entry is open; otherwise tries to buy entry `num`.
    void Buy(int num);
    void Select();

protected:
    EntryShop(race::Keys open, story::Key selected) : open_(open), selected_(selected) {}

    void onEnable() override;
    virtual int choiceOnBuy(int num) const = 0;

private:
    race::Keys open_;
    story::Key selected_;
};

class LevelSelect : public EntryShop {
public:
    LevelSelect() : EntryShop(race::Level, race::SelectedLevel) {}

    void describe(Schema& schema) override;
    void SetLevelID(int num) { id = num; }

private:
    void onEnable() override;
    int choiceOnBuy(int) const override { return id; }
};

class CarSelect : public EntryShop {
public:
    CarSelect() : EntryShop(race::Car, race::SelectedCar) {}

    void describe(Schema& schema) override;
    void SetCarID(int num) { id = num; }

private:
    int choiceOnBuy(int num) const override { return num; }
};

// On each entry of a shop's list: tells the shop while it is in the middle.
class CurrentSelected : public Behaviour {
public:
    int id = 0;
    Ref<Object> centerPoint;
    Ref<CarSelect> carSelect;
    Ref<LevelSelect> levelSelect;

    void describe(Schema& schema) override;
    void onFrame() override;
};

// Sells four kinds of upgrade for the selected truck.
class Upgrade : public Behaviour {
public:
    List<int> enginePrice, fuelPrice, suspensionPrice, speedPrice;  // of the next level, by the present one
    int id = 0;
    Ref<Text> CoinsTXT;
    Ref<Text> TorqueTXT, SuspensionTXT, FuelTXT, SpeedTXT;
    Ref<Text> priceTorqueTXT, priceSuspensionTXT, priceFuelTXT, priceSpeedTXT;
    Ref<Slider> engineBar, suspensionBar, fuelBar, speedBar;  // the levels, for those who cannot read
    Objects pictures;                                         // of each truck
    Ref<Object> Shop;                                         // shown when the coins are short
    Sound Buy, Caution;
    Ref<AudioSource> audioSource;
    Ref<Toggle> ControllAsist;
    Binding<> bought;

    void describe(Schema& schema) override;

    void LoadUpgrade();
    void EngineUpgrade() { purchase(engine()); }
    void SuspensionUpgrade() { purchase(suspension()); }
    void FuelUpgrade() { purchase(fuel()); }
    void SpeedUpgrade() { purchase(speed()); }
    void StartGame();
    void SetControll() { start(ControllAsistanceSave()); }

private:
    struct Kind {
        race::Keys level;
        const List<int>& prices;
        Ref<Text> levelText, priceText;
        Ref<Slider> bar;
    };

    Kind engine() const { return {race::Engine, enginePrice, TorqueTXT, priceTorqueTXT, engineBar}; }
    Kind suspension() const {
        return {race::Suspension, suspensionPrice, SuspensionTXT, priceSuspensionTXT, suspensionBar};
    }
    Kind fuel() const { return {race::Fuel, fuelPrice, FuelTXT, priceFuelTXT, fuelBar}; }
    Kind speed() const { return {race::Speed, speedPrice, SpeedTXT, priceSpeedTXT, speedBar}; }

    // Each time, since the child may come back with another truck.
    void onEnable() override { LoadUpgrade(); }
    int levelOf(const Kind& kind) const;
    void label(const Kind& kind, const std::string& heading);
    void purchase(const Kind& kind);
    void sound(const Sound& clip);
    Routine ControllAsistanceSave();
};

}  // namespace tt
