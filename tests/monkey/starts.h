#pragma once

#include <ostream>
#include <vector>

#include "headless/headless_game.h"

namespace tt {

// A scene, with the keys that choose what it does.
struct Start {
    std::string scene;
    Keys keys;

    std::string name() const;
    friend std::ostream& operator<<(std::ostream& out, const Start& start) { return out << start.name(); }
};

// Every scene, once for each task that it hosts.
std::vector<Start> allStarts();
// Those of them that lead a child to an end: no menus, and no races, which can be lost.
std::vector<Start> levelStarts();

}  // namespace tt
