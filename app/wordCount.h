#pragma once
// The word count: the words, sentences and paragraphs of the text being
// edited (its selection when there is one, else its whole text) and, in the
// manuscript, the paragraphs in the "chapitre" style. Words and sentence
// ends are counted by two regular expressions over the text made ASCII.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class uiCanvas;

namespace globDrel {

// A run of characters other than whitespace, hyphen and straight apostrophe.
extern const char* const kWordPattern;
// A run of non-whitespace ending in ".", "!" or "?", then whitespace.
extern const char* const kSentencePattern;

// The text as ASCII for counting: accented Latin letters lose their accents
// (é→e, ç→c), œ→oe, æ→ae, ß→ss, curly apostrophes→', curly and angle quotes→",
// en and em dashes→-, the ellipsis→..., no-break spaces→space; any other
// character outside ASCII becomes the letter x, so it stays inside its word
// and never ends a sentence.
std::string asciiForCounting(const std::string& utf8);

// The number of successive matches of the pattern in the text, each one
// starting after the one before; -999 after an expression error, whose
// message goes to onError (the figures field) with the system beep.
int32_t calculerUneStatistique(const std::string& text, const std::string& pattern,
                               const std::function<void(const std::string&)>& onError = {});

// What the statistics window shows: a header and four lines (the fourth
// empty outside the manuscript).
struct wordStatistics {
    std::string header;
    std::array<std::string, 4> lines;
    // The four lines joined by line ends (an empty line keeps its place).
    std::string figures() const;
};

// The statistics of the canvas's focused text editor; with none (or an
// editor of another kind) the two texts "wordcount01" and "wordcount02".
wordStatistics calculerLesStatistiques(uiCanvas* canvas,
                                       const std::function<void(const std::string&)>& onError = {});

}  // namespace globDrel
