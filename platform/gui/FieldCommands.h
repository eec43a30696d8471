#pragma once
// The menu items that act on a native one-line field (the find window's)
// while it has the keyboard in the window whose menu bar is used: picked
// there, Undo, Redo, Cut, Copy, Paste, Clear and Select All act on that
// field, and the menus are enabled for it, instead of reaching the story
// behind the window. The application names its items once, at start-up.
#include <string>

namespace plat {

enum class FieldCommand { Undo, Redo, Cut, Copy, Paste, Clear, SelectAll };

// The item of that name (every item of the name) is that field command.
void setFieldCommandItem(const std::string& itemName, FieldCommand command);
// Forgets every one (tests).
void clearFieldCommandItems();

}  // namespace plat
