/*
 * Keeps one start-up list of font families and finds fonts in it by case-folded substring, so part
 * of a name is enough. Until initFontAndSizeMenus runs, the list is empty and lookups rest on the
 * platform's check alone.
 */
#include "app/fontList.h"

#include "platform/gfx/Fonts.h"
#include "platform/base/Strings.h"

namespace globApp {

std::vector<std::string> textFontChoices;

void initFontAndSizeMenus() {
    for (std::string& family : plat::installedFontFamilies()) textFontChoices.push_back(std::move(family));
}

namespace {
// The result points into the list, so it is valid only until that list changes.
const std::string* firstContaining(const std::vector<std::string>& list, const std::string& wanted) {
    const std::string w = plat::CaseFold(wanted);
    for (const std::string& font : list)
        if (plat::CaseFold(font).find(w) != std::string::npos) return &font;
    return nullptr;
}
}  // namespace

std::string checkIfFontAvailable(const std::string& wanted, const std::string& fallback) {
    if (const std::string* found = firstContaining(textFontChoices, wanted)) return *found;
    if (!wanted.empty() && plat::isFontAvailable(wanted)) return wanted;
    return fallback;
}

std::vector<std::string> productFontChoices() {
    std::vector<std::string> list = textFontChoices;
    // A longer family name such as "Verdana Pro" already counts as Verdana, which is then not
    // added.
    for (const char* name : {"Verdana", "Times New Roman"})
        if (!firstContaining(list, name) && plat::isFontAvailable(name)) list.push_back(name);
    return list;
}

}  // namespace globApp
