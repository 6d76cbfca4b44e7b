// Plays the game with no window: commands on standard input, JSON on standard output. See ARCHITECTURE.md.

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "headless/command.h"

namespace tt {
namespace {

using Json = nlohmann::ordered_json;

// Writes one JSON value per line, flushed at once so a program at the other end of a pipe need not
// wait. Invalid UTF-8 is replaced, where the default handler would throw.
void print(const Json& value) {
    std::cout << value.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

Json look(HeadlessGame& game) {
    game.engine();  // throws if nothing has been started
    Json targets = Json::array();
    for (const auto& [object, rect] : input().targets()) {
        // Corner and size are rounded apart: x from 10.4 to 30.8 gives corner 10 and width 20, not
        // a right edge of 31.
        const glm::ivec2 corner = glm::round(rect.min), size = glm::round(rect.size());
        targets.push_back({{"path", object->path()},
                           {"tag", object->tag()},
                           {"rect", {corner.x, corner.y, size.x, size.y}}});
    }
    return {{"look", world().sceneName()}, {"keys", preferences().intKeys()}, {"targets", targets}};
}

bool play(std::istream& lines) {
    bool allWell = true;
    HeadlessGame game;
    game.onSceneLoad = [&](const std::string& scene) {
        print({{"frame", game.frame()}, {"scene", scene}, {"keys", preferences().intKeys()}});
    };
    // restart hands this to each new world, so it must be set before the first command.
    game.onError = [&](const std::string& problem) {
        print({{"error", problem}});
        allWell = false;
    };

    Performer performer(game);
    for (std::string line; std::getline(lines, line);) {
        // Caught per line, so a bad command is reported and the next one still runs, though the
        // final result is false.
        try {
            const Command command = Command::parse(line);
            performer.perform(command);
            if (command.kind == Command::Kind::Look) print(look(game));
        } catch (const std::exception& error) {
            game.onError(error.what());
        }
    }
    // Stopped before the result is read, so an error reported while the engine is torn down still
    // counts.
    game.stop();
    return allWell;
}

}  // namespace
}  // namespace tt

int main(int argc, char**) {
    if (argc > 1) {
        std::cerr << "usage: playtest < COMMANDS, one a line:\n"
                     "  seed N | start SCENE [KEY=INT ...] | down X Y | move X Y | up | back | wait N | "
                     "shot FILE | look\n";
        return EXIT_FAILURE;
    }
    return tt::play(std::cin) ? EXIT_SUCCESS : EXIT_FAILURE;
}
