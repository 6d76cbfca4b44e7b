#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tt {

// Both in px of the drawing, y down.
struct Spot {
    double x = 0, y = 0;
};
struct Area {
    double x = 0, y = 0, width = 0, height = 0;
    Spot middle() const { return {x + width / 2, y + height / 2}; }
};

// A top-level group of a sheet.
struct Part {
    std::string id;
    std::string parent;
    std::optional<Spot> pivot;  // in the sheet's own coordinates, whatever transform the group has
    double density = 0;
    bool tiles = false;
    bool isMark = false;
    std::map<std::string, std::string> data;  // the data-* attributes that mean nothing to the bake
};

// An SVG sheet, read and found sound.
struct SheetDrawing {
    explicit SheetDrawing(const std::string& source);  // throws with what is wrong

    Area viewBox;
    Spot origin;
    std::vector<Part> parts;  // in paint order
    std::string nestedSvg;    // the drawing as an unclipped <svg> element, one px to the user unit
};

}  // namespace tt
