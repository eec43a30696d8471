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
// The edition's text for an English one (the English itself without one).
std::string printDialogText(const std::string& english);

// What the print dialog says after the printer's Properties were confirmed
// on another page than the story's (the program gives its edition's words
// for it with the dialog's texts).
inline constexpr const char* kPropertiesPageRefused =
    "The paper, orientation and margins come from Page Setup: the change made in the printer's Properties is not "
    "kept. Change them with Page Setup.";

}  // namespace plat
