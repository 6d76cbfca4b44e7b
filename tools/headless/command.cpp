/*
 * Turns lines of text into commands and back, and carries commands out on a game. One table of
 * verbs serves both directions, so a line that toLine() writes is spelled as parse() expects it.
 * Parsing is strict: an unknown word, a missing argument or something left over throws, with the
 * usage where the verb is known. The performer also remembers the finger between commands, because
 * lifting it names no place.
 */
#include "headless/command.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <vector>

namespace tt {
namespace {

using Kind = Command::Kind;

enum class Arguments { None, Number, Point, SceneAndKeys, File };

struct Verb {
    Kind kind;
    std::string_view word;
    Arguments arguments;
    const char* usage;
};

// A new verb needs a row here and a case in Performer::perform(). Kind::Nothing has no row, so it
// is written as an empty line.
constexpr Verb kVerbs[] = {
    {Kind::Seed, "seed", Arguments::Number, "seed N"},
    {Kind::Start, "start", Arguments::SceneAndKeys, "start SCENE [KEY=INT ...]"},
    {Kind::Down, "down", Arguments::Point, "down X Y"},
    {Kind::Move, "move", Arguments::Point, "move X Y"},
    {Kind::Up, "up", Arguments::None, "up"},
    {Kind::Back, "back", Arguments::None, "back"},
    {Kind::Wait, "wait", Arguments::Number, "wait N"},
    {Kind::Shot, "shot", Arguments::File, "shot FILE"},
    {Kind::Look, "look", Arguments::None, "look"},
};

// Returns a pointer into the table, which stays valid, or null if nothing matches.
template <class Matches>
const Verb* findVerb(Matches matches) {
    const Verb* verb = std::find_if(std::begin(kVerbs), std::end(kVerbs), matches);
    return verb == std::end(kVerbs) ? nullptr : verb;
}

bool readKeys(std::istream& words, Keys& keys) {
    for (std::string word; words >> word;) {
        // The last equals sign divides the word, so a=b=3 sets the key a=b to 3. A word that
        // starts with its only sign has no key and is refused.
        const std::size_t equals = word.rfind('=');
        if (equals == 0 || equals == std::string::npos) return false;
        std::istringstream value(word.substr(equals + 1));
        // The number must reach the end of the word: 3x would read as 3 and leave the x, so it is
        // refused.
        if (!(value >> keys[word.substr(0, equals)]) || !value.eof()) return false;
    }
    return true;
}

bool readArguments(std::istream& words, Arguments arguments, Command& command) {
    switch (arguments) {
        case Arguments::None: return true;
        // Reading an unsigned number accepts a minus sign and wraps the value around, so -1 would
        // become a huge count. It is refused beforehand.
        case Arguments::Number: return (words >> std::ws).peek() != '-' && words >> command.number;
        case Arguments::Point: return static_cast<bool>(words >> command.x >> command.y);
        case Arguments::SceneAndKeys: return words >> command.text && readKeys(words, command.keys);
        // Takes the rest of the line, so a file's name may hold spaces.
        case Arguments::File: return static_cast<bool>(std::getline(words >> std::ws, command.text));
    }
    return false;
}

}  // namespace

Command Command::parse(const std::string& line) {
    // Also drops the carriage return of a Windows line. For a blank line nothing is found, npos +
    // 1 wraps to 0, and the empty rest gives Kind::Nothing.
    const std::string trimmed = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    std::istringstream words(trimmed);
    std::string word;
    if (!(words >> word)) return {};

    const Verb* verb = findVerb([&](const Verb& verb) { return verb.word == word; });
    if (!verb) throw std::runtime_error("unknown command: " + trimmed);
    Command command{verb->kind};
    // Reading one more word must fail, or "up 3" would pass as "up".
    if (!readArguments(words, verb->arguments, command) || words >> word) {
        throw std::runtime_error("expected " + std::string(verb->usage) + ", not: " + trimmed);
    }
    return command;
}

std::string Command::toLine() const {
    const Verb* verb = findVerb([&](const Verb& verb) { return verb.kind == kind; });
    if (!verb) return {};

    std::ostringstream line;
    // Enough digits for a float to be read back as exactly the same value.
    line.precision(std::numeric_limits<float>::max_digits10);
    line << verb->word;
    if (verb->arguments == Arguments::Number) line << ' ' << number;
    if (verb->arguments == Arguments::Point) line << ' ' << x << ' ' << y;
    if (!text.empty()) line << ' ' << text;
    for (const auto& [key, value] : keys) line << ' ' << key << '=' << value;
    return line.str();
}

void Performer::perform(const Command& command) {
    switch (command.kind) {
        case Kind::Seed: return game_.seed(command.number);
        // A finger held in the old scene does not count as down in the new one.
        case Kind::Start: isDown_ = false; return game_.start(command.text, command.keys);
        case Kind::Down: return touch(InputEvent::Kind::FingerDown, command.x, command.y);
        case Kind::Move: return touch(InputEvent::Kind::FingerMove, command.x, command.y);
        // Lifts the finger where it was last put or moved.
        case Kind::Up: return touch(InputEvent::Kind::FingerUp, finger_.x, finger_.y);
        case Kind::Back: return game_.send({InputEvent::Kind::Back});
        case Kind::Wait: return game_.step(command.number);
        case Kind::Shot: return game_.savePicture(command.text);
        case Kind::Look:
        case Kind::Nothing: return;
    }
}

void Performer::touch(InputEvent::Kind kind, float x, float y) {
    finger_ = {.kind = kind, .x = x, .y = y};
    game_.send(finger_);
    // Moving leaves the state alone, so a move without a touch before it does not count as down.
    if (kind != InputEvent::Kind::FingerMove) isDown_ = kind == InputEvent::Kind::FingerDown;
}

}  // namespace tt
