/*
 * Plays the garage by touch: washing, finding faults with the scanner, and mending them. The key
 * "Turn" decides which of these a visit holds. After a scan each fault is tapped, the job that
 * opens is recognised from the scene, and a table leads from its name to its steps. A mended job
 * has to close its bench before the next fault can be tapped. Most steps keep a tool pressed until
 * the scene itself shows that the work is done.
 */
#include "walkthroughs/garage.h"

#include <algorithm>
#include <map>

#include "engine/physics/collider.h"
#include "game/common/draggable.h"

namespace tt {
namespace {

// Waited before the first picture of a wash and of a job.
constexpr float kIrisSeconds = 1.4f;

Condition locked(const Place& tool) {
    // The tool is looked up once and kept, so the condition goes on speaking of the same object
    // after it is hidden. It has to exist at this point, as the result is used at once.
    const Ref<Object> object = *tool.best();
    return {[object] { return !object->isActive() || object->get<Draggable>().isStop; },
            "the tool is put away"};
}

// Rubs until the game takes the tool away, with a picture on the way.
void workWith(Player& player, const Place& tool, const Place& over, const std::string& step,
              float early = 0.7f) {
    player.press(tool);
    // The condition is made before the rubbing, while the tool is still in use. The press above
    // lasts through both scrubs; the first only leads up to the picture.
    const Condition done = locked(tool);
    player.scrub(over, early);
    player.shot(step);
    player.scrubUntil(over, done);
    player.release();
}

// Holds the tool on each of two patches until it has faded.
void clearPatches(Player& player, const Place& tool, const std::string& patches, const std::string& step) {
    player.press(tool);
    for (const char* patch : {"/#0", "/#1"}) {
        const Place place = Place(patches + patch).pinned();
        player.moveTo(place);
        player.wait(2.5f);
        // One side is made a string because comparing two bare character pointers would compare
        // addresses and not text.
        if (patch == std::string("/#0")) player.shot(step);
        player.waitUntil(gone(place));
    }
    player.release();
}

// The steps of one job; its paths start at the job's root.
class Job {
public:
    Job(Player& player, const std::string& name) : player_(player), name_(name) {}

    void wires() {
        for (const std::string colour : {"red", "yellow", "blue"}) {
            player_.drag(at("wires/" + colour + "/#0"), at("wires/" + colour + "/socket"));
        }
        shot("joined");
        // The empty path stands for the job's root, so the wrench is held until the whole job has
        // gone.
        turnNuts("lid/nuts", gone(at("")));
    }

    void oil() {
        for (const std::string colour : {"red", "yellow", "blue"}) {
            player_.drag(at("cans/" + colour), at("flasks/" + colour));
            if (colour == "yellow") shot("two flasks");
        }
    }

    void battery() {
        // This job can open with or without parts to clear away, so it looks first. The tyre and
        // the silencer go straight to clearing.
        if (player_.isShown(at("clearing"))) {
            clearIntoBin();
            blowDust();
        }
        player_.drag(at("cells/red"), at("bays/red"));
        shot("one cell");
        player_.drag(at("cells/blue"), at("bays/blue"));
    }

    void steering() {
        // The same nuts are turned twice. The first time ends when the inside shows, the second
        // when the job goes away.
        turnNuts("nuts", shown(at("inside")));
        fit("inside/gears", "inside/slots", {"gear_yellow", "gear_blue", "gear_pink"});
        brush("scrubbing/brush", "inside/masks");
        turnNuts("nuts", gone(at("")));
    }

    void engine() {
        brush("brush", "soot");
        turnNuts("cover", shown(at("tray")));
        fit("tray", "slots", {"piston_yellow", "piston_green", "piston_blue"});
        player_.tap(at("lidd"));
        workWith(player_, at("waterTooll"), at("waterCol"), name_ + " water", 1.8f);
        turnNuts("cover", gone(at("")));
    }

    void track() {
        for (int link = 0; link < 8; ++link) player_.drag(at("links/link" + std::to_string(link)), at("bin"));
        player_.waitUntil(pressable(at("fitting/switch22")));
        shot("switch");
        // The switch has to be held until the belt appears, because there is nothing to drag
        // before that.
        player_.holdUntil(at("fitting/switch22"), shown(at("fitting/belt")));
        player_.wait(0.6f);
        shot("new belt");
        player_.drag(at("fitting/beltRest/belt"), at("fitting/belt"));
        player_.wait(1.1f);
        shot("pin");
        player_.drag(at("fitting/pinRest/pin"), at("fitting/pin"));
    }

    void tyre() {
        clearIntoBin();
        blowDust();
        workWith(player_, at("spray"), "DummyCollider", name_ + " suds", 2.5f);
        workWith(player_, at("patchTool"), at("0"), name_ + " patch");
        pump("stand/");
    }

    void air() { pump(""); }

    void dents() {
        if (player_.isShown(at("clearing"))) {
            clearIntoBin();
            blowDust();
        }
        for (int dent = 0; dent < 4; ++dent) {
            // The next dent is searched for anew each time. The wait after the drag lets the
            // mallet finish, as a dent is passed over only once its collider is off.
            player_.drag(at("dentMachine"), nextDent());
            player_.wait(1.8f);
            if (dent == 1) shot("mallet");
        }
        brush("brush", "masks");
    }

    void silencer() {
        clearIntoBin();
        blowDust();
        brush("brush", "masks");
    }

    void bucket() {
        blowDust();
        player_.drag(at("teeth/first/tooth"), at("teeth/gaps/#1"));
        player_.wait(0.6f);
        shot("teeth");
        player_.drag(at("teeth/second/tooth"), at("teeth/gaps/#0"));
        // The nut is done when the brush can be pressed, which is what the next step needs.
        turnNuts("nut", pressable(at("brush")));
        brush("brush", "masks");
    }

    void rustyPanel() {
        // The brushing is written out here because it ends with the whole job going away, not with
        // the brush being put away.
        player_.press(at("brush"));
        player_.scrub(at("masks"), 0.7f);
        shot("brush");
        player_.scrubUntil(at("masks"), gone(at("")));
        player_.release();
    }

    // For the job "oil", "cans/red" becomes "jobs/oil/job/cans/red", and an empty path becomes
    // "jobs/oil/job" without a slash at the end.
    Place at(const std::string& path) const {
        return "jobs/" + name_ + "/job" + (path.empty() ? "" : "/" + path);
    }
    void shot(const std::string& step) { player_.shot(name_ + " " + step); }

private:
    Place nextDent() const {
        const auto dents = at("dents/*").matches();
        // The first star gives the pointer found and the second its object, from which the place
        // is made. At least one dent must still have its collider on.
        return **std::find_if(dents.begin(), dents.end(),
                              [](Object* dent) { return dent->get<Collider>().isEnabled(); });
    }

    void clearIntoBin() {
        // Four trips are the limit, but the loop ends sooner if no loose part is left, since one
        // trip can bring two parts to the bin.
        for (int part = 0; part < 4 && player_.isShown(at("clearing/loose/*")); ++part) {
            player_.press(at("clearing/plucker"));
            player_.moveTo(at("clearing/loose/*"));
            if (part == 2) shot("pliers");
            player_.moveTo(at("clearing/bin"));
            player_.release();
            player_.wait(1.6f);
            // On their way back the pliers may have taken another.
            if (player_.isShown(at("clearing/plucker/held")))
                player_.drag(at("clearing/plucker"), at("clearing/bin"));
        }
    }

    void blowDust() {
        // The path is spelled out because an index is added to it as text, while at() gives a
        // finished place.
        clearPatches(player_, at("TyreBrush22"), "jobs/" + name_ + "/job/TyreDust (1)", name_ + " blower");
    }

    void brush(const std::string& tool, const std::string& over) {
        workWith(player_, at(tool), at(over), name_ + " brush");
    }

    void fit(const std::string& tray, const std::string& slots, const std::vector<std::string>& parts) {
        for (const std::string& part : parts) {
            player_.drag(at(tray + "/" + part), at(slots + "/" + part));
            if (part == parts.front()) shot("parts");
        }
    }

    void turnNuts(const std::string& nuts, const Condition& done) {
        // "nut" is a single nut with the wrench right below it. Any other name is a group whose
        // wrench sits on its first nut, and its picture is taken later, after 6 seconds instead of
        // 2.
        player_.press(nuts == "nut" ? at("nut/wrench") : at(nuts + "/nut0/wrench"));
        player_.wait(nuts == "nut" ? 2 : 6);
        shot("wrench");
        player_.waitUntil(done);
        player_.release();
    }

    void pump(const std::string& stand) {
        // The stand is a prefix that brings its own slash: "stand/" leads to "stand/pump", and an
        // empty one to "pump" at the job's root.
        player_.press(at(stand + "pump/button/AirFillWorking"));
        player_.wait(3);
        shot("pump");
        player_.waitUntil(shown(at(stand + "full")));
        player_.release();
        player_.wait(0.5f);
        shot("full");
    }

    // Only borrowed, so a job must not outlive its player; playJob makes one for a single run.
    Player& player_;
    const std::string name_;
};

// The names are also those of the groups under "jobs", which is how an open job is recognised.
// "bed" and "steel" share the same steps.
const std::map<std::string, void (Job::*)()> kJobs = {
    {"wires", &Job::wires},       {"oil", &Job::oil},       {"battery", &Job::battery},
    {"steering", &Job::steering}, {"engine", &Job::engine}, {"track", &Job::track},
    {"tyre", &Job::tyre},         {"air", &Job::air},       {"dents", &Job::dents},
    {"silencer", &Job::silencer}, {"bucket", &Job::bucket}, {"bed", &Job::rustyPanel},
    {"steel", &Job::rustyPanel},
};

void playJob(Player& player, const std::string& name) {
    Job job(player, name);
    player.wait(kIrisSeconds);
    job.shot("opens");
    (job.*kJobs.at(name))();
}

std::string openJob(const Player& player) {
    for (const auto& job : kJobs) {
        if (player.isShown("jobs/" + job.first + "/job")) return job.first;
    }
    // No entry has this name, so playing it throws at the table lookup, after a picture of the
    // scene.
    return "no job";
}

// Of the vehicle in the bay.
Place circle(int number) {
    return Place("scanneParent/circle" + std::to_string(number)).pinned();
}

}  // namespace

void washUpToPolish(Player& player, Rinse rinse) {
    player.wait(kIrisSeconds);
    player.shot("dirty");
    // Each tool must be put away by the game before the next is taken up. The polish ends this
    // part, and the towel is left to the caller.
    workWith(player, "blor", "ToolGrid/leaves", "leaves", 0.3f);
    workWith(player, "Sponge", "work/foam", "sponge");
    // Both ways remove the same foam: the blower is rubbed over it, while the roller's button is
    // held until it is gone.
    if (rinse == Rinse::Blower) {
        workWith(player, "blor", "work/foam", "rinse", 0.3f);
    } else {
        player.press("RollerButton");
        player.wait(7);
        player.shot("roller");
        player.waitUntil(gone("work/foam"));
        player.release();
    }
    clearPatches(player, "TyreBrush", "work/TyreDust", "tyre brush");
    workWith(player, "rack/sprayShelf/spray", "DummyCollider", "spray", 2.5f);
}

void dryWithTowel(Player& player) {
    workWith(player, "Towel", "work/water", "towel", 0.3f);
    player.wait(0.5f);
    player.shot("clean");
}

void mend(Player& player, const std::string& job) {
    playJob(player, job);
    player.waitUntil(shown("jobs/" + job + "/mended"));
    player.wait(1.6f);
    player.shot(job + " mended");
    // The mended part shows while the bench is still open. Waiting for the bench to go makes the
    // bay ready for the next tap.
    player.waitUntil(gone("Bench"));
    player.wait(0.5f);
    player.shot("back in the bay");
}

void scan(Player& player, int first, int second) {
    player.wait(1);
    player.shot("something sputters");
    player.press("Scanner");
    player.moveTo({player.pointOf("Scanner").x, 60});
    for (const int number : {first, second}) {
        const Place fault = circle(number);
        // By way of the ceiling, so as to find no other fault first.
        player.moveTo({player.pointOf(fault).x, 60});
        // The scanner stays overhead until the fault's collider is on, and only then comes down to
        // it.
        player.waitUntil([&] { return player.get<BoxCollider>(fault).isEnabled(); });
        player.moveTo(fault);
        if (number == first) player.shot("x-ray");
        // It goes straight up again, so that the way across to the second fault is made at the
        // height of 60.
        player.moveTo({player.pointOf(fault).x, 60});
    }
    player.release();
    player.wait(1.5f);
    player.shot("faults");
}

void scanAndMend(Player& player, int first, int second) {
    scan(player, first, second);
    for (const int number : {first, second}) {
        player.tap(circle(number));
        // The numbers say only where the faults are; which job belongs to one is read from the
        // scene after the tap.
        mend(player, openJob(player));
    }
}

void playGarage(Player& player) {
    const int turn = player.key("Turn");
    // Turn 12 is the air pump alone and ends there. Turns 10 and 22 mend two faults and then go on
    // to the wash, which is all that other turns have.
    if (turn == 12) return playJob(player, "air");
    if (turn == 10 || turn == 22) {
        scanAndMend(player);
        player.tap("bay/done");
    }
    washUpToPolish(player);
    dryWithTowel(player);
}

}  // namespace tt
