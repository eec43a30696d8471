#pragma once
// The text-table share of the module globDrel: every visible text of the
// program is looked up here by key, in the language of the run.
#include <cstdint>
#include <string>
#include <string_view>

#include "product/TextTable.h"

namespace globDrel {

// Name of the text table's data file, read from beside the application.
inline constexpr const char* kTextTableFileName = "textTable.tsv";

// The table: both languages, rows in the order of definition. Filled once at
// start-up, read-only afterwards.
extern TextTable dictTranslator;

// The language of the run: 0 English, 1 French. 0 until the shell's start-up
// sets it, once, from the edition flag (0 gives 0, anything else 1).
extern int32_t theApplicationLanguage;

// MU("appName"), kept by the shell's start-up once the language is set.
extern std::string theApplicationName;

// Builds the table: forgets every row, then reads the data file from the
// application's folder. Answers false, with the reason in *whyNot when given,
// when the file is missing or damaged; the table is then empty and every
// lookup gives its key back.
bool initGlobDrelTranslationDictionary(std::string* whyNot = nullptr);

// Defines one row: the English and the French text of the key. A key already
// present gets both texts replaced.
void def(std::string_view key, std::string_view english, std::string_view french);

// The text of the key in the current language, exactly as stored; the key
// itself, as passed, when the table has no such key (the empty key gives the
// empty text). Makes no heap allocation for a key of the table, nor for a
// missing key asked before. The text stays valid for the rest of the run
// (until the table is built again).
const std::string& MU(std::string_view key);
// The same in a chosen language, the index clamped to 0 (English) .. 1 (French).
const std::string& MU(std::string_view key, int32_t language);

// MU("printSign"): the product signature in the footer of printed pages.
const std::string& theSoftwarePrintSignature();

// The reverse lookup: the key of the first row, in the order of definition,
// whose text in the language equals the text without regard to case; the
// empty text when none does or the language has no dictionary.
std::string getTagDictionary(std::string_view text, int32_t language);

// True when the table has a dictionary for the language index (0 or 1).
bool isDictionaryExist(int32_t language);

}  // namespace globDrel
