/*
 * Makes the benchmarks' stories and the surface their text is measured on. Each story comes from a
 * fixed seed, and its words depend on the exact sequence of draws, so adding, dropping or
 * reordering a draw changes the text and the figures taken on it.
 */
#include "bench/support/benchText.h"

#include <cstdint>

#include "foundation/bGraphics.h"
#include "platform/gfx/Picture.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"
#include "text/model/textUtils.h"

namespace benchSupport {

namespace {

// The stories' random numbers: one linear congruential sequence per story.
class Draws {
public:
    explicit Draws(uint32_t seed) : seed_(seed) {}
    uint32_t next() {
        seed_ = seed_ * 1103515245u + 12345u;
        // The multiplication wraps modulo 2^32, which leaves the low bits with very short cycles.
        // Dropping eight of them keeps small remainders such as % 4 from repeating every few
        // draws.
        return seed_ >> 8;
    }

private:
    uint32_t seed_;
};

}  // namespace

void bindMeasuringSurface() {
    // Static, so the picture lives as long as the surface drawing on it; it also marks the binding
    // as done.
    static plat::PictureRef measuring;
    if (measuring) return;
    measuring = plat::Picture::NewPicture(8, 8, 32);
    textUtils::PRIVbGraphics = bGraphics::make();
    textUtils::PRIVbGraphics->use(measuring, nullptr);
}

std::vector<std::string> vocabularyParagraphs(int paragraphs, int wordsPerParagraph) {
    static const char* syllables[] = {"ka", "lo", "mer", "tin", "sa", "vel", "dor", "ri", "an", "pe",
                                      "gus", "ho", "wen", "ta", "bri", "ol", "ne", "stum", "fa", "che"};
    Draws draws(12345);
    std::vector<std::string> vocabulary;
    for (int i = 0; i < 6000; ++i) {
        std::string w;
        const int n = 1 + int(draws.next() % 4);
        for (int k = 0; k < n; ++k) w += syllables[draws.next() % 20];
        vocabulary.push_back(w);
    }
    std::vector<std::string> out;
    for (int p = 0; p < paragraphs; ++p) {
        std::string s;
        for (int w = 0; w < wordsPerParagraph; ++w) {
            const double u = double(draws.next() % 1000000) / 1e6;
            if (w) s += (draws.next() % 12 == 0) ? ", " : " ";
            // Cubing u crowds the picks towards the front: u = 0.5 gives index 750, so half the
            // draws fall on the first 750 entries. The largest u, 0.999999, gives 5999, still
            // inside the vocabulary.
            s += vocabulary[size_t(u * u * u * 6000)];
        }
        out.push_back(s + ".");
    }
    return out;
}

std::string vocabularyStory(int paragraphs, int wordsPerParagraph) {
    std::string s;
    for (const std::string& p : vocabularyParagraphs(paragraphs, wordsPerParagraph)) {
        // Each paragraph holds at least its full stop, so s is empty only before the first one.
        if (!s.empty()) s += "\r";
        s += p;
    }
    return s;
}

textPresenterRef chapteredStory(const std::vector<std::string>& paragraphs, int chapterEvery) {
    auto body = paragStyle::make();
    body->name = "texte";
    body->dxFirst = 24;
    auto chapter = paragStyle::make();
    chapter->name = "chapitre";
    auto bodyText = textStyle::make();
    bodyText->tFont = "Verdana";
    bodyText->tSize = 12;
    auto chapterText = textStyle::make(bodyText);
    chapterText->tSize = 20;
    chapterText->tBold = true;
    textPresenterRef t = textPresenter::make();
    t->defaultTextStyle = bodyText;
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        // chapterEvery must not be 0. With 100, paragraphs 0 and 100 are preceded by "Chapter 1"
        // and "Chapter 2".
        if (p % size_t(chapterEvery) == 0) {
            int c = t->addPrep(chapter);
            t->addQuickStr(c, "Chapter " + std::to_string(p / size_t(chapterEvery) + 1), chapterText);
        }
        int i = t->addPrep(body);
        t->addQuickStr(i, paragraphs[p], bodyText);
    }
    return t;
}

std::string syllableStory(int words, int wordsPerParagraph, int hitEvery, const std::string& hitWord) {
    static const char* syllables[] = {"ka", "lo", "mer", "tin", "sa", "vel", "dor", "ri", "an", "pe",
                                      "gus", "ho", "wen", "ta", "bri", "ol", "ne", "stum", "fa", "ché"};
    Draws draws(4242);
    std::string s;
    for (int w = 0; w < words; ++w) {
        // Closes the previous paragraph; the last one gets its full stop at the return.
        if (w && w % wordsPerParagraph == 0) s += ".\r";
        else if (w) s += " ";
        // With hitEvery 20, words 19, 39 and so on are hits. A hit takes no draw.
        if (hitEvery > 0 && w % hitEvery == hitEvery - 1) {
            s += hitWord;
            continue;
        }
        const int n = 1 + int(draws.next() % 3);
        for (int k = 0; k < n; ++k) s += syllables[draws.next() % 20];
    }
    return s + ".";
}

void typeOneCharacterInTheMiddle(benchmark::State& state, const textPresenterRef& t) {
    // Taken once: the length alternates between n and n + 1, and each deletion must strike the
    // character just typed.
    const int middle = t->length() / 2;
    bool typed = false;
    for (auto _ : state) {
        if (typed) t->paste(middle, 1, "", nullptr);
        else t->paste(middle, 0, "x", nullptr);
        typed = !typed;
    }
    benchmark::DoNotOptimize(t->height);
}

const std::string& storyWithHits() {
    static const std::string text = syllableStory(kStoryWords, kStoryWordsPerParagraph, kStoryHitEvery, kStoryHitWord);
    return text;
}

}  // namespace benchSupport
