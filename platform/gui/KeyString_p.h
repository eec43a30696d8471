#pragma once
// Inside platform/ only: a key press as the program knows its keys.
#include <string>

class QKeyEvent;

namespace plat {

// The key's string for the program (see Canvas::KeyDown); empty for a key
// the program does not take.
std::string keyString(const QKeyEvent* k);

}  // namespace plat
