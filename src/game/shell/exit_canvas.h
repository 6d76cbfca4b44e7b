#pragma once

#include "game/common/persistent.h"

namespace tt {

// Opens its first child, the exit dialog, on the back key in any scene.
class ExitCanvas : public Persistent<ExitCanvas> {
public:
    void describe(Schema& schema) override;
    void onFrame() override;

    void Exit1();  // quits the game
};

}  // namespace tt
