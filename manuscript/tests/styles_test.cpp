// The manuscript's three paragraph styles and page breaks: the stored set,
// applying a style, the page break, changing all three styles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>

#include "ManuscriptTestSupport.h"
#include "editing/undos.h"
#include "platform/base/Strings.h"
#include "editing/undoStack.h"
#include "text/layout/textLocator.h"

using namespace manuscriptTest;

namespace {

// Follows the three styles through the places that must agree: the requests in page->styles, the
// stored set in page->styleSaver, and the story's own paragraphs. In a new story the requests
// build the set, a text of three paragraphs kept under STYLES in page->stuff; after reopening, the
// requests are read back from it. styleApplySpecial puts one style on the selected paragraphs, and
// allStylesChanged takes three new requests and carries them into the set and into the paragraphs
// bearing those styles' names. Undo steps are taken from the document's undoMem, which some tests
// clear first so that typing does not count.
class StylesTest : public ManuscriptFixture {
protected:
    std::set<std::string> keysOf(const someParamsRef& r) {
        std::set<std::string> k;
        for (const auto& key : r->Keys()) k.insert(key.stringValue());
        return k;
    }
    // The stored set's paragraph i.
    paragObjRef stored(size_t i) { return page->styleSaver->chops.at(i); }
    void undo() { doc->undoMem()->undo(event()); }
};

}  // namespace

TEST_F(StylesTest, NewStoryStoresTECFromTheDefaultRequests) {
    auto set = page->stuff->at("STYLES").objectAs<pTextPresenter>();
    ASSERT_TRUE(set);
    // The page works on the very object stored under STYLES, so a change to styleSaver is a change
    // to what gets saved.
    EXPECT_EQ(set, page->styleSaver);
    ASSERT_EQ(set->chops.size(), 3u);
    EXPECT_EQ(set->xtractData("|"), "T|E|C");
    const char* names[] = {"texte", "extrait", "chapitre"};
    const int sizes[] = {16, 16, 32};
    const int aligns[] = {1, 1, 2};
    const double first[] = {36, 0, 0}, left[] = {0, 72, 0}, before[] = {0, 12, 32}, after[] = {12, 12, 32},
                 line[] = {4, 6, 0};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        auto p = stored(i)->pStyle;
        auto t = stored(i)->tString.at(0)->tStyle;
        EXPECT_EQ(p->name, names[i]);
        EXPECT_EQ(p->align, aligns[i]);
        EXPECT_DOUBLE_EQ(p->dxFirst, first[i]);
        EXPECT_DOUBLE_EQ(p->dxLeft, left[i]);
        // The right indent is checked against the left one's table: the excerpt is set in by 72 on
        // both sides, the other two by nothing.
        EXPECT_DOUBLE_EQ(p->dxRight, left[i]);
        EXPECT_DOUBLE_EQ(p->dyBefore, before[i]);
        EXPECT_DOUBLE_EQ(p->dyAfter, after[i]);
        EXPECT_DOUBLE_EQ(p->dyLine, line[i]);
        // The chapter alone starts on a new page.
        EXPECT_EQ(p->pageFeed, i == 2);
        EXPECT_EQ(t->tSize, sizes[i]);
        EXPECT_EQ(t->tItalic, i == 1);
        EXPECT_EQ(t->tFont, globDrel::theFontWriting);
    }
    // The requests keep the defaults, "pageFeed" and "noBIU" included.
    EXPECT_TRUE(page->styles[0]->HasKey("noBIU"));
    EXPECT_TRUE(page->styles[2]->HasKey("pageFeed"));
    // These counts hold for requests built from the defaults; a reopened story has fourteen keys
    // in each, without "noBIU" and "pageFeed".
    EXPECT_EQ(page->styles[0]->Count(), 13);
    EXPECT_EQ(page->styles[1]->Count(), 13);
    EXPECT_EQ(page->styles[2]->Count(), 12);
}

TEST_F(StylesTest, ReopenedStoryTakesItsFourteenKeysFromTheStoredSet) {
    saveAndReopen();
    const std::set<std::string> fourteen = {"dxfirst", "dxleft", "dxright", "dybefore", "dyafter", "dyline", "align",
                                            "name",    "font",   "size",    "color",    "bold",    "italic", "underline"};
    for (size_t i = 0; i < 3; ++i) {
        std::set<std::string> k;
        // Keys are compared in lower case, so their spelling in the requests may differ in
        // capitals from the list above.
        for (const auto& key : page->styles[i]->Keys()) k.insert(plat::CaseFold(key.stringValue()));
        EXPECT_EQ(k, fourteen) << i;
    }
    EXPECT_EQ(page->styles[2]->Value("name").stringValue(), "chapitre");
    EXPECT_EQ(page->styles[2]->Value("size").intValue(), 32);
    EXPECT_TRUE(page->styles[1]->Value("italic").boolValue());
}

TEST_F(StylesTest, DamagedStoredSetsAreRebuiltFromTheRequests) {
    struct Case {
        const char* what;
        std::function<void(const pTextPresenterRef&)> damage;
    } cases[] = {
        {"two paragraphs", [](const pTextPresenterRef& s) { s->chops.pop_back(); }},
        {"no runs", [](const pTextPresenterRef& s) { s->chops[1]->tString.clear(); }},
        {"no paragraph style", [](const pTextPresenterRef& s) { s->chops[0]->pStyle = nullptr; }},
        {"no character style", [](const pTextPresenterRef& s) { s->chops[2]->tString[0]->tStyle = nullptr; }},
        {"non-finite measure",
         [](const pTextPresenterRef& s) { s->chops[0]->pStyle->dxFirst = std::numeric_limits<double>::infinity(); }},
        {"measure out of bounds", [](const pTextPresenterRef& s) { s->chops[1]->pStyle->dyLine = 1e9; }},
        {"size out of bounds", [](const pTextPresenterRef& s) { s->chops[2]->tString[0]->tStyle->tSize = 100000; }},
        {"size zero", [](const pTextPresenterRef& s) { s->chops[0]->tString[0]->tStyle->tSize = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = pTextPresenter::make();
        // Each round copies the set that the round before has rebuilt and checked, so the damages
        // do not add up.
        set->becomes(std::static_pointer_cast<textPresenter>(page->styleSaver));
        c.damage(set);
        EXPECT_FALSE(drelPage::styleSetUsable(set));
        // linkStyles looks under STYLES, so the damaged set is put there and not into styleSaver.
        page->stuff->setAt("STYLES", plat::Variant(set));
        // The requests the page holds at this moment are what the set is rebuilt from.
        page->styles[2]->setValue("size", 40);
        page->linkStyles();
        // The damaged set is replaced by a new object, not mended in place, and the next check
        // wants the new one stored under STYLES as well.
        ASSERT_NE(page->styleSaver, set);
        EXPECT_EQ(page->stuff->at("STYLES").objectAs<pTextPresenter>(), page->styleSaver);
        EXPECT_TRUE(drelPage::styleSetUsable(page->styleSaver));
        // 40 is not the chapter's default of 32, so finding it shows that the rebuilding used the
        // page's present requests.
        EXPECT_EQ(stored(2)->tString[0]->tStyle->tSize, 40);
    }
    // A fourth paragraph is ignored.
    page->styleSaver->addQuick("X", paragStyle::make(), textStyle::make());
    EXPECT_TRUE(drelPage::styleSetUsable(page->styleSaver));
}

// An index below 0 counts as 0 and one above 2 as 2, so -1 gives "texte" and 7 gives "chapitre".
TEST_F(StylesTest, StyleApplySpecialClampsItsIndexAndIsOneUndoStep) {
    typeStory({"Un.", "Deux."});
    struct Case {
        int32_t index;
        const char* name;
    } cases[] = {{-1, "texte"}, {0, "texte"}, {1, "extrait"}, {2, "chapitre"}, {7, "chapitre"}};
    for (const Case& c : cases) {
        select(1, 1);
        page->styleApplySpecial(event(), c.index);
        EXPECT_EQ(nameOf(0), c.name) << c.index;
    }
    EXPECT_NE(nameOf(1), "chapitre");  // only the caret's paragraph
    select(1, 1);
    page->styleApplySpecial(event(), 0);
    EXPECT_NE(doc->undoMem()->undoGetText(event()).find(globDrel::MU("undoSty")), std::string::npos);
    // The loop left the paragraph as "chapitre" and one more style made it "texte"; a single undo
    // must take back that last step whole and none of those before it.
    undo();
    EXPECT_EQ(nameOf(0), "chapitre");
}

TEST_F(StylesTest, ExcerptOverABoldWordLeavesNoBold) {
    typeStory({"Un mot gras ici.", "Et la suite."});
    // The style found at position 4 is the base, so the pasted style differs from the text around
    // it in its bold alone.
    auto bold = page->story()->styleExtract(nullptr, 4, nullptr);
    bold->setValue("bold", true);
    // Position 4 and length 3 cover "mot", which splits the first paragraph into several runs.
    page->story()->pasteStyle(4, 3, bold);
    bool anyBold = false;
    for (auto& run : page->story()->chops[0]->tString) anyBold = anyBold || run->tStyle->tBold;
    // Without a bold run to begin with, the checks after the style is applied would pass for
    // nothing.
    ASSERT_TRUE(anyBold);
    // The selection begins inside the first paragraph, yet the whole paragraph must take the
    // style, its first letter included.
    select(2, page->story()->length());
    page->styleApplySpecial(event(), 1);
    textStyleRef shared;
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(nameOf(int32_t(i)), "extrait");
        for (auto& run : page->story()->chops[i]->tString) {
            EXPECT_FALSE(run->tStyle->tBold);
            EXPECT_TRUE(run->tStyle->tItalic);
            if (!shared) shared = run->tStyle;
            // All runs of both paragraphs point to one character style object, not to equal
            // copies; a later change through one run would show in all of them.
            EXPECT_EQ(run->tStyle, shared);
        }
    }
    EXPECT_EQ(page->story()->chops[0]->pStyle, page->story()->chops[1]->pStyle);
}

TEST_F(StylesTest, PageBreakReplacesTheSelectionEvenWithTheCommandKeyAndUndoesInOneStep) {
    for (bool command : {false, true}) {
        SCOPED_TRACE(command ? "command key held" : "no modifier");
        typeStory({"Avant la coupure après."});
        // The typing, and the steps of the round before, are dropped, so the undo below can only
        // be the page break's.
        doc->undoMem()->clearAll();
        // "Avant " fills positions 1 to 6, so "la " is 7 to 9, and the end 10 is not part of the
        // selection.
        select(7, 10);  // "la "
        page->styleApplyPageBreak(event(command));
        EXPECT_EQ(page->story()->xtractData("|"), "Avant |\fcoupure après.");
        // The six characters of "Avant " are followed by the paragraph's end at 7 and the form
        // feed at 8, so the caret stands at 9, where typing goes on behind the break.
        EXPECT_EQ(page->myEditor->chBegin->ch, 9);  // after the form feed
        EXPECT_TRUE(page->myEditor->chEnd->inactive);
        ASSERT_EQ(page->story()->chops.size(), 2u);
        // The form feed is the first run of the new paragraph, apart from the text that follows
        // it.
        EXPECT_TRUE(page->story()->chops[1]->tString.at(0)->isPageBreak());
        undo();
        EXPECT_EQ(page->story()->xtractData("|"), "Avant la coupure après.");
    }
}

TEST_F(StylesTest, AllStylesChangedNeedsThreeRequests) {
    typeStory({"Un."});
    const auto before = page->styles;
    // Two requests, each good in itself, are refused as a whole: neither the styles nor the
    // document's changed state may move.
    page->allStylesChanged(event(), {someParams::make("size", 30), someParams::make("size", 30)});
    EXPECT_EQ(page->styles, before);
    EXPECT_FALSE(doc->changed());
}

TEST_F(StylesTest, AllStylesChangedReachesEveryRunAndMarksTheDocumentChanged) {
    typeStory({"Chapitre un", "Corps du texte.", "Chapitre deux"});
    // Both chapters share one paragraph style; each keeps runs of its own.
    select(1, 1);
    page->styleApplySpecial(event(), 2);
    const int32_t third = page->story()->length() - 2;
    select(third, third);
    page->styleApplySpecial(event(), 2);
    // Each chapter's run gets a character style of its own (typed with a
    // pending style, or pasted).
    for (size_t p : {size_t(0), size_t(2)}) {
        auto& run = page->story()->chops[p]->tString.at(0);
        // The run gets a copy before its size is set; otherwise the new size would also reach the
        // other runs that share the style.
        run->tStyle = textStyle::make(run->tStyle);
        // The sizes become 20 and 22, different from each other and from the chapter's 32, so only
        // a change that visits each run can bring both to 44.
        run->tStyle->tSize = int32_t(20 + p);
    }
    ASSERT_EQ(nameOf(0), "chapitre");
    ASSERT_EQ(nameOf(2), "chapitre");
    // The answer has to be waiting before saveAs asks for a file.
    plat::testing::answerNextFileDialogs({plat::FolderItem(folder.file("styles.jux"))});
    ASSERT_TRUE(doc->saveAs());
    // Saving clears the changed state, so that finding it set at the end can only come from
    // allStylesChanged.
    ASSERT_FALSE(doc->changed());

    std::vector<someParamsRef> requests;
    for (size_t i = 0; i < 3; ++i) {
        auto r = std::make_shared<someParams>();
        // Paragraph and character measures go into the same request, as allStylesChanged expects
        // one complete request for each style.
        page->styleSaver->chops[i]->pStyle->intoSomeParams(r);
        page->styleSaver->chops[i]->tString[0]->tStyle->intoSomeParams(r);
        requests.push_back(r);
    }
    requests[2]->setValue("size", 44);
    requests[2]->setValue("font", "DejaVu Sans");
    requests[0]->setValue("bold", true);
    page->allStylesChanged(event(), requests);

    // Bold was asked for the first style just above, but that style does not take bold, italic or
    // underline: the keys are dropped, and the story's default character style stays without bold.
    for (const char* k : {"bold", "italic", "underline"}) EXPECT_FALSE(page->styles[0]->HasKey(k)) << k;
    EXPECT_FALSE(page->story()->defaultTextStyle->tBold);
    for (size_t p : {size_t(0), size_t(2)})
        for (auto& run : page->story()->chops[p]->tString) {
            EXPECT_EQ(run->tStyle->tSize, 44) << p;
            EXPECT_EQ(run->tStyle->tFont, "DejaVu Sans") << p;
        }
    EXPECT_EQ(page->styleSaver->chops[2]->tString[0]->tStyle->tSize, 44);
    EXPECT_TRUE(doc->changed());
}

TEST_F(StylesTest, UnnamedParagraphIsLeftAloneByAllStylesChanged) {
    typeStory({"Chapitre", "Sans nom"});
    select(1, 1);
    page->styleApplySpecial(event(), 2);
    auto unnamed = paragStyle::make();
    // The style is set straight on the paragraph, past styleApplySpecial, which would have given
    // it one of the three names.
    page->story()->chops[1]->pStyle = unnamed;
    const int32_t sizeBefore = page->story()->chops[1]->tString[0]->tStyle->tSize;
    std::vector<someParamsRef> requests = {page->defaultRequest(0), page->defaultRequest(1), page->defaultRequest(2)};
    requests[2]->setValue("size", 50);
    // The first style changes too, so a paragraph without a known name that was treated as
    // ordinary text would show up with size 25.
    requests[0]->setValue("size", 25);
    page->allStylesChanged(event(), requests);
    EXPECT_EQ(page->story()->chops[0]->tString[0]->tStyle->tSize, 50);
    // The same object must still be there; an equal style put in its place would also count as a
    // change.
    EXPECT_EQ(page->story()->chops[1]->pStyle, unnamed);
    EXPECT_EQ(page->story()->chops[1]->tString[0]->tStyle->tSize, sizeBefore);
}

namespace {

// What the reader sees of a paragraph's spacing: its style's measures and,
// line by line, where each line stands and how tall it is.
struct ParagraphSpacing {
    std::string name;
    double dyBefore, dyAfter, dyLine;
    std::vector<std::pair<double, double>> lines;  // (top, height)
    // The measures are compared exactly, without a tolerance, since undo has to bring back the
    // same layout and not a near one.
    bool operator==(const ParagraphSpacing&) const = default;
};

// Lets a failed comparison print the spacings as readable numbers; it stands in the type's own
// namespace so that the test library finds it.
std::ostream& operator<<(std::ostream& o, const ParagraphSpacing& s) {
    o << s.name << " before " << s.dyBefore << " after " << s.dyAfter << " line " << s.dyLine << " lines";
    for (const auto& [top, h] : s.lines) o << " (" << top << ", " << h << ")";
    return o;
}

// Walks the text by character position, counted from 1, and asks char2Loc where each character
// stands. Lines are not listed directly but recognised by a change of y.
std::vector<ParagraphSpacing> spacingOf(const textPresenterRef& text) {
    std::vector<ParagraphSpacing> all;
    int32_t start = 1;
    auto loc = textLocator::make();
    for (const paragObjRef& p : text->chops) {
        // A paragraph without a style is recorded with measures of 0 instead of being left out, so
        // the result keeps one entry for each paragraph.
        ParagraphSpacing s{p->pStyle ? p->pStyle->name : "", 0, 0, 0, {}};
        if (p->pStyle) {
            s.dyBefore = p->pStyle->dyBefore;
            s.dyAfter = p->pStyle->dyAfter;
            s.dyLine = p->pStyle->dyLine;
        }
        for (int32_t ch = start; ch < start + p->length(); ++ch) {
            text->char2Loc(ch, loc);
            // A new line begins where y differs from the last one kept: characters at y 0, 0, 0,
            // 20, 20 give two lines.
            if (s.lines.empty() || s.lines.back().first != loc->y) s.lines.emplace_back(loc->y, loc->h);
        }
        all.push_back(s);
        start += p->length();
    }
    return all;
}

}  // namespace

TEST_F(StylesTest, UndoingAParagraphStyleBringsBackEveryLineWhereItStood) {
    const std::string longer =
        "Il était une fois une petite fille qui rêvait d'écrire un livre entier, avec des chapitres, des "
        "images et une couverture en couleurs, pour le montrer à toute sa classe.";
    const std::vector<std::string> story = {"Le début.", longer, "La suite de l'histoire, assez longue elle aussi "
                                            "pour passer sur deux lignes au moins dans la page.", "La fin."};
    struct Case {
        const char* what;
        int32_t paragraphFrom, paragraphTo;  // the selection's paragraphs; equal: the caret only
        std::vector<int32_t> styles;         // applied in turn, then undone in turn
    } cases[] = {
        {"chapter on the caret's first paragraph", 0, 0, {2}},
        {"chapter on the caret's middle paragraph", 1, 1, {2}},
        {"chapter on the caret's last paragraph", 3, 3, {2}},
        {"excerpt on a selection over two paragraphs", 1, 2, {1}},
        {"chapter over three paragraphs", 0, 2, {2}},
        {"excerpt, then chapter, on one paragraph", 1, 1, {1, 2}},
        {"chapter, then text again", 2, 2, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeStory(story);
        // Each case starts with an empty undo memory, so its undos cannot reach into the case
        // before.
        doc->undoMem()->clearAll();
        auto text = page->story();
        // Gives the position of a paragraph's first character, adding up the lengths at the moment
        // of the call.
        auto startOf = [&](int32_t paragraph) {
            int32_t at = 1;
            for (int32_t i = 0; i < paragraph; ++i) at += text->chops[size_t(i)]->length();
            return at;
        };
        // seen[0] is the layout before any style and seen[k] the one after k styles.
        std::vector<std::vector<ParagraphSpacing>> seen = {spacingOf(text)};
        for (int32_t style : c.styles) {
            const int32_t from = startOf(c.paragraphFrom) + 2;
            // Equal paragraphs give from == to, a caret alone. Otherwise the selection ends 3 past
            // the start of the last paragraph, so both ends lie inside paragraphs and whole ones
            // must still be restyled and restored.
            const int32_t to = c.paragraphFrom == c.paragraphTo ? from : startOf(c.paragraphTo) + 3;
            select(from, to);
            page->styleApplySpecial(event(), style);
            seen.push_back(spacingOf(text));
            // If a style changed nothing visible, the undo check would pass without undoing
            // anything, so the case stops here.
            ASSERT_NE(seen.back(), seen[seen.size() - 2]) << "the style changed nothing to look at";
        }
        // Undone from the last style to the first: with two styles the first undo must give
        // seen[1] and the second seen[0].
        for (size_t k = c.styles.size(); k > 0; --k) {
            undo();
            EXPECT_EQ(spacingOf(text), seen[k - 1]) << "after undoing style " << c.styles[k - 1];
        }
        std::string all;
        for (size_t i = 0; i < story.size(); ++i) all += (i ? "|" : "") + story[i];
        // Applying and undoing styles must leave the words and the paragraph divisions as they
        // were typed.
        EXPECT_EQ(text->xtractData("|"), all);
    }
}
