#pragma once

#include <string>

#include "headless/headless_game.h"

namespace tt {

// One line of a playthrough, as build/playtest reads it.
struct Command {
    enum class Kind { Nothing, Seed, Start, Down, Move, Up, Back, Wait, Shot, Look };

    Kind kind = Kind::Nothing;
    std::string text;     // the scene to start, or the file of a shot
    Keys keys;            // to start with
    unsigned number = 0;  // the seed, or the frames to wait
    float x = 0, y = 0;

    // A blank line is Nothing. Throws std::runtime_error with what is wrong.
    static Command parse(const std::string& line);
    std::string toLine() const;
};

// Carries out commands with one finger.
class Performer {
public:
    explicit Performer(HeadlessGame& game) : game_(game) {}

    // Look does nothing here: it is for the caller to answer.
    void perform(const Command& command);
    bool isFingerDown() const { return isDown_; }

private:
    void touch(InputEvent::Kind kind, float x, float y);

    HeadlessGame& game_;
    InputEvent finger_;
    bool isDown_ = false;
};

}  // namespace tt
