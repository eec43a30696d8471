#pragma once
// The print and page setup dialogs' texts that the system's translations
// leave in English, in the edition's language: the program gives each of
// them (as the dialog shows it, without its shortcut mark) with its own.
#include <string>
#include <utility>
#include <vector>

namespace plat {

// English text, the edition's text; empty (the English edition): the
// dialogs show their texts as they are.
using PrintDialogTexts = std::vector<std::pair<std::string, std::string>>;
void setPrintDialogTexts(PrintDialogTexts texts);
const PrintDialogTexts& printDialogTexts();

}  // namespace plat
