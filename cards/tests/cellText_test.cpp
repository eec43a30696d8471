// Texts fitted to their room: cut at a word with "…", letters when no word
// fits, whole when they fit; a title's size lowered until it fits.
#include <gtest/gtest.h>

#include <memory>

#include "cards/cellText.h"
#include "text/tests/TextTestSupport.h"

namespace {

// Every letter half the size wide.
struct SizedFake : texttest::FakeSurface {
    void textSettings(const std::string& f, double s, bool b, bool i, bool u) override {
        font = f;
        size = s;
        bold = b;
        italic = i;
        underline = u;
    }
    using texttest::FakeSurface::textSettings;
    double stringWidth(const std::string& text, bool = false) override {
        return double(plat::ToCodepoints(text).size()) * size / 2;
    }
};

TEST(CellText, LongTextsEndAtAWordWithAnEllipsis) {
    auto g = std::make_shared<texttest::FakeSurface>();  // 10 a letter
    struct Case {
        const char* text;
        double width;
        const char* shown;
    } cases[] = {
        {"Fox", 30, "Fox"},                                   // fits exactly
        {"Pick the right word", 120, "Pick the\u2026"},       // room for 11 letters: back to "the"
        {"Pick the right word", 90, "Pick the\u2026"},
        {"Pick the right word", 80, "Pick\u2026"},
        {"Other strengths / Weaknesses", 230, "Other strengths /\u2026"},
        {"Participe passé - avec être", 180, "Participe passé\u2026"},  // no dash left before the ellipsis
        {"babble, chatter, cry out", 120, "babble\u2026"},    // the comma gives way to the ellipsis
        {"babble, chatter, cry out", 80, "babble\u2026"},
        {"joie : bonheur, content", 150, "joie : bonheur\u2026"},
        {"Wonderfulness", 60, "Wonde\u2026"},                 // no word end: letters
        {"Ab", 5, "\u2026"},                                   // nothing fits but the ellipsis
        {"Élan évident", 60, "Élan\u2026"},                    // letters, not bytes
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        const std::string shown = cellText::fitted(g, c.text, c.width);
        EXPECT_EQ(shown, c.shown);
        if (std::string(c.shown) != "\u2026") {
            EXPECT_LE(g->stringWidth(shown), c.width);
        }
    }
}

// The rows of one column that a cut would show alike keep, after the
// ellipsis, their ends from the first word where they differ; the others
// are fitted as alone.
TEST(CellText, RowsThatWouldLookAlikeKeepTheEndsThatTellThemApart) {
    auto g = std::make_shared<texttest::FakeSurface>();  // 10 a letter
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        double width;
        std::vector<std::string> shown;
    } cases[] = {
        {"the strategies index",
         {"Participe passé - seul", "Participe passé - avec être", "Participe passé - avec avoir"},
         230,
         {"Participe passé - seul", "Participe passé\u2026 être", "Participe passé\u2026 avoir"}},
        {"narrower: the beginning cut too",
         {"Participe passé - avec être", "Participe passé - avec avoir"},
         170,
         {"Participe\u2026 être", "Participe\u2026 avoir"}},
        {"alike only when cut at the same word, the same text twice",
         {"Five senses - Seeing", "Five senses - Seeing", "Five senses - Hearing"},
         190,
         {"Five senses\u2026 Seeing", "Five senses\u2026 Seeing", "Five\u2026 Hearing"}},
        {"different once fitted: as alone", {"Pick the right word", "Pick a word"}, 120, {"Pick the\u2026", "Pick a word"}},
        {"the end itself wider than the cell", {"Un mot trèslongàdire", "Un mot trèsbrefàdire"}, 90,
         {"\u2026trèslongàdire", "\u2026trèsbrefàdire"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> shown = cellText::fittedApart(g, c.texts, c.width);
        EXPECT_EQ(shown, c.shown);
        for (const std::string& t : shown) {
            if (t.rfind("\u2026", 0) != 0) {
                EXPECT_LE(g->stringWidth(t), c.width) << t;
            }
        }
    }
}

TEST(CellText, ATitleTakesTheLargestSizeThatFits) {
    auto g = std::make_shared<SizedFake>();
    struct Case {
        const char* text;
        double width;
        int32_t size;
    } cases[] = {
        {"Manuscript", 400, 66},          // 330 wide at 66: as asked
        {"Narrative Project", 570, 66},   // 17 letters: 561 at 66
        {"Narrative Project", 500, 58},   // 493 at 58
        {"Narrative Project", 10, 30},    // never below the smallest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.width));
        EXPECT_EQ(cellText::fitSize(g, c.text, "Serif", 66, 30, false, true, c.width), c.size);
        EXPECT_EQ(g->size, c.size);
        EXPECT_EQ(g->font, "Serif");
        EXPECT_TRUE(g->italic);
        EXPECT_FALSE(g->bold);
    }
}

}  // namespace
