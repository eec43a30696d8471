/*
 * Texts and language come from three replaceable hooks, each tested when it is needed, so an unset
 * hook falls back to the key itself or to language 0 and callers need no test of their own.
 */
#include "store/textHook.h"

namespace fileUtils {

std::function<std::string(const std::string& key)> textHook;
std::function<std::string(const std::string& key, int language)> textInLanguageHook;
std::function<int()> languageHook;

std::string MU(const std::string& key) { return textHook ? textHook(key) : key; }

std::string MU(const std::string& key, int language) {
    return textInLanguageHook ? textInLanguageHook(key, language) : MU(key);
}

int applicationLanguage() { return languageHook ? languageHook() : 0; }

std::string quotedName(const std::string& name) {
    if (applicationLanguage() == 1) return "\xC2\xAB\xC2\xA0" + name + "\xC2\xA0\xC2\xBB";
    return "\xE2\x80\x9C" + name + "\xE2\x80\x9D";
}

}  // namespace fileUtils
