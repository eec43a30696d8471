#pragma once
// One section of the linking-words palette: the words of one kind of link
// (place, time, cause, ...) and an example sentence for every word.
#include <memory>
#include <string>
#include <vector>

#include "foundation/bBitmap.h"

class rewoSection;
using rewoSectionRef = std::shared_ptr<rewoSection>;

// Plain data, filled once at start-up by the linking-word tables and only
// read afterwards. choices and choicesExamp always have the same length:
// choicesExamp[i] is the example of choices[i].
class rewoSection {
public:
    std::vector<std::string> choices;       // the words, in palette order
    std::string name;                       // the section's title (not shown)
    bBitmapRef image;                       // the section's picture; none when the library lacks it
    std::vector<std::string> choicesExamp;  // one example sentence per word
    std::string nameExamp;                  // the description line ("When I want to ...")

    static rewoSectionRef make() { return std::make_shared<rewoSection>(); }
};
