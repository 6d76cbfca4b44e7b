#pragma once

#include <cstdint>
#include <memory>

#include "bake/sheet_drawing.h"

typedef struct _RsvgHandle RsvgHandle;

namespace tt {

// One part in pixels, trimmed to what is painted and then given its margin.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // alpha not premultiplied
    double density = 1;
    Spot corner;   // where in the drawing the top left pixel begins
    Area painted;  // without the margin
};

class SheetPainter {
public:
    explicit SheetPainter(const SheetDrawing& drawing);
    Picture paint(const Part& part) const;

private:
    using Document = std::shared_ptr<RsvgHandle>;

    Document openView(const Area& view) const;
    Area roughBounds(const Part& part) const;

    const SheetDrawing& drawing_;
    Document whole_;
};

// With a palette where that does not show, which is nearly always.
std::string packPicture(const Picture& picture);

}  // namespace tt
