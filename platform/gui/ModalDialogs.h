#pragma once
// Whether a modal dialog of the program (a box, a file, page setup or print
// dialog) is up: the program's windows behind it hear no key meanwhile, and
// the handler that opened it runs until it closes.
namespace plat {

bool modalDialogIsUp();
// How many modal dialogs came up since the start: a press after one begins a
// new click, never the second of a double click with a press made before it.
unsigned long modalDialogsShown();

}  // namespace plat
