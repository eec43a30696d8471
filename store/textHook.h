#pragma once
// The texts and the language of the application as store/ sees them. The
// product layer sets the hooks at start-up; until then a key stands for its
// own text and the language is 0 (English).
#include <functional>
#include <string>

namespace fileUtils {

extern std::function<std::string(const std::string& key)> textHook;
// The text of a key in a chosen language (0 English, any other French).
extern std::function<std::string(const std::string& key, int language)> textInLanguageHook;
extern std::function<int()> languageHook;
std::string MU(const std::string& key);
// The text in that language; without its hook, MU(key).
std::string MU(const std::string& key, int language);
int applicationLanguage();
// A name as a box shows it, in the edition's quotation marks: « Conte » in
// French (no-break spaces inside), “Story” in English.
std::string quotedName(const std::string& name);

}  // namespace fileUtils
