/*
 * Looks up the program's texts by key and language. Start-up fills the table from a data file, or
 * def adds rows, and MU then reads it. A lookup never fails: a key that is missing from the table
 * is stored in a separate set and returned as its own text, so callers always get a usable
 * reference.
 */
#include "product/globDrelTexts.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/trace.h"
#include "platform/io/FolderItem.h"
#include "product/TextTableFile.h"

namespace globDrel {

TextTable dictTranslator;
int32_t theApplicationLanguage = 0;
std::string theApplicationName;

namespace {

struct ViewHash {
    using is_transparent = void;
    // The transparent hash and comparison let find take a string_view directly, without building a
    // string for each lookup.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Keys asked for that the table does not hold, each kept once so that MU can
// hand back a reference to "the key itself" that outlives the argument.
// Never part of the table.
std::unordered_set<std::string, ViewHash, std::equal_to<>>& missingKeys() {
    static std::unordered_set<std::string, ViewHash, std::equal_to<>> keys;
    return keys;
}

const std::string& keyItself(std::string_view key) {
    auto& keys = missingKeys();
    auto it = keys.find(key);
    if (it == keys.end()) it = keys.emplace(key).first;
    // References to elements of an unordered_set survive rehashing, so texts handed out earlier
    // stay valid as more keys are added.
    return *it;
}

}  // namespace

bool initGlobDrelTranslationDictionary(std::string* whyNot) {
    dictTranslator.clear();
    plat::FolderItem file = plat::FolderItem::applicationFolder().Child(kTextTableFileName);
    std::string error;
    if (!loadTextTable(dictTranslator, file, error)) {
        trace::put("initGlobDrelTranslationDictionary: " + error);
        if (whyNot) *whyNot = error;
        return false;
    }
    return true;
}

void def(std::string_view key, std::string_view english, std::string_view french) {
    dictTranslator.def(key, english, french);
}

const std::string& MU(std::string_view key) { return MU(key, theApplicationLanguage); }

const std::string& MU(std::string_view key, int32_t language) {
    // Clamped so that an odd index still reads a real column: -1 gives 0 and 5 gives 1.
    language = std::max<int32_t>(0, std::min(language, TextTable::kLastLanguage));
    if (const std::string* text = dictTranslator.find(key, language)) return *text;
    return keyItself(key);
}

const std::string& theSoftwarePrintSignature() { return MU("printSign"); }

std::string getTagDictionary(std::string_view text, int32_t language) {
    const std::string* key = dictTranslator.keyOfText(text, language);
    // The key is copied out, so the result does not depend on the table afterwards.
    return key ? *key : std::string();
}

bool isDictionaryExist(int32_t language) { return language >= 0 && language <= TextTable::kLastLanguage; }

}  // namespace globDrel
