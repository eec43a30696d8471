#pragma once
// The interface font, which the menus' text items use by default. The
// product layer sets it at start-up, with its other constants, before any
// window or popup menu is built.
#include <string>

namespace globDrel {
// "Verdana" until the product layer sets it.
extern std::string theFontSystem;
}  // namespace globDrel
