#pragma once
// The text layer's side of the benchmarks: the measuring surface and the
// made-up stories they lay out. Every story is the same text at every run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/benchRuns.h"
#include "text/layout/textPresenter.h"

namespace benchSupport {

// Binds the text layer's measuring surface to a small picture, once.
void bindMeasuringSurface();

// `paragraphs` paragraphs of `wordsPerParagraph` words drawn from a
// vocabulary of 6,000 made-up words of one to four syllables, common words
// far more often than rare ones, with commas; each ends with a full stop.
std::vector<std::string> vocabularyParagraphs(int paragraphs, int wordsPerParagraph);
// The same paragraphs in one text, separated by CRs.
std::string vocabularyStory(int paragraphs, int wordsPerParagraph);

// The paragraphs in the manuscript's body style (Verdana 12, the first line
// indented), a chapter title ("Chapter N", 20 and bold) before the first
// and then every `chapterEvery` paragraphs. Not laid out yet.
textPresenterRef chapteredStory(const std::vector<std::string>& paragraphs, int chapterEvery);

// `words` made-up words of one to three syllables in paragraphs of
// `wordsPerParagraph` words, each paragraph ending with a full stop and
// separated by a CR. With `hitEvery` above 0, every hitEvery-th word is
// `hitWord` instead.
std::string syllableStory(int words, int wordsPerParagraph, int hitEvery = 0, const std::string& hitWord = {});

// One keystroke in the middle of the text per iteration: a character typed,
// then taken away again at the next one; each edit lays out the touched
// paragraph only.
void typeOneCharacterInTheMiddle(benchmark::State& state, const textPresenterRef& t);

// The story of the find and word-count benchmarks: 100,000 words (a tenth
// in a brief run) in paragraphs of 120, every 20th word the hit word, so
// that it occurs 5,000 times.
inline const int kStoryWords = scaled(100000);
constexpr int kStoryWordsPerParagraph = 120;
constexpr int kStoryHitEvery = 20;
constexpr const char* kStoryHitWord = "Loupiot";
const std::string& storyWithHits();

}  // namespace benchSupport
