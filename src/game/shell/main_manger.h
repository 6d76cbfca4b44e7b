#pragma once

#include "game/shell/menu.h"

namespace tt {

// The title screen.
class mainManger : public Menu {
public:
    Ref<Object> hole;  // an effect that plays every few seconds

    void describe(Schema& schema) override;

    void GoToSlection();  // the play button
    void Race();
    void washing();  // opens the truck assembly
    void PlazaMaking();
    void rateUs();
    void moreGames();

private:
    void onCreate() override;
    Routine holeWait();
    Routine waitt();
};

}  // namespace tt
