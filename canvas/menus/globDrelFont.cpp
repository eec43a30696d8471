/*
 * Defines the one global string that the header declares extern.
 */
#include "canvas/menus/globDrelFont.h"

namespace globDrel {
std::string theFontSystem = "Verdana";
}  // namespace globDrel
