// content/art/NAME.svg becomes NAME.sheet, the sprites, and NAME.json, where they sit for scenes to import.

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/bakery.h"
#include "bake/sheet_painter.h"
#include "engine/render/sheet_file.h"

namespace tt {
namespace {

using Json = nlohmann::json;

// Rounds to four decimals, so 1.23456 units is written as 1.2346 and the noise of floating point
// stays out of the JSON.
double units(double px) {
    return std::round(px / kPixelsPerUnit * 1e4) / 1e4 + 0.0;  // adding 0 turns -0 into 0
}

// The y difference is taken the other way round because drawings count y downwards and scenes
// upwards: a point one unit right of and one unit below `from` gives [1, -1].
Json offset(Spot from, Spot to) {
    return {units(to.x - from.x), units(from.y - to.y)};
}

// "at" runs from the drawing's origin to the pivot and "centre" from the pivot to the middle of
// the bounds, so moving a pivot changes both and their sum stays put.
Json describe(const SheetDrawing& drawing, const Part& part, Spot pivot, const Area& bounds) {
    Json entry = {{"at", offset(drawing.origin, pivot)},
                  {"size", {units(bounds.width), units(bounds.height)}},
                  {"centre", offset(pivot, bounds.middle())},
                  {"data", part.data}};
    if (!part.parent.empty()) entry["parent"] = part.parent;
    return entry;
}

// The pivot goes from the drawing's pixels to the picture's: with the corner at 10, the pivot at
// 30 and a density of 2 it lies at (30 - 10) * 2 = 40. The corner includes the margin, as the PNG
// does. Scaling pixelsPerUnit by the same density keeps the sprite's size in units.
BakedSprite toSprite(const Part& part, Spot pivot, const Picture& picture) {
    return {.id = part.id,
            .width = picture.width,
            .height = picture.height,
            .pivotX = float((pivot.x - picture.corner.x) * picture.density),
            .pivotY = float((pivot.y - picture.corner.y) * picture.density),
            .pixelsPerUnit = float(picture.density * kPixelsPerUnit),
            .tiles = part.tiles,
            .png = packPicture(picture)};
}

// One line of JSON, followed by the contents of the .sheet file.
std::string bakeSheet(const std::string& name, const std::string& source) {
    const SheetDrawing drawing(source);
    const SheetPainter painter(drawing);
    Json layout = {{"name", name}};
    std::ostringstream sprites;
    for (const Part& part : drawing.parts) {
        // The array keeps the drawing's order, which the object below loses because this kind of
        // JSON object sorts its keys.
        layout["parts"].push_back(part.id);
        Json& entry = layout["part"][part.id];
        // A mark has no picture, so it gets a place in the layout but no sprite. Its pivot must be
        // set, while other parts fall back on the middle of what is painted.
        if (part.isMark) {
            entry = describe(drawing, part, *part.pivot, {part.pivot->x, part.pivot->y});
            continue;
        }
        const Picture picture = painter.paint(part);
        const Spot pivot = part.pivot.value_or(picture.painted.middle());
        entry = describe(drawing, part, pivot, picture.painted);
        entry["sprite"] = name + "/" + part.id;
        sprites << toSprite(part, pivot, picture);
    }
    // dump() without an indent writes no line breaks and escapes those within strings, so the
    // first one in the result marks where the binary sprites begin.
    return layout.dump() + "\n" + sprites.str();
}

}  // namespace

void bakeSheets(Bakery& bakery) {
    const fs::path art = bakery.source / "art";
    // The header that defines the file format is part of the version, so that editing it bakes the
    // sheets anew.
    const std::string version =
        bakery.version("sheet") + tryReadFile(bakery.project / "src/engine/render/sheet_file.h").value_or("");

    bakery.forEach(filesUnder(art, ".svg"), [&](const fs::path& file) {
        const std::string name = nameUnder(art, file);
        const std::string source = readFile(file);
        const std::string baked =
            bakery.cache.remember(version + name + source, [&] { return bakeSheet(name, source); });

        const std::size_t layoutSize = baked.find('\n') + 1;
        bakery.write(bakery.generated / "art" / (name + ".json"), baked.substr(0, layoutSize));
        bakery.write(bakery.shipped / "art" / (name + ".sheet"), baked.substr(layoutSize));
    });
}

}  // namespace tt
