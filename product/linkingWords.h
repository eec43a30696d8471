#pragma once
// The linking words of the run: the twelve sections of the linking-words
// palette, built once at start-up in the interface language and only read
// afterwards (the palette reads them; nothing writes them).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/bBitmap.h"
#include "product/rewoSection.h"
#include "product/rewoTable.h"

namespace globDrel {

// The twelve sections, index i being zone i of the palette's index. The
// slots exist, empty, from program start.
extern std::array<rewoSectionRef, kRewoSectionCount> rewoPage;

// Builds rewoPage in the interface language: 1 builds the French table, any
// other value the English one. Start-up calls it once, with
// theApplicationLanguage, right after the bitmap library is loaded (the
// pictures come from it) and before the tool registry.
void initRelationWords(int32_t language);
void initRelationWordsEN();
void initRelationWordsFR();

// Both builders work the same way: first twelve new, empty sections go into
// the slots, with one yield after each; then each section in turn gets its
// name, description line, picture (asked once, by name) and its words with
// their examples, without any yield, so nothing can ever see a section half
// filled.

// Where the sections' pictures come from: the bitmap library's lookup by
// name, which start-up sets (kiv::getAppBmp); it answers none for a name the
// library lacks, and the section then has no picture. Not set: no section has
// a picture. Tests replace it.
extern std::function<bBitmapRef(const std::string& name)> linkingWordsPicture;

// The yield after each new section: the platform's yield, which delivers no
// user input. Tests replace it to watch the build.
extern void (*linkingWordsYield)();

}  // namespace globDrel
