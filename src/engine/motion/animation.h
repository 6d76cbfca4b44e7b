#pragma once

#include "engine/motion/clip.h"

namespace tt {

// Plays one clip at a time. Disabling it holds the clip where it is; hiding its object stops the clip.
class Animation : public Behaviour {
public:
    Clip clip;                // the one that `play` plays
    Clips clips;              // more, for `playClip`
    bool playOnShow = false;  // whenever it is shown or enabled with nothing under way
    float speed = 1;

    void describe(Schema& schema) override;

    void play() { playhead_.play(clip); }  // from the beginning
    void playClip(const std::string& name);
    void stop() { playhead_.stop(); }
    bool isPlaying() const { return playhead_.isPlaying(); }

    void onAnimate() override;

private:
    void onEnable() override;
    void onDisable() override;

    Playhead playhead_;
};

// A state machine of clips, steered by named flags. Disabling it holds it where it is; hiding its object
// sends it back to its first state.
class Animator : public Behaviour {
public:
    struct Transition {
        std::string from;  // empty for any state but `to`
        std::string to;
        std::map<std::string, bool, std::less<>> when;  // flags that must be so
        bool atEnd = false;                             // only once the clip has played through

        void describe(Schema& schema) { FIELDS(from, to, when, atEnd); }
    };

    Clips states;
    std::string initial;                  // may be left out: no state until a transition or `play`
    std::vector<Transition> transitions;  // the first that holds is taken
    float speed = 1;

    void describe(Schema& schema) override;

    void play(const std::string& state);  // from its beginning
    void setBool(const std::string& flag, bool value) { flags_[flag] = value; }
    bool getBool(std::string_view flag) const;
    const std::string& state() const { return state_; }
    float time() const { return playhead_.time(); }

    void onAnimate() override;

private:
    void onDisable() override;
    bool holds(const Transition& transition) const;

    std::map<std::string, bool, std::less<>> flags_;
    std::string state_;
    Playhead playhead_;
};

}  // namespace tt
