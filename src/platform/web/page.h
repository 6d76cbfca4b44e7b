#pragma once

#include <emscripten/val.h>

namespace tt {

// The object of web/page.js, through which the game reaches the browser.
inline emscripten::val page() {
    return emscripten::val::global("page");
}

}  // namespace tt
