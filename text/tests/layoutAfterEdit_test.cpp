// Laying a long paragraph out again after typing or deleting in it: the
// lines are those of a whole new layout of the same text, and only the lines
// near the edit are broken again.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

using namespace texttest;

namespace {

// Every array of the paragraph's layout, and its sums.
void expectSameLayout(const paragPresenter& a, const paragPresenter& b) {
    EXPECT_EQ(a.segTS, b.segTS);
    EXPECT_EQ(a.segAT, b.segAT);
    EXPECT_EQ(a.segLON, b.segLON);
    EXPECT_EQ(a.lnWRAP, b.lnWRAP);
    EXPECT_EQ(a.lnW, b.lnW);
    EXPECT_EQ(a.lnH, b.lnH);
    EXPECT_EQ(a.lnASC, b.lnASC);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.widthUnwrap, b.widthUnwrap);
}

// The same runs, laid out from nothing at the same width.
textPresenterRef freshCopy(const textPresenterRef& t, double width) {
    std::vector<ParagDesc> entries;
    for (const paragObjRef& p : t->chops) {
        ParagDesc ps{{}, p->pStyle};
        for (const textStringRef& r : p->tString) ps.runs.push_back({r->tData, r->tStyle});
        entries.push_back(ps);
    }
    return layText(entries, width);
}

}  // namespace

TEST(LayoutAfterEdit, TypingAndDeletingGiveTheLinesOfAWholeLayout) {
    FakeMeasuring fm;
    paragStyleRef indented = paragStyle::make();
    indented->dxFirst = 25;
    const std::string words =
        "Il était une fois un loup qui aimait les fraises, les mûres et les framboises-cerises; "
        "anticonstitutionnellementtoutattachésansespaceaucun puis de petits mots a b c d e f "
        "et encore une longue phrase pour remplir beaucoup de lignes dans ce paragraphe-ci.";
    const textStyleRef bold = charStyle("Serif", 14, true);
    textPresenterRef t = layText({{{{words, nullptr}, {" en gras ici", bold}, {" et la fin", nullptr}}, indented},
                                  {{{"un autre", nullptr}}, nullptr}},
                                 120);
    ASSERT_GT(layoutOf(t, 0)->lineCount(), 10);
    struct Edit {
        const char* name;
        int32_t at, removed;
        const char* typed;
    };
    const int32_t end = t->chops[0]->length() - 1;
    const Edit edits[] = {
        {"a letter at the very start", 1, 0, "X"},
        {"a letter in the first word", 3, 0, "e"},
        {"a space splitting a word", 30, 0, " "},
        {"the space removed again", 30, 1, ""},
        {"a word shortened", 40, 3, ""},
        {"inside the word longer than a line", 100, 0, "zz"},
        {"most of the long word removed", 95, 30, ""},
        {"a space removed, joining two words", 20, 1, ""},
        {"accented letters", 60, 0, "éè"},
        {"at the end of the first run", 0, 0, "!"},
        {"in the bold run", 0, 0, "?"},
        {"at the end of the paragraph", end, 0, " fin"},
        {"many words at once", 50, 0, " et puis encore des mots "},
        {"several lines removed", 10, 150, ""},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        int32_t at = e.at;
        const int32_t firstRun = t->chops[0]->tString[0]->length();
        if (std::string(e.name) == "at the end of the first run") at = firstRun + 1;
        if (std::string(e.name) == "in the bold run") at = firstRun + 4;
        if (std::string(e.name) == "at the end of the paragraph") at = t->chops[0]->length();
        const std::string before = t->chops[0]->xtractData();
        if (e.removed > 0) t->cut(at, e.removed);
        else t->paste(at, 0, e.typed, nullptr);
        ASSERT_NE(t->chops[0]->xtractData(), before);
        textPresenterRef whole = freshCopy(t, 120);
        expectSameLayout(*layoutOf(t, 0), *layoutOf(whole, 0));
        EXPECT_EQ(t->height, whole->height);
        EXPECT_EQ(t->biggestWidth, whole->biggestWidth);
        EXPECT_EQ(t->chops[0]->dirtyAt, 0);
    }
}

// French dialogue typed one character at a time, at widths that put its
// marks at line ends: after each key the lines are those of a whole layout,
// though a typed mark takes the word before it along to the next line.
TEST(LayoutAfterEdit, TypedFrenchDialogueKeepsItsMarksWithTheirWords) {
    FakeMeasuring fm;
    const std::string dialogue = "Il cria : « Viens ici ! » Elle dit : « Non ! » Pourquoi ? » Puis ; rien.";
    const std::vector<uint32_t> keys = plat::ToCodepoints(dialogue);
    for (const double width : {85.0, 95.0, 115.0, 135.0}) {
        SCOPED_TRACE(width);
        textPresenterRef t = layText({{{{"Au bord de l'eau, ", nullptr}}, nullptr}}, width);
        for (const uint32_t key : keys) {
            t->paste(t->length() + 1, 0, plat::FromCodepoints({key}), nullptr);
            textPresenterRef whole = freshCopy(t, width);
            expectSameLayout(*layoutOf(t, 0), *layoutOf(whole, 0));
            if (::testing::Test::HasFailure()) return;
        }
        // And deleted again from the start of the dialogue, one at a time.
        for (size_t k = 0; k < keys.size(); ++k) {
            t->cut(19, 1);
            textPresenterRef whole = freshCopy(t, width);
            expectSameLayout(*layoutOf(t, 0), *layoutOf(whole, 0));
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// A line broken at a space asks once whether the user wants to stop.
int linesBroken = 0;

TEST(LayoutAfterEdit, OnlyTheLinesNearTheEditAreBrokenAgain) {
    FakeMeasuring fm;
    std::string words;
    for (int i = 0; i < 300; ++i) words += "mot" + std::to_string(i % 7) + " ";
    textPresenterRef t = layPlain({words}, 150);
    const int32_t lines = layoutOf(t, 0)->lineCount();
    ASSERT_GT(lines, 50);
    textUtils::userCancelled = [] {
        ++linesBroken;
        return false;
    };
    linesBroken = 0;
    t->recalcAfter(true);
    const int whole = linesBroken;
    EXPECT_GT(whole, lines / 2);
    for (int32_t at : {2, 600, int32_t(words.size())}) {
        SCOPED_TRACE(at);
        linesBroken = 0;
        t->paste(at, 0, "x", nullptr);
        EXPECT_LE(linesBroken, 4);
        linesBroken = 0;
        t->cut(at, 1);
        EXPECT_LE(linesBroken, 4);
        EXPECT_EQ(t->chops[0]->xtractData(), words);
    }
    // A change of width lays the whole paragraph out again.
    linesBroken = 0;
    t->setWidth(151);
    EXPECT_GT(linesBroken, lines / 2);
    textUtils::userCancelled = nullptr;
}
