// What a laid-out text keeps between edits: the lengths and starts of its
// paragraphs and their tops. After any mix of edits it answers as the same
// text laid out from nothing, and a keystroke takes as many steps in a long
// text as in a short one and counts no paragraph's length again.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "text/model/textObj.h"
#include "text/model/textUtils.h"

using namespace texttest;

namespace {

// A surface that sees only a band of the text, as a window on a long story.
class BandSurface : public FakeSurface {
public:
    double top = 0, bottom = 0;
    bool inView(double, double y, double, double h) const override { return !(y + h < top || y > bottom); }
};

// The paragraph of a position and the offset in it, counted from the
// paragraphs themselves.
std::pair<int, int> countedChop(const textObj& t, int position) {
    if (t.chops.empty()) return {-1, -1};
    for (size_t i = 0; i < t.chops.size(); ++i) {
        const int len = t.chops[i]->length();
        if (position <= len || i + 1 == t.chops.size()) return {int(i), position};
        position -= len;
    }
    return {-1, -1};
}

std::string where(const textLocatorRef& l) {
    return plat::Str(l->ch) + "@" + plat::Str(l->x) + "," + plat::Str(l->y) + " line " + plat::Str(l->wrapLine) +
           " parag " + plat::Str(l->pgiNo) + " h " + plat::Str(l->h);
}

std::vector<std::string> drawnIn(const textPresenterRef& t, double top, double bottom) {
    auto g = std::make_shared<BandSurface>();
    g->top = top;
    g->bottom = bottom;
    t->draw(g, 0, 0, 0);
    return g->drawn;
}

// The edited text against a copy of it laid out from nothing.
void expectAsFresh(const textPresenterRef& t, const std::string& step) {
    SCOPED_TRACE(step);
    textPresenterRef fresh = textPresenter::make();
    fresh->defaultStyle(t->defaultParagStyle, t->defaultTextStyle, nullptr);
    fresh->becomesContent(t);
    fresh->setWrapAndWidth(t->width, t->wrap);
    fresh->recalcAfter(true);
    ASSERT_EQ(shape(t), shape(fresh));
    EXPECT_EQ(t->length(), fresh->length());
    EXPECT_DOUBLE_EQ(t->height, fresh->height);
    EXPECT_EQ(t->biggestWidth, fresh->biggestWidth);
    EXPECT_EQ(t->firstAscent, fresh->firstAscent);
    for (int p = -1; p <= t->length() + 2; ++p) {
        int at = p;
        const int i = t->findChop(at);
        EXPECT_EQ(std::make_pair(i, at), countedChop(*t, p)) << "findChop " << p;
        auto a = textLocator::make(), b = textLocator::make();
        t->char2Loc(p, a);
        fresh->char2Loc(p, b);
        EXPECT_EQ(where(a), where(b)) << "char2Loc " << p;
    }
    for (double y = -5; y <= fresh->height + 20; y += 7) {
        for (double x : {-3.0, 5.0, 37.0, 200.0}) {
            auto a = textLocator::make(), b = textLocator::make();
            t->loc2char(x, y, a);
            fresh->loc2char(x, y, b);
            EXPECT_EQ(where(a), where(b)) << "loc2char " << x << "," << y;
        }
    }
    for (double top : {0.0, 30.0, fresh->height / 2, fresh->height - 10})
        EXPECT_EQ(drawnIn(t, top, top + 40), drawnIn(fresh, top, top + 40)) << "drawn from " << top;
}

TEST(KeptLayout, AfterAnyEditsTheTextAnswersAsTheSameTextLaidOutFromNothing) {
    FakeMeasuring fm;
    paragStyleRef spaced = parStyle("texte");
    spaced->dyBefore = 0.3;
    spaced->dyAfter = 2.25;
    std::vector<ParagDesc> paras;
    for (int i = 0; i < 12; ++i)
        paras.push_back({{{"para " + std::to_string(i) + " un deux trois quatre", nullptr}, {" cinq", nullptr}},
                         i % 3 ? spaced : nullptr});
    textPresenterRef t = layText(paras, 120);
    expectAsFresh(t, "laid out");
    struct Step {
        const char* what;
        std::function<void()> edit;
    };
    const std::vector<Step> steps = {
        {"a letter typed mid-paragraph", [&] { t->paste(40, 0, "x", nullptr); }},
        {"taken back", [&] { t->cut(40, 1); }},
        {"a word that wraps a line more", [&] { t->paste(12, 0, "longuement", nullptr); }},
        {"typing at the very start", [&] { t->paste(1, 0, "é", nullptr); }},
        {"typing before a CR", [&] { t->paste(t->chops[0]->length(), 0, "z", nullptr); }},
        {"Backspace over a CR", [&] { t->cut(t->chops[0]->length(), 1); }},
        {"Return", [&] { t->paste(70, 0, "\r", nullptr); }},
        {"a letter after the Return", [&] { t->paste(71, 0, "q", nullptr); }},
        {"a paste of two paragraphs", [&] { t->paste(100, 0, "AB\rCD", nullptr); }},
        {"a stretch across three paragraphs deleted", [&] { t->clear(90, 90); }},
        {"a style over a range", [&] {
             auto request = someParams::make();
             request->setValue("bold", plat::Variant(true));
             t->pasteStyle(20, 30, request);
         }},
        {"a letter in the restyled stretch", [&] { t->paste(25, 0, "k", nullptr); }},
        {"letters typed over a selection", [&] { t->paste(30, 6, "mot", nullptr); }},
        {"a letter deleted through paste", [&] { t->paste(44, 1, "", nullptr); }},
        {"a styled word pasted over a selection", [&] { t->paste(60, 2, t->copy(22, 6)); }},
        {"a deleted word put back", [&] {
             textObjRef word = t->copy(50, 7);
             t->cut(50, 7);
             t->paste(50, 0, word);
         }},
        {"the last character deleted", [&] { t->cut(t->length(), 1); }},
        {"typing at the end", [&] { t->paste(t->length() + 1, 0, "fin", nullptr); }},
        {"the last paragraph emptied", [&] {
             const int last = t->length() - t->chops.back()->length() + 2;
             t->clear(last, t->chops.back()->length() - 1);
         }},
        {"typing into it", [&] { t->paste(t->length() + 1, 0, "w", nullptr); }},
        {"Return at the very start", [&] { t->paste(1, 0, "\r", nullptr); }},
        {"joined again", [&] { t->cut(1, 1); }},
        {"the first two paragraphs joined", [&] { t->cut(t->chops[0]->length(), 1); }},
        {"Return in the widest paragraph", [&] { t->paste(8, 0, "\r", nullptr); }},
        {"three paragraphs pasted at the end", [&] { t->paste(t->length() + 1, 0, "X\rY\rZ", nullptr); }},
        {"the paragraphs of a stretch put back", [&] {
             textObjRef piece = t->copy(30, 80);
             t->cut(30, 80);
             t->paste(30, 0, piece);
         }},
    };
    for (const Step& s : steps) {
        s.edit();
        expectAsFresh(t, s.what);
    }
}

// The loop steps of the text layer while one character is typed mid-text,
// laid out, mapped back and forth and drawn in a window's band.
// An edit at a position well inside a paragraph, then what takes it back.
struct Keystroke {
    const char* what;
    std::function<void(const textPresenterRef&, int at)> edit, back;
};

struct KeystrokeCost {
    int steps = 0;           // the loop steps of the text layer
    uint64_t recounted = 0;  // paragraph lengths counted again
};

KeystrokeCost costOfAKeystroke(int paragraphs, const Keystroke& keystroke) {
    FakeMeasuring fm;
    std::vector<std::string> text(size_t(paragraphs), "un deux trois quatre cinq six sept huit neuf dix");
    textPresenterRef t = layPlain(text, 150);
    const int middle = t->length() / 2;
    static int yields = 0;
    yields = 0;
    auto saved = textUtils::backgroundYield;
    textUtils::backgroundYield = [] { ++yields; };
    textUtils::yieldCountdown = textUtils::kYieldEvery;
    const uint64_t recountedBefore = textObj::paragraphsRecounted();
    keystroke.edit(t, middle);
    auto caret = textLocator::make();
    t->char2Loc(middle + 1, caret);
    auto back = textLocator::make();
    t->loc2char(caret->x, caret->y + 1, back);
    drawnIn(t, caret->y - 200, caret->y + 200);
    keystroke.back(t, middle);
    KeystrokeCost k;
    k.recounted = textObj::paragraphsRecounted() - recountedBefore;
    k.steps = yields * textUtils::kYieldEvery + (textUtils::kYieldEvery - textUtils::yieldCountdown);
    textUtils::backgroundYield = saved;
    return k;
}

TEST(KeptLayout, AKeystrokeTakesAsManyStepsInALongTextAsInAShortOne) {
    // Each paragraph is "un deux ... dix"; the edits stay well inside one.
    const Keystroke keystrokes[] = {
        {"a letter typed", [](const textPresenterRef& t, int at) { t->paste(at, 0, "x", nullptr); },
         [](const textPresenterRef& t, int at) { t->cut(at, 1); }},
        {"a letter deleted through paste", [](const textPresenterRef& t, int at) { t->paste(at - 9, 1, "", nullptr); },
         [](const textPresenterRef& t, int at) { t->paste(at - 9, 0, "u", nullptr); }},
        {"letters typed over a selection",
         [](const textPresenterRef& t, int at) { t->paste(at - 9, 4, "xy", nullptr); },
         [](const textPresenterRef& t, int at) { t->paste(at - 9, 2, "abcd", nullptr); }},
        {"a deleted word put back",
         [](const textPresenterRef& t, int at) {
             textObjRef word = t->copy(at - 9, 5);
             t->cut(at - 9, 5);
             t->paste(at - 9, 0, word);
         },
         [](const textPresenterRef&, int) {}},
        {"a copied word pasted over a selection",
         [](const textPresenterRef& t, int at) { t->paste(at - 9, 3, t->copy(at - 30, 5)); },
         [](const textPresenterRef& t, int at) { t->cut(at - 9, 5); }},
    };
    for (const Keystroke& k : keystrokes) {
        const KeystrokeCost shortText = costOfAKeystroke(40, k);
        const KeystrokeCost longText = costOfAKeystroke(4000, k);
        EXPECT_LE(longText.steps, shortText.steps + 16)
            << k.what << ": short " << shortText.steps << ", long " << longText.steps;
        // The lengths kept from before the keystroke still hold: no paragraph
        // of the text is counted again, however long it is (a recount never
        // yields, so the steps alone would not see it). A pasted word is a
        // text of its own, whose one paragraph is counted once.
        EXPECT_LE(longText.recounted, 1u) << k.what;
        EXPECT_EQ(longText.recounted, shortText.recounted) << k.what;
    }
}

// Return, a join and pastes and cuts of several paragraphs lay out only the
// paragraphs they touch: as many steps in a long text as in a short one.
TEST(KeptLayout, ABreakOrAJoinTakesAsManyStepsInALongTextAsInAShortOne) {
    auto crOf = [](const textPresenterRef& t, int at) {
        const int i = t->findChop(at);
        return t->charsBefore(size_t(i) + 1);
    };
    int junction = 0;  // where the join took a CR away
    const Keystroke keystrokes[] = {
        {"Return, then the join", [](const textPresenterRef& t, int at) { t->paste(at, 0, "\r", nullptr); },
         [](const textPresenterRef& t, int at) { t->paste(at, 1, "", nullptr); }},
        {"a join, then Return",
         [&](const textPresenterRef& t, int at) {
             junction = crOf(t, at);
             t->cut(junction, 1);
         },
         [&](const textPresenterRef& t, int) { t->paste(junction, 0, "\r", nullptr); }},
        {"three lines pasted, then cut", [](const textPresenterRef& t, int at) { t->paste(at, 0, "a\rb\rc", nullptr); },
         [](const textPresenterRef& t, int at) { t->cut(at, 5); }},
        {"a stretch of paragraphs cut and put back",
         [](const textPresenterRef& t, int at) {
             textObjRef piece = t->copy(at, 130);
             t->cut(at, 130);
             t->paste(at, 0, piece);
         },
         [](const textPresenterRef&, int) {}},
    };
    for (const Keystroke& k : keystrokes) {
        const KeystrokeCost shortText = costOfAKeystroke(40, k);
        const KeystrokeCost longText = costOfAKeystroke(4000, k);
        EXPECT_LE(longText.steps, shortText.steps + 16)
            << k.what << ": short " << shortText.steps << ", long " << longText.steps;
        EXPECT_EQ(longText.recounted, shortText.recounted) << k.what;
    }
}

}  // namespace
