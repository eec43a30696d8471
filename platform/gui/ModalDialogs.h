#pragma once
// Whether a modal dialog of the program (a box, a file, page setup or print
// dialog) is up: the program's windows behind it hear no key meanwhile, and
// the handler that opened it runs until it closes.
namespace plat {

bool modalDialogIsUp();

}  // namespace plat
