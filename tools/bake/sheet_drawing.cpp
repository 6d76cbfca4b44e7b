/*
 * Reads an SVG sheet and throws with a reason if a check fails. The SheetDrawing constructor
 * parses the text, checks ids and references over the whole document, takes the viewBox and
 * origin, and turns each painted top-level group into a Part. Parents are checked once all the
 * parts are known. Last, the root is rewritten so that it can stand inside another svg element.
 */
#include "bake/sheet_drawing.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace tt {
namespace {

using Node = pugi::xml_node;

constexpr double kDefaultDensity = 1.5;
const std::set<std::string> kKnownData = {"data-pivot", "data-parent", "data-density", "data-tiles"};
const std::set<std::string> kUnpainted = {"defs",           "style",          "title",  "desc",
                                          "clipPath",       "mask",           "filter", "pattern",
                                          "linearGradient", "radialGradient", "symbol"};

[[noreturn]] void reject(const std::string& reason) {
    throw std::runtime_error(reason);
}

std::string describe(Node node) {
    const std::string id = node.attribute("id").value();
    return "<" + std::string(node.name()) + (id.empty() ? "" : " id=\"" + id + "\"") + ">";
}

// Reads exactly `count` numbers parted by spaces or commas: "0,0 300 200" gives four. A missing
// attribute reads as no numbers, and is refused like any wrong count.
std::vector<double> numbers(Node node, const char* attribute, std::size_t count) {
    std::string text = node.attribute(attribute).value();
    std::replace(text.begin(), text.end(), ',', ' ');
    // The added space makes a stray sign at the end fail before the stream's end: in "1 2 -" eof
    // is then not reached, and the test below refuses it.
    std::istringstream words(text + " ");
    std::vector<double> found;
    for (double number; words >> number;) found.push_back(number);
    if (found.size() != count || !words.eof()) {
        reject(describe(node) + " needs " + std::to_string(count) + " number(s) in " + attribute);
    }
    return found;
}

std::optional<Spot> spot(Node node, const char* attribute) {
    if (!node.attribute(attribute)) return std::nullopt;
    const auto xy = numbers(node, attribute, 2);
    return Spot{xy[0], xy[1]};
}

// A group's own data-density wins over the root's, which wins over kDefaultDensity.
double density(Node node, double inherited) {
    const double value = node.attribute("data-density") ? numbers(node, "data-density", 1)[0] : inherited;
    if (value <= 0) reject(describe(node) + " needs a data-density above 0");
    return value;
}

// The id that an attribute refers to, as href="#id" or as url(#id).
std::optional<std::string> reference(pugi::xml_attribute attribute) {
    const std::string value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href")) {
        // Covers xlink:href too. The value may be a whole embedded image, so the message quotes no
        // more than 60 characters.
        if (!value.starts_with('#')) reject("refers to another file, " + value.substr(0, 60));
        return value.substr(1);
    }
    const std::size_t url = value.find("url(#");
    if (url == std::string::npos) return std::nullopt;
    const std::size_t id = value.find('#', url) + 1;
    return value.substr(id, value.find(')', id) - id);
}

// The painter would pass over these faults in silence.
void checkElements(const pugi::xml_document& document) {
    std::set<std::string> ids, references;
    for (const pugi::xpath_node& found : document.select_nodes("//*")) {
        const Node node = found.node();
        if (node.name() == std::string("text")) reject("<text> depends on the machine's fonts; draw it");
        const std::string id = node.attribute("id").value();
        if (!id.empty() && !ids.insert(id).second) reject("the id \"" + id + "\" is used twice");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (const auto target = reference(attribute)) references.insert(*target);
        }
    }
    // Looked up only after the walk, because an element may refer to an id further down.
    for (const std::string& id : references) {
        if (!ids.contains(id)) reject("nothing has the id \"" + id + "\" that is referred to");
    }
}

Part readPart(Node group, double sheetDensity) {
    // In pugixml, empty() on an attribute means that it is absent, so data-tiles="" counts as
    // given and is refused below. A group without child elements is a mark.
    Part part{.id = group.attribute("id").value(),
              .parent = group.attribute("data-parent").value(),
              .pivot = spot(group, "data-pivot"),
              .density = density(group, sheetDensity),
              .tiles = !group.attribute("data-tiles").empty(),
              .isMark = !group.select_node("*")};
    if (group.name() != std::string("g") || part.id.empty() ||
        part.id.find_first_of("/ ") != std::string::npos) {
        reject("the top-level " + describe(group) + " is not a <g> with a plain id");
    }
    // With nothing painted, the pivot is all that gives a mark its place.
    if (part.isMark && !part.pivot) reject(describe(group) + " is empty and has no data-pivot");
    if (part.tiles && group.attribute("data-tiles").value() != std::string("x")) {
        reject(describe(group) + " can only have data-tiles=\"x\"");
    }
    for (const pugi::xml_attribute attribute : group.attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with("data-") && !kKnownData.contains(name)) {
            // Cuts off "data-" and no more: data-swing-speed is kept as swing-speed.
            part.data[name.substr(name.find('-') + 1)] = attribute.value();
        }
    }
    return part;
}

void checkParents(const std::vector<Part>& parts) {
    std::map<std::string, std::string> parentOf;
    for (const Part& part : parts) parentOf[part.id] = part.parent;
    for (const Part& part : parts) {
        std::size_t depth = 0;
        for (std::string above = part.parent; !above.empty(); above = parentOf[above]) {
            if (!parentOf.contains(above))
                reject("the data-parent \"" + above + "\" is no part of the sheet");
            // With n parts, a sound chain has at most n - 1 steps. If a and b name each other, the
            // third step is over 2 and ends the loop.
            if (++depth > parts.size()) reject("the parents of \"" + part.id + "\" run in a circle");
        }
    }
}

// Puts the root at its own viewBox's corner and size, so that coordinates inside and outside
// agree: with viewBox "10 20 300 200" the point 10,20 stays at 10,20. Visible overflow keeps what
// lies past the viewBox from being clipped.
std::string nest(Node root, const Area& viewBox) {
    const auto replace = [&](const char* name, auto value) {
        root.remove_attribute(name);
        root.append_attribute(name) = value;
    };
    replace("x", viewBox.x);
    replace("y", viewBox.y);
    replace("width", viewBox.width);
    replace("height", viewBox.height);
    replace("overflow", "visible");
    std::ostringstream text;
    root.print(text, "", pugi::format_raw);
    return text.str();
}

}  // namespace

SheetDrawing::SheetDrawing(const std::string& source) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(source.c_str()); !parsed) {
        const auto end = source.begin() + std::min<std::ptrdiff_t>(parsed.offset, source.size());
        reject("line " + std::to_string(1 + std::count(source.begin(), end, '\n')) + ": " +
               parsed.description());
    }
    const Node root = document.child("svg");
    if (!root) reject("the root is not <svg>");
    // checkParents files the parts by id and so relies on the ids being unique, which this
    // ensures.
    checkElements(document);

    const auto box = numbers(root, "viewBox", 4);
    viewBox = {box[0], box[1], box[2], box[3]};
    if (viewBox.width <= 0 || viewBox.height <= 0) reject("the viewBox is empty");
    origin = spot(root, "data-origin").value_or(viewBox.middle());

    for (const Node child : root.children()) {
        // Text between elements is passed over, and so are definitions. Any other element has to
        // be a group, or readPart refuses it.
        if (child.type() != pugi::node_element || kUnpainted.contains(child.name())) continue;
        parts.push_back(readPart(child, density(root, kDefaultDensity)));
    }
    if (parts.empty()) reject("there is no top-level group");
    checkParents(parts);
    nestedSvg = nest(root, viewBox);
}

}  // namespace tt
