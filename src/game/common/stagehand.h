#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/binding.h"

namespace tt {

// Controllers only show and hide a step's own objects. This dresses the rest of the stage to match.
class Stagehand : public Behaviour {
public:
    // Acts as the scene opens, before anything is drawn, if this is the visit that it describes.
    struct Visit {
        std::map<std::string, int, std::less<>> keys;  // what the store holds
        std::string from;                              // if given, the scene that led here
        Binding<> actions;

        void describe(Schema& schema) { FIELDS(keys, from, actions); }
        bool isThisOne() const;
    };

    // Acts whenever all its objects have come into view, or have all left it.
    struct Cue {
        Objects shown, gone;  // only what was once showing counts as gone
        float delay = 0;
        Binding<> actions;

        bool armed = false;
        void describe(Schema& schema) { FIELDS(shown, gone, delay, actions); }
    };

    std::vector<Visit> visits;
    std::vector<Cue> cues;

    void describe(Schema& schema) override { FIELDS(visits, cues); }
    void onAfterFrame() override;

private:
    void onCreate() override;
    Routine actLater(const Cue* cue);
};

}  // namespace tt
