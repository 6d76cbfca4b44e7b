/*
 * Tests the bake program from end to end. The fixture writes art, scenes or sounds into a scratch
 * project, runs the program on it through a shell, then reads back the built JSON, sprites and
 * sounds. Files have to be written before bake() is called, and errors() gives the text of the
 * latest run alone, as each run overwrites it. Input that is refused has to fail the run and be
 * named in that text.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "common/files.h"
#include "engine/audio/sound_library.h"
#include "engine/render/sprite.h"
#include "platform/sdl/vorbis_file.h"
#include "support/scratch_folder.h"

namespace tt {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

// The expected numbers below follow from this frame: 100 units of the sheet are 1 in the game, the
// point (100, 100) is the origin, and y turns to point up.
std::string sheet(const std::string& body) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100" data-origin="100 100" data-density="2">)svg" +
           body + "</svg>";
}

// Runs the real program on a project of its own.
class Bake : public testing::Test {
protected:
    // The cache is kept inside the project too, so a run finds only what earlier runs of the same
    // test left there.
    bool bake() {
        const std::string root = "'" + project.path().string() + "'";
        const std::string command = "XDG_CACHE_HOME=" + root + " '" + (buildFolder() / "bake").string() +
                                    "' " + root + " " + root + "/build 2>" + root + "/errors";
        return std::system(command.c_str()) == 0;
    }
    std::string errors() const { return project.read("errors"); }
    json built(const std::string& name) const { return json::parse(project.read("build/" + name)); }
    Sprite sprite(const std::string& name) const {
        return SpriteLibrary(project / "build/content").find(name);
    }

    ScratchFolder project;
};

// Pixels lie row by row from the top, four bytes each: (1, 1) in a picture 10 wide starts at byte
// 44. The result is ints, which a failed match prints as numbers. x and y are not checked against
// the size.
std::vector<int> pixelAt(const Sprite& sprite, int x, int y) {
    const Pixels pixels = sprite.decode();
    const auto pixel = pixels.rgba.begin() + (y * pixels.width + x) * 4;
    return {pixel, pixel + 4};
}

// The body's middle (70, 70) becomes (-0.3, 0.3). The arm is placed by its pivot instead: (100,
// 50) becomes (0, 0.5), measured from the sheet's origin although it has a parent, and its middle
// (175, 15) lies (0.75, 0.35) from that pivot. The hook paints nothing, so it keeps its place but
// gets no sprite.
TEST_F(Bake, cutsEachGroupOutAndKeepsItsPlace) {
    project.write("content/art/toys/crane.svg", sheet(R"svg(
        <g id="body"><rect x="20" y="40" width="100" height="60" fill="#f0523d"/></g>
        <g id="arm" data-pivot="100 50" data-parent="body" data-piece="2" opacity=".5">
          <rect x="100" y="-20" width="150" height="70" fill="#00f"/>
        </g>
        <g id="hook" data-pivot="150 0"/>)svg"));
    ASSERT_TRUE(bake()) << errors();

    EXPECT_EQ(built("generated/art/toys/crane.json"), json::parse(R"({
        "name": "toys/crane", "parts": ["body", "arm", "hook"], "part": {
        "body": {"sprite": "toys/crane/body", "at": [-0.3, 0.3], "size": [1, 0.6], "centre": [0, 0], "data": {}},
        "arm": {"sprite": "toys/crane/arm", "at": [0, 0.5], "size": [1.5, 0.7], "centre": [0.75, 0.35],
                "parent": "body", "data": {"piece": "2"}},
        "hook": {"at": [0.5, 1], "size": [0, 0], "centre": [0, 0], "data": {}}}})"));

    const Sprite body = sprite("toys/crane/body");
    // A clear border one pixel wide surrounds the paint. At density 2 the body's 100 units fill
    // columns 1 to 200, and the last of them lies where the arm overlaps it on the sheet.
    EXPECT_THAT(pixelAt(body, 0, 0), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(pixelAt(body, 1, 1), ElementsAre(0xf0, 0x52, 0x3d, 255));
    EXPECT_THAT(pixelAt(body, 200, 1), ElementsAre(0xf0, 0x52, 0x3d, 255)) << "the arm is not painted on it";

    const Sprite arm = sprite("toys/crane/arm");
    EXPECT_EQ(arm.bounds().min, Vec2(0, 0));
    EXPECT_EQ(arm.bounds().max, Vec2(1.5f, 0.7f));
    EXPECT_THAT(pixelAt(arm, 300, 1), ElementsAre(0, 0, 255, 128)) << "outside the viewBox";
    EXPECT_FALSE(sprite("toys/crane/hook"));
    EXPECT_FALSE(sprite("toys/none/body"));
}

// The rect sticks out 50 units on both sides, yet the tile is cut to the sheet's 200 units, which
// are 2 in the game. The density gives no whole number of pixels for that width, and the size must
// be exact all the same. A clear border, as other sprites have, would show as a seam between
// tiles.
TEST_F(Bake, aTileIsExactlyAsWideAsTheSheetAndSolidToItsEdges) {
    project.write("content/art/road.svg", sheet(R"svg(<g id="tar" data-tiles="x" data-density=".333">
        <rect x="-50" y="30" width="300" height="70" fill="#000"/></g>)svg"));
    ASSERT_TRUE(bake()) << errors();

    const Sprite tar = sprite("road/tar");
    EXPECT_TRUE(tar.tiles());
    EXPECT_FLOAT_EQ(tar.pixelBounds().size().x, 2);
    EXPECT_EQ(pixelAt(tar, 0, 10)[3], 255);
    EXPECT_EQ(pixelAt(tar, tar.width() - 1, 10)[3], 255);
}

TEST_F(Bake, aBadSheetStopsTheBuildAndIsNamed) {
    const std::string dot = R"(<circle r="5"/>)";
    const std::pair<std::string, std::string> cases[] = {
        {"\n<g id='a'>", "line 2"},
        {"<g id='a'>" + dot + "</g><g id='a'>" + dot + "</g>", "\"a\" is used twice"},
        {"<g id='a' data-parent='b'>" + dot + "</g>", "data-parent \"b\""},
        {"<g id='a' data-parent='a'>" + dot + "</g>", "circle"},
        {"<g id='a' data-pivot='1 x'>" + dot + "</g>", "data-pivot"},
        {"<g id='a'><use href='#wheel'/></g>", "\"wheel\""},
        {"<g id='a'><image href='photo.png'/></g>", "another file"},
        {"<g id='a'><circle r='5' fill='none'/></g>", "paints nothing"},
        {"<g id='a'><rect width='3000' height='1'/></g>", "data-density"},
        {"<g id='a'/>", "is empty"},
        {dot, "top-level <circle>"},
    };
    for (const auto& [body, complaint] : cases) {
        // Each case overwrites the same file, so no earlier mistake is left to explain a failure.
        project.write("content/art/bad.svg", sheet(body));
        EXPECT_FALSE(bake()) << body;
        EXPECT_THAT(errors(), AllOf(HasSubstr("content/art/bad.svg: "), HasSubstr(complaint)));
    }
}

TEST_F(Bake, aSceneFollowsWhatItImportsAndGoesWhenItsFileGoes) {
    project.write("content/scenes/yard/scene.jsonnet",
                  "{ name: 'a  \\\" 1.50', size: import 'size.libsonnet' }");
    // The third edit brings back the first value, so a result remembered from the second must not
    // survive. The fourth leaves the scene and the file it imported untouched: a new file alone
    // has to change what the import finds.
    const std::pair<std::string, double> edits[] = {
        {"content/size.libsonnet", 0.1},
        {"content/size.libsonnet", -2.5e-7},
        {"content/size.libsonnet", 0.1},
        {"content/scenes/yard/size.libsonnet", 3},  // the nearer file wins
    };
    for (const auto& [file, size] : edits) {
        project.write(file, json(size).dump());
        ASSERT_TRUE(bake()) << errors();
        EXPECT_EQ(built("content/scenes/yard.json"), json({{"name", "a  \" 1.50"}, {"size", size}}));
    }

    // The fault is in the imported file, but the scene that imports it has to be named.
    project.write("content/scenes/yard/size.libsonnet", "{}.missing");
    EXPECT_FALSE(bake());
    EXPECT_THAT(errors(), AllOf(HasSubstr("content/scenes/yard/scene.jsonnet: "), HasSubstr("missing")));

    fs::remove_all(project / "content/scenes");
    EXPECT_TRUE(bake());
    EXPECT_FALSE(exists(project / "build/content/scenes/yard.json"));
}

class SoundBake : public Bake {
protected:
    // Removing the scratch folder removes this link and not the tools it points to.
    SoundBake() { fs::create_directory_symlink(buildFolder() / "../tools", project / "tools"); }
};

TEST_F(SoundBake, aLoopHasItsLengthAndNoClick) {
    // Cut off plainly, this tone would end a quarter of a wave away from its start.
    project.write("content/audio/yard/hum.recipe", "loop 1\ndrone 0 sine 220.25");
    ASSERT_TRUE(bake()) << errors();

    const SoundLibrary library(project / "build/content/audio");
    const Sound hum = library.find("yard/hum");
    ASSERT_TRUE(hum);
    EXPECT_EQ(hum->seconds, 1);

    VorbisFile file(hum->file);
    const auto samples = file.read(file.length());
    const int peak = *std::max_element(samples.begin(), samples.end());
    // Near silence would pass the next check whatever its ends were like, so the peak is checked
    // first. A plain cut could leave a gap as large as the peak; a tenth of it is allowed.
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(2000), testing::Lt(25000)));
    EXPECT_NEAR(samples.back(), samples.front(), peak / 10);
}

TEST_F(SoundBake, aBadRecipeOrTuneStopsTheBuildAndIsNamed) {
    // One file has nothing but a comment, two have a word that is not known, and the tune's second
    // bar holds three quarter notes where its metre asks for four.
    const std::pair<std::string, std::string> cases[] = {
        {"content/audio/empty.recipe", "# Nothing yet."},
        {"content/audio/verb.recipe", "layer 0 0.1 sine 440\nlayr 0 0.1 sine 220"},
        {"content/audio/effect.recipe", "layer 0 0.1 sine 440 wobble"},
        {"content/audio/bar.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=100\nK:C\nCDEF | CDE | CDEF |\n"},
    };
    // All the files are there for a single run, so it has to go on after the first bad one and
    // name each.
    for (const auto& [file, contents] : cases) project.write(file, contents);
    EXPECT_FALSE(bake());
    for (const auto& [file, contents] : cases) EXPECT_THAT(errors(), HasSubstr(file + ": "));
}

}  // namespace
}  // namespace tt
