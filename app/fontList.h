#pragma once
// The installed fonts, read once at start-up, and the lookup of a wanted
// font among them.
#include <string>
#include <vector>

namespace globApp {

// The installed font families in the platform's order; empty until
// initFontAndSizeMenus.
extern std::vector<std::string> textFontChoices;

// Appends the installed families to textFontChoices (start-up, once).
void initFontAndSizeMenus();

// The first font of the list whose name contains the wanted name (letter
// case ignored), as the list writes it; else the wanted name itself when the
// platform's font table draws it ("Verdana", "Times New Roman" on every
// machine); else the fallback.
std::string checkIfFontAvailable(const std::string& wanted, const std::string& fallback);

// The list the product constants choose their fonts from: the installed
// families, then the names the product asks for that the font table draws
// although no family of theirs is installed.
std::vector<std::string> productFontChoices();

}  // namespace globApp
