// Point and character mapping, vertical caret moves, caret and selection.
// Paragraph tops and bottoms are whole numbers here (the fraction of each
// bottom dropped); inside a paragraph its line walker decides.
#include <algorithm>
#include <string>
#include <vector>


#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace {

void layoutEmpty(textPresenter& t) {
    t.prepareEmpty();
    if (t.emptyStyler->lnWRAP.empty()) t.emptyStyler->recalc(t, *t.emptyParag);
}

}  // namespace

// Finds the paragraph under the point, lets its presenter place the locator inside it, then turns
// the paragraph's character position into one of the whole text. The kept table of tops is tried
// first; the walk from the top answers when the table cannot.
void textPresenter::loc2char(double x, double y, const textLocatorRef& locator) {
    plat::require(locator);
    if (chops.empty()) {
        layoutEmpty(*this);
        emptyStyler->loc2char(*this, *emptyParag, 0, 0, x, y, *locator);
        return;
    }
    // A point above the text is also moved to its left, as one below the last paragraph is moved
    // past the right edge further down.
    if (y < 0) x = -1;
    const size_t last = chops.size() - 1;
    if (layoutKept() && topsExtendToIndex(0)) {
        // The first paragraph whose bottom reaches y, else the last.
        bool laid = true;
        while (laid && topsKnown <= chops.size() && wholeTops[topsKnown - 1] < y) laid = topsExtendToIndex(topsKnown);
        if (laid) {
            const auto end = wholeTops.begin() + long(topsKnown);
            // The search uses y without its fraction, so it can land one bottom too early: for y =
            // 40.6 it stops at a bottom of 40, which find_if then skips because 40.6 is not <= 40.
            const auto hit = std::find_if(std::lower_bound(wholeTops.begin() + 1, end, plat::toInt32(y)), end,
                                          [y](int32_t bottom) { return y <= bottom; });
            const size_t i = hit == end ? last : size_t(hit - wholeTops.begin()) - 1;
            // This is the test of the walk below, so both ways choose the same paragraph. A y
            // equal to a bottom belongs to the upper paragraph.
            if (topsExtendToIndex(i + 1) && (i == 0 || wholeTops[i] < y) && (i == last || y <= wholeTops[i + 1])) {
                paragObj& p = *plat::require(chops[i]);
                paragPresenterRef pp = layoutOf(p);
                if (i == last && wholeTops[i + 1] < y) x = width + 1;
                pp->loc2char(*this, p, 0, wholeTops[i], x, y, *locator);
                locator->src = self();
                locator->ch += charsBefore(i);
                locator->pgiNo = int32_t(i);
                return;
            }
        }
    }
    int32_t top = 0;
    int32_t count = 0;
    for (size_t i = 0; i <= last; ++i) {
        paragObj& p = *plat::require(chops[i]);
        paragPresenterRef pp = layoutOf(p);
        // The fraction is dropped at each paragraph, not once at the end: two heights of 10.6 give
        // bottoms 10 and 20, not 21. The kept wholeTops must follow the same rule.
        const int32_t bottom = plat::toInt32(top + pp->height);
        if ((i == 0 || top < y) && (i == last || y <= bottom)) {
            if (i == last && bottom < y) x = width + 1;
            pp->loc2char(*this, p, 0, top, x, y, *locator);
            locator->src = self();
            locator->ch += count;
            locator->pgiNo = int32_t(i);
            return;
        }
        count += lengthOf(p, *pp);
        top = bottom;
        textUtils::yield();
    }
    trace::put("char2Loc() --> CHLOC was not initializd! mx,my=" + plat::Str(x) + "," + plat::Str(y));
}

// Places the locator at a character of the whole text. The position used is held in range, but
// locator->ch gets back the value asked for, so a ch of -5 is placed as 0 and stays -5.
void textPresenter::char2Loc(int32_t ch, const textLocatorRef& locator) {
    plat::require(locator);
    // Held to 0 .. length + 1; the upper bound is the last paragraph's CR
    // position, applied when the walk reaches it.
    int32_t t = std::max(0, ch);
    if (chops.empty()) {
        t = std::min(t, length() + 1);
        layoutEmpty(*this);
        emptyStyler->char2loc(*this, *emptyParag, 0, 0, t, *locator);
        return;
    }
    const size_t last = chops.size() - 1;
    if (layoutKept()) {
        // Straight to the paragraph that holds the character.
        int32_t at = t;
        // findChop takes the position by reference and leaves in it the position inside the
        // paragraph found.
        const int f = findChop(at);
        if (f >= 0 && topsExtendToIndex(size_t(f))) {
            paragObj& p = *plat::require(chops[size_t(f)]);
            paragPresenterRef pp = layoutOf(p);
            pp->char2loc(*this, p, 0, wholeTops[size_t(f)], std::min(at, lengthOf(p, *pp)), *locator);
            locator->src = self();
            locator->ch = ch;
            locator->pgiNo = f;
            return;
        }
    }
    int32_t top = 0;
    for (size_t i = 0; i <= last; ++i) {
        paragObj& p = *plat::require(chops[i]);
        paragPresenterRef pp = layoutOf(p);
        const int32_t F = lengthOf(p, *pp);
        // With paragraph lengths 6 and 4, position 6 stays in the first paragraph, while 8 becomes
        // 2 in the second. The last paragraph takes whatever is left, cut to its length.
        if (t <= F || i == last) {
            pp->char2loc(*this, p, 0, top, std::min(t, F), *locator);
            locator->src = self();
            locator->ch = ch;
            locator->pgiNo = int32_t(i);
            return;
        }
        t -= F;
        top = plat::toInt32(top + pp->height);
        textUtils::yield();
    }
    trace::put("char2Loc() --> CHLOC was not found??  CH=" + plat::Str(ch));
}

// Places all locators that ask for a refresh in one pass over the paragraphs. The list must be in
// ascending order of ch: the pass only moves forward, and an earlier position would reach the
// current paragraph as a negative or too small offset.
void textPresenter::char2Loc(const std::vector<textLocatorRef>& locators) {
    size_t k = 0;
    while (k < locators.size() && !(locators[k] && locators[k]->pleaseRefresh > 0)) ++k;
    if (k == locators.size()) return;
    textLocatorRef cur = locators[k];

    // After cur was placed: copies for the entries at the same position, the
    // next other entry becomes cur (nil at the end of the list).
    auto advance = [&]() {
        for (++k; k < locators.size(); ++k) {
            const textLocatorRef& e = locators[k];
            textUtils::yield();
            if (!e || e->pleaseRefresh <= 0) continue;
            if (e->ch == cur->ch) {
                const int32_t keep = e->ch;
                e->becomes(cur);
                e->ch = keep;
                e->pleaseRefresh = 0;
                continue;
            }
            cur = e;
            return;
        }
        cur = nullptr;
    };

    if (chops.empty()) {
        layoutEmpty(*this);
        emptyStyler->char2loc(*this, *emptyParag, 0, 0, cur->ch, *cur);
        // An empty text has a single place, so the first result serves the other entries whatever
        // their ch.
        for (++k; k < locators.size(); ++k) {
            const textLocatorRef& e = locators[k];
            if (e && e->pleaseRefresh > 0) {
                e->becomes(cur);
                e->pleaseRefresh = 0;
            }
        }
        return;
    }
    const size_t last = chops.size() - 1;
    const bool kept = layoutKept();
    int32_t top = 0;
    int32_t sum = 0;
    for (size_t i = 0; i <= last && cur; ++i) {
        if (kept) {
            // Straight to the paragraph of the next locator.
            int32_t at = cur->ch;
            const int f = findChop(at);
            // Jumps go forward only, and i, sum and top must move together, since the offset and
            // height below are counted from them.
            if (f > int(i) && topsExtendToIndex(size_t(f))) {
                i = size_t(f);
                sum = charsBefore(i);
                top = wholeTops[i];
            }
        }
        paragObj& p = *plat::require(chops[i]);
        paragPresenterRef pp = layoutOf(p);
        const int32_t F = lengthOf(p, *pp);
        // Several locators can fall in one paragraph, so they are served before moving on; the
        // last paragraph also takes those past the end.
        while (cur && (cur->ch - sum <= F || i == last)) {
            const int32_t keep = cur->ch;
            pp->char2loc(*this, p, 0, top, cur->ch - sum, *cur);
            cur->src = self();
            cur->pgiNo = int32_t(i);
            // The paragraph's presenter was given an offset inside the paragraph, so the position
            // in the whole text is put back. advance() compares it with the next entries.
            cur->ch = keep;
            advance();
        }
        sum += F;
        top = plat::toInt32(top + pp->height);
        textUtils::yield();
    }
}

namespace {
// Line starts of the whole text, one per wrapped line, then one that closes
// the list (the end of the text + 1).
std::vector<int32_t> lineStarts(textPresenter& t) {
    std::vector<int32_t> starts;
    int32_t n = 0;
    for (const paragObjRef& pr : t.chops) {
        paragObj& p = *plat::require(pr);
        paragPresenterRef pp = t.layoutOf(p);
        // Each lnWRAP entry is the last index of a line, so a line covers prevLast + 1 to w. A
        // paragraph with lines of 5 and 3 characters gives starts 1 and 6.
        int32_t prevLast = -1;
        for (int32_t w : pp->lnWRAP) {
            starts.push_back(n + 1);
            n += pp->nbCharOneLine(prevLast + 1, w);
            prevLast = w;
        }
        // The paragraph's CR takes one position: after those 8 characters n becomes 9, and the
        // next start, or the closing entry, is 10.
        n += 1;
        textUtils::yield();
    }
    starts.push_back(n + 1);
    return starts;
}
}  // namespace

// Moves the caret one wrapped line up (-1) or down (1), keeping its character column and not its
// horizontal place. Another direction leaves it where it was, though not before 1.
void textPresenter::caretChangeWrapline(const textLocatorRef& locator, int32_t direction) {
    plat::require(locator);
    int32_t u = locator->ch;
    // Position 1 is the result when the text has no paragraph or no line.
    locator->setCH(1);
    if (chops.empty()) return;
    const std::vector<int32_t> starts = lineStarts(*this);
    const int32_t n = starts.back() - 1;
    const int32_t lines = int32_t(starts.size()) - 1;
    if (lines <= 0) return;
    // A caret before the first position moves from the first line.
    u = std::max(u, 1);
    int32_t w = 0;
    while (w + 1 < lines && starts[size_t(w + 1)] <= u) ++w;
    const int32_t diff = u - starts[size_t(w)];
    int32_t pos = u;
    if (direction == -1) {
        // With starts 1, 6, 10, going up from 9 keeps column 3 and gives 4; going down from 5 has
        // column 4, cut to 3, and gives 9. The closing entry makes starts[w + 2] valid on the line
        // before the last.
        pos = w == 0 ? 1 : starts[size_t(w - 1)] + std::min(diff, starts[size_t(w)] - starts[size_t(w - 1)] - 1);
    } else if (direction == 1) {
        pos = w == lines - 1 ? n
                             : starts[size_t(w + 1)] + std::min(diff, starts[size_t(w + 2)] - starts[size_t(w + 1)] - 1);
    }
    locator->setCH(pos);
}

namespace {
// Gives one entry per character so that caret positions can index the text; bytes C3 A9 become E9.
// Nothing is rejected: a sequence cut short by the end yields a value from the bytes it has.
std::u32string codePoints(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t v = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        size_t k = 1;
        for (; k <= size_t(extra) && i + k < s.size(); ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(v);
        i += k;
    }
    return out;
}

// From C0 up, characters count as part of a word unless excluded here, so accented letters do.
// Apostrophes do not, straight or curly, and split a word in two.
bool isWordChar(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (c == 0xA0 || c == 0xAB || c == 0xBB || c == 0xD7 || c == 0xF7) return false;  // spaces, guillemets, signs
    if (c < 0xC0) return false;
    return !(c >= 0x2000 && c <= 0x206F);  // the general punctuation
}
}  // namespace

// On success offset is the position inside the paragraph whose lines are returned. The list is
// empty when there is no kept layout or no paragraph for ch.
std::vector<paragPresenter::lineShape> textPresenter::linesAt(int32_t ch, int32_t& offset) {
    offset = std::max(0, ch);
    if (chops.empty() || !layoutKept()) return {};
    const int f = findChop(offset);
    if (f < 0 || size_t(f) >= chops.size()) return {};
    paragObj& p = *plat::require(chops[size_t(f)]);
    return layoutOf(p)->lineShapes(*this, p);
}

int32_t textPresenter::lineEdge(int32_t ch, bool end) {
    const std::vector<int32_t> starts = lineStarts(*this);
    const int32_t lines = int32_t(starts.size()) - 1;
    if (lines <= 0) return 1;
    const int32_t u = std::max(ch, 1);
    int32_t w = 0;
    while (w + 1 < lines && starts[size_t(w + 1)] <= u) ++w;
    // The end is the position just before the next line's start, on a paragraph's last line its
    // CR: with starts 1, 6, 10, position 7 gives 6 and 9.
    return end ? starts[size_t(w + 1)] - 1 : starts[size_t(w)];
}

// Forward goes to the start of the next word, or one past the text; backward goes to the start of
// the current or previous word, or 1. In "un deux", 2 goes forward to 4, and both 6 and 4 go back,
// to 4 and 1.
int32_t textPresenter::wordEdge(int32_t ch, int32_t direction) {
    const std::u32string c = codePoints(xtractData(""));
    const int32_t len = int32_t(c.size());
    auto word = [&c](int32_t pos) { return isWordChar(c[size_t(pos - 1)]); };  // 1-based
    int32_t i = std::clamp(ch, 1, len + 1);
    if (direction > 0) {
        while (i <= len && word(i)) ++i;
        while (i <= len && !word(i)) ++i;
        return i;
    }
    // Stepping back first makes a caret already at a word's start go to the word before.
    --i;
    while (i >= 1 && !word(i)) --i;
    while (i >= 1 && word(i)) --i;
    return i + 1;
}

void textPresenter::drawCaret(const bGraphicsRef& g, double x, double y, bool visible, plat::Color colour,
                              const textLocatorRef& locator) {
    plat::require(g);
    plat::require(locator);
    if (!visible) return;
    g->setForeColor(colour);
    g->fillRect(x + locator->x, y + locator->y - 1, 1, locator->h + 2, false);
}

// Both locators must have been placed already, as only their stored line, x, y and h are used.
// They may come in either order. The unnamed parameter has no effect.
void textPresenter::drawSelection(const bGraphicsRef& g, double x, double y, double, double selWidth,
                                  plat::Color colour, const textLocatorRef& fromIn, const textLocatorRef& toIn) {
    plat::require(g);
    plat::require(fromIn);
    plat::require(toIn);
    const bool swap = toIn->ch < fromIn->ch;
    const textLocator& from = swap ? *toIn : *fromIn;
    const textLocator& to = swap ? *fromIn : *toIn;
    g->setForeColor(colour);
    if (from.pgiNo == to.pgiNo && from.wrapLine == to.wrapLine) {
        g->fillRect(x + from.x - 1, y + from.y - 1, std::min(to.x, selWidth) - from.x + 2, from.h + 2, false);
        return;
    }
    // A selection over several lines is three boxes: the first line to the right edge, the lines
    // between, and the last line from the left. Each overlaps the next by one unit so that no gap
    // shows: with y = 0, a first line at 0 of height 20 and a last line at 60, they start at -1,
    // 19 and 60.
    const double t1 = y + from.y - 1;
    const double h1 = from.h + 1;
    g->fillRect(x + from.x - 1, t1, selWidth - from.x + 2, h1, false);
    const double t2 = t1 + h1 - 1;
    const double h2 = to.y - (from.y + from.h) + 2;
    g->fillRect(x - 1, t2, selWidth + 2, h2, false);
    g->fillRect(x - 1, t2 + h2 - 1, to.x + 2, to.h + 2, false);
}

void textPresenter::drawSelection(const bGraphicsRef& g, double x, double y, plat::Color colour,
                                  const textLocatorRef& from, const textLocatorRef& to) {
    drawSelection(g, x, y, x, width, colour, from, to);
}
