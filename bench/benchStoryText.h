#pragma once
// A made-up story for the find and word-count benchmarks: 100,000 words of
// one to three syllables in paragraphs of 120 words (each ending with a full
// stop), every 20th word the hit word, so that it occurs 5,000 times.
#include <cstdint>
#include <string>

namespace benchSupport {

constexpr int kStoryWords = 100000;
constexpr int kStoryWordsPerParagraph = 120;
constexpr int kStoryHitEvery = 20;
constexpr const char* kStoryHitWord = "Loupiot";

inline const std::string& storyWithHits() {
    static const std::string text = [] {
        static const char* syllables[] = {"ka", "lo", "mer", "tin", "sa", "vel", "dor", "ri", "an", "pe",
                                          "gus", "ho", "wen", "ta", "bri", "ol", "ne", "stum", "fa", "ché"};
        uint32_t seed = 4242;
        auto next = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return seed >> 8;
        };
        std::string s;
        for (int w = 0; w < kStoryWords; ++w) {
            if (w && w % kStoryWordsPerParagraph == 0) s += ".\r";
            else if (w) s += " ";
            if (w % kStoryHitEvery == kStoryHitEvery - 1) {
                s += kStoryHitWord;
                continue;
            }
            const int n = 1 + int(next() % 3);
            for (int k = 0; k < n; ++k) s += syllables[next() % 20];
        }
        return s + ".";
    }();
    return text;
}

}  // namespace benchSupport
