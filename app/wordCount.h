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

// A word, counted as a teacher counts one: a run of letters and digits,
// hyphens joining its parts ("dit-il", "arc-en-ciel", "peut-être" are one
// word each, as the dictionary holds them), an apostrophe inside it keeping
// it whole ("aujourd'hui", "quelqu'un", "don't") except after an elided
// French word, which is a word of its own ("l'ami", "qu'il", "jusqu'à" are
// two: the article, pronoun or conjunction is read and written as one).
// A number is one word ("3.5", "2,75"). Marks standing alone ("!", "?", ":", ";", "«", "»", "-") are no words.
extern const char* const kWordPattern;
// A sentence end: the last letter or digit of the sentence, its closing
// quotes or brackets, the marks ".", "!", "?" or "..." (a space before them,
// as French is typed, keeps them in their sentence), the quotes and brackets
// that close after them, then white space and a next sentence that does not
// begin with a small letter ("« Super ! » dit-il" goes on), or the text's end.
extern const char* const kSentencePattern;

// The text as ASCII for counting: accented Latin letters lose their accents
// (é→e, ç→c), œ→oe, æ→ae, ß→ss, curly apostrophes→', curly and angle quotes→",
// en and em dashes→-, the ellipsis→..., no-break spaces→space; the other
// punctuation, arrows, symbols and pictures become "#", so they stand alone
// as marks; any other character outside ASCII becomes the letter x, so it
// stays inside its word and never ends a sentence.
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
