#pragma once
// Font names used by the program resolve through one table to families that
// are installed, so that measurements never depend on fontconfig's guesses.
#include <string>
#include <vector>

namespace plat {

// The installed family that draws a font name: "Verdana", "System" and the
// other sans-serif names give "DejaVu Sans"; "Times", "Georgia" and the other
// serif names give "DejaVu Serif"; monospaced names give "DejaVu Sans Mono";
// an installed family gives itself; anything else gives "DejaVu Sans".
std::string resolveFontFamily(const std::string& name);
// True when the name is drawn by a family of its own kind: an installed family
// or one of the names of the table above.
bool isFontAvailable(const std::string& name);
// Installed families as a person reads them: each family once, without the
// foundry the system adds to tell twin families apart ("C059", not
// "C059 [UKWN]"), sorted regardless of letter case.
std::vector<std::string> installedFontFamilies();
// The same cleaning of a list of system family names.
std::vector<std::string> familiesAsShown(const std::vector<std::string>& systemNames);

}  // namespace plat
