/*
 * Turns a paragraph's stored line and segment arrays into drawing, hit tests and page filling. The
 * entry points convert their coordinates and hand a mode number to BigLoopManyPurposes, which
 * works out where a line stands and passes its range of segments to drawOneLine, loc2charOneLine
 * or char2locOneLine. Hit tests and paging answer through the caller's textLocator. The arrays are
 * read as they stand, so the line breaker must have run since the last change to the runs. Between
 * calls, a flag in textUtils remembers whether the paragraph walked last was a chapter.
 */
#include "text/layout/paragPresenter.h"

#include <algorithm>
#include <cmath>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "text/layout/paragCalculator.h"
#include "text/layout/textLocator.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

namespace {

// Segments name their run by index. An index outside the paragraph's runs, as a layout older than
// the paragraph can hold, throws here instead of reading past the vector.
const textStringRef& runAt(const paragObj& p, int32_t i) {
    if (i < 0 || size_t(i) >= p.tString.size()) throw plat::OutOfBoundsException();
    return plat::require(p.tString[size_t(i)]);
}

// Characters at..at+lon-1 of the run.
std::string segText(const textString& r, int32_t at, int32_t lon) { return plat::Mid(r.tData, at, lon); }

const plat::Color kChapterDots = plat::Color(0x99, 0x99, 0x99);

// The run's hit search starts from an estimate in widths of "n", which is 0
// for a point within the first "n" of a segment and then answers the left
// edge of the first character whatever the point. Steps right while the
// next character edge is strictly nearer, so that a click on the right half
// of a segment's first characters lands after them. Offsets count as the
// run's search does: after a skipped page break they count it too.
void nearerEdge(const bGraphicsRef& g, const textString& r, const std::string& text, int32_t at, int32_t lon,
                double F, int32_t& W, double& V) {
    // The text measured below still has the page break at its front while W does not count it, so
    // the edge after W characters is the width of W + 1, and W stops one character earlier.
    const int32_t skipped = (at == 1 && r.isPageBreak()) ? 1 : 0;
    // V is the left edge of character W and N its right edge. With characters 10 wide and F = 7, N
    // = 10 is 3 away and V = 0 is 7 away, so W becomes 2; the next edge, 20, is farther and ends
    // the search. At F = 5 the distances are equal and W stays 1.
    while (W >= 1 && W <= lon - skipped) {
        const double N = g->stringWidth(plat::Left(text, W + skipped));
        if (!(N - F < F - V)) return;
        ++W;
        V = N;
    }
}

}  // namespace

void paragPresenter::draw(const bGraphicsRef& g, textPresenter& src, const paragObj& paragraph, double x, double y,
                          double crop) {
    plat::require(g);
    if (src.width > 0 && !g->inView(x, y, src.width, height)) return;
    BigLoopManyPurposes(g, src, paragraph, plat::toInt32(x), plat::toInt32(y), plat::toInt32(crop), 0, 0, nullptr, 0);
}

// The point travels in a and b. No surface is passed, because the walker measures on the helper
// surface in this mode.
void paragPresenter::loc2char(textPresenter& src, const paragObj& paragraph, double x, double y, double px,
                              double py, textLocator& locator) {
    BigLoopManyPurposes(nullptr, src, paragraph, plat::toInt32(x), plat::toInt32(y), plat::toInt32(px),
                        plat::toInt32(py), 0, &locator, 1);
}

void paragPresenter::char2loc(textPresenter& src, const paragObj& paragraph, double x, double y, int32_t ch,
                              textLocator& locator) {
    BigLoopManyPurposes(nullptr, src, paragraph, plat::toInt32(x), plat::toInt32(y), 0, 0, ch, &locator, 2);
}

// The locator is both input and output: wrapLine says which line to start from and comes back as
// the first line not yet placed. While inactive comes back true, lines remain, and the same
// locator passed with the next page's room continues from there.
void paragPresenter::drawInto(const bGraphicsRef& g, textPresenter& src, const paragObj& paragraph, double x,
                              double y, double room, textLocator& locator, bool firstOnPage) {
    BigLoopManyPurposes(g, src, paragraph, plat::toInt32(x), plat::toInt32(y), 0, plat::toInt32(room), 0, &locator,
                        3, firstOnPage);
}

void paragPresenter::recalc(textPresenter& src, const paragObj& paragraph) {
    paragCalculatorRef calc = src.getCalculator(paragraph, *this);
    calc->phazALL();
}

void paragPresenter::BigLoopManyPurposes(const bGraphicsRef& g, textPresenter& src, const paragObj& paragraph,
                                         int32_t x, int32_t y, int32_t a, int32_t b, int32_t ch,
                                         textLocator* locator, int32_t mode, bool firstOnPage) {
    // Setup: style, spacing, chapter mark, default character style, column.
    paragStyleRef s = paragraph.pStyle ? paragraph.pStyle : src.defaultParagStyle;
    // The paragraph's own style wins, then the text's, then the general default. lineShapes uses
    // the same order and must keep it, or its tops would differ from the lines drawn here.
    if (!s) s = textUtils::getDefaultParagStyle();
    const int32_t dyB = plat::toInt32(s->dyBefore);
    const int32_t dyLn = plat::toInt32(s->dyLine);
    const int32_t dyA = plat::toInt32(s->dyAfter);
    const double dxL = s->dxLeft, dxR = s->dxRight, dxF = s->dxFirst;
    int32_t align = s->align;

    const bool isChapter = s->name == "chapitre";
    // Only the first of several chapter paragraphs in a row gets the mark. The flag must be read
    // before the next line overwrites it. For a plain paragraph followed by two chapters, the
    // first chapter finds it false and is marked, the second finds it true and is not. The result
    // therefore depends on the order in which paragraphs are walked.
    bool mark = isChapter && !textUtils::presenterWasChapter;
    textUtils::presenterWasChapter = isChapter;
    if (!mark) mark = !paragraph.tString.empty() && paragraph.tString[0] && paragraph.tString[0]->isPageBreak();

    textStyleRef ts = src.defaultTextStyle ? src.defaultTextStyle : textUtils::getDefaultTextStyle();
    const double avail = std::max(0.0, src.width - dxL - dxR);
    // Without a usable column there is nothing to centre in or push against: avail is 0, and the
    // line's own width would shift it left of rowX.
    if (!(avail > 0)) align = 1;

    bGraphicsRef m;
    if (mode == 1 || mode == 2) {
        m = textUtils::bGraphicsHelper();
        m->useContext(src.ctx);
    }
    if (locator) locator->pleaseRefresh = 0;

    double top = y + dyB;
    const int32_t rowX = plat::toInt32(x + dxL);
    double lineX = rowX + dxF;
    // Characters on the lines already passed; mode 1 adds it to turn a position in the line into
    // one in the paragraph.
    int32_t sum = 0;
    int32_t prevLast = -1;
    double used = dyB;
    // A paragraph that starts on the page spends its space before out of the
    // room too, so that its lines stay inside the page.
    double left = b - dyB;
    bool placedOne = false;

    const int32_t lines = lineCount();
    for (int32_t i = 0; i < lines; ++i) {
        // A line's segments run from the one after the previous line's last to its own last, so
        // prevLast has to advance on every path that goes on to another line.
        const int32_t from = prevLast + 1;
        const int32_t to = lnWRAP[size_t(i)];
        const double asc = lnASC[size_t(i)];
        const double lh = lnH[size_t(i)];
        const double next = top + lh + dyLn;
        const bool isLast = i == lines - 1;

        if (align == 3) lineX = rowX + (avail - lnW[size_t(i)]);
        else if (align == 2) lineX = rowX + (avail - lnW[size_t(i)]) / 2;

        switch (mode) {
            case 0: {
                if (i == 0 && mark) {
                    g->setForeColor(kChapterDots);
                    // c is 12 left of the column's centre, so the three dots, 12 apart and 6 wide,
                    // are centred on it. They sit around y, the paragraph's top edge, and not
                    // around the first line's top.
                    const double c = rowX + avail / 2 - 12;
                    g->fillOval(c - 3, y - 3, 6, 6);
                    g->fillOval(c + 12 - 3, y - 3, 6, 6);
                    g->fillOval(c + 24 - 3, y - 3, 6, 6);
                }
                // A wrapped line out of the surface's view (or its clip) is
                // not drawn: its text is not even laid out by the platform.
                if (!(src.width > 0) || g->forPrinting ||
                    g->inView(rowX - std::abs(dxF), top - 2, avail + 2 * std::abs(dxF), lh + 4))
                    drawOneLine(g, paragraph, ts, from, to, lineX, top + asc, a);
                break;
            }
            case 1: {
                // A point above the paragraph falls to the first line and one below it to the
                // last. The space after a line belongs to that line: with top 0, height 20 and
                // spacing 2, b = 22 still hits the first line and 23 goes on to the second.
                if ((i == 0 || top < b) && (isLast || b <= next)) {
                    loc2charOneLine(m, paragraph, ts, from, to, lineX, a, *locator);
                    // The one-line search counts from 1 within the line. Position 2 on a second
                    // line that follows 5 characters becomes 7.
                    locator->ch += sum;
                    locator->wrapLine = i;
                    locator->y = top;
                    locator->h = lh;
                    locator->peekPgStyle = s;
                    return;
                }
                sum += nbCharOneLine(from, to);
                break;
            }
            case 2: {
                // The last line takes one position more, the one after its last character. With
                // lines of 5 and 3 characters, ch 5 is on the first line, 6 becomes 1 on the
                // second, and 9 becomes 4, the end of the text. A larger ch matches no line and
                // leaves the locator's position unset.
                const int32_t n = nbCharOneLine(from, to) + (isLast ? 1 : 0);
                if (ch <= n) {
                    char2locOneLine(m, paragraph, ts, from, to, lineX, ch, isLast, *locator);
                    locator->wrapLine = i;
                    locator->y = top;
                    locator->h = lh;
                    locator->peekPgStyle = s;
                    return;
                }
                ch -= n;
                break;
            }
            case 3: {
                // Passing over these lines also resets the page's start: top returns to y and the
                // whole room is available, since the space before the paragraph and the first-line
                // indent were spent on the earlier page.
                if (i < locator->wrapLine) {
                    // Drawn on an earlier page: the next line goes to the page top.
                    locator->ch = i + 1;
                    locator->inactive = false;
                    prevLast = to;
                    top = y;
                    used = 0;
                    left = b;
                    lineX = rowX;
                    textUtils::yield();
                    continue;
                }
                // A line taller than the whole page still takes the page it opens.
                if (left < lh && !(firstOnPage && !placedOne)) {
                    locator->inactive = true;
                    return;
                }
                // A line out of the surface's view is not drawn: its text is
                // not even laid out by the platform.
                if (g && (g->forPrinting || g->inView(rowX - std::abs(dxF), top - 2, avail + 2 * std::abs(dxF), lh + 4)))
                    drawOneLine(g, paragraph, ts, from, to, lineX, top + asc, 0);
                placedOne = true;
                const double step = lh + dyLn;
                used += step;
                left -= step;
                locator->wrapLine = i + 1;
                locator->h = used + (isLast ? dyA : 0);
                locator->y = top + step;
                locator->inactive = false;
                break;
            }
            default:
                break;
        }
        textUtils::yield();
        prevLast = to;
        top = next;
        lineX = rowX;
    }
}

std::vector<paragPresenter::lineShape> paragPresenter::lineShapes(const textPresenter& src,
                                                                  const paragObj& paragraph) const {
    paragStyleRef s = paragraph.pStyle ? paragraph.pStyle : src.defaultParagStyle;
    if (!s) s = textUtils::getDefaultParagStyle();
    // The walker's steps: the space before, then each line's height and the
    // space between lines.
    const int32_t dyLn = plat::toInt32(s->dyLine);
    double top = plat::toInt32(s->dyBefore);
    int32_t start = 0, prevLast = -1;
    std::vector<lineShape> lines;
    lines.reserve(lnWRAP.size());
    for (size_t i = 0; i < lnWRAP.size(); ++i) {
        const int32_t chars = nbCharOneLine(prevLast + 1, lnWRAP[i]);
        lines.push_back({start, chars, top, lnH[i]});
        start += chars;
        top += lnH[i] + dyLn;
        prevLast = lnWRAP[i];
    }
    return lines;
}

namespace {
uint64_t linesDrawnCount = 0;
}  // namespace

uint64_t paragPresenter::linesDrawn() { return linesDrawnCount; }

void paragPresenter::drawOneLine(const bGraphicsRef& g, const paragObj& paragraph, const textStyleRef& ts,
                                 int32_t from, int32_t to, double x, double baseline, double crop) {
    ++linesDrawnCount;
    for (int32_t k = from; k <= to; ++k) {
        const textStringRef& r = runAt(paragraph, segTS[size_t(k)]);
        const int32_t at = segAT[size_t(k)], lon = segLON[size_t(k)];
        // Uncropped segments are drawn by the run itself, which leaves the width it advanced in
        // lastSUBW; that is read at once to place the next segment.
        if (crop == 0) {
            if (!r->tStyle) ts->applyTo(g);
            r->vDraw(g, x, baseline, at, lon, true);
            x += r->lastSUBW;
        } else {
            if (r->tStyle) r->tStyle->applyTo(g);
            else ts->applyTo(g);
            // A segment that covers its whole run drops the leading page-break character, so it is
            // neither measured nor drawn.
            const std::string text = (at <= 1 && lon >= r->length())
                                         ? (r->isPageBreak() ? r->tData.substr(1) : r->tData)
                                         : segText(*r, at, lon);
            const double w = g->stringWidth(text);
            // crop is the width still free on the line. With crop 100 and segments 60 and 70 wide,
            // the first is drawn whole and leaves 40, the second is cut at 40, and the rest of the
            // line is skipped.
            if (crop < w) {
                g->drawStringCropped(text, x, baseline, crop, -999);
                return;
            }
            g->drawString(text, x, baseline, -999);
            x += w;
            crop -= w;
        }
        textUtils::yield();
    }
}

void paragPresenter::loc2charOneLine(const bGraphicsRef& g, const paragObj& paragraph, const textStyleRef& ts,
                                     int32_t from, int32_t to, double x, double px, textLocator& locator) {
    std::vector<int32_t> positions;
    std::vector<double> edges;
    std::vector<textStyleRef> styles;
    // Distance from the start of the current segment to the point; each segment passed takes its
    // width off.
    double F = px - x;
    int32_t chars = 0;
    size_t pick = 0;
    if (F > 0) {
        for (int32_t k = from; k <= to; ++k) {
            const textStringRef& r = runAt(paragraph, segTS[size_t(k)]);
            const int32_t at = segAT[size_t(k)], lon = segLON[size_t(k)];
            if (r->tStyle) {
                styles.push_back(r->tStyle);
                r->vApplyStyle(g);
            } else {
                ts->applyTo(g);
                styles.push_back(ts);
            }
            const std::string text = segText(*r, at, lon);
            const double w = g->stringWidth(text);
            int32_t W;
            double V;
            if (F < w) {
                if (F > 0) {
                    W = r->vLoc2Char(g, F, at, lon, true, false);
                    V = r->lastSUBW;
                    nearerEdge(g, *r, text, at, lon, F, W, V);
                } else {
                    // Reached when the point lies exactly on the boundary, or when nearerEdge
                    // rounded up to the end of the segment before. With widths 30 and 40 and F =
                    // 28, the first segment can answer V = 30, leaving F = -2; this start position
                    // then leads back to the end of the first segment.
                    W = 1;
                    V = 0;
                }
            } else {
                W = lon + 1;
                V = w;
            }
            x += V;
            if (W > 0) {
                // The end of one segment and the start of the next carry the same number: after 3
                // characters both are 4. Choosing between them decides only which segment's style
                // is reported.
                positions.push_back(chars + W);
                edges.push_back(x);
                if (W <= lon) {
                    // A point at the very start of a segment belongs to the end of the one before.
                    if (W == 1 && pick > 0) --pick;
                    break;
                }
                ++pick;
            }
            chars += lon;
            F -= V;
            textUtils::yield();
        }
    }
    // pick has moved past the last entry when the point lies beyond the line, which answers the
    // position after its last character: 8 for segments of 3 and 4. A point at or before the
    // line's start records nothing and gives position 1 with the default style.
    if (positions.empty() || positions.size() - 1 < pick) {
        locator.ch = chars + 1;
        locator.x = x;
        locator.peekTxStyle = styles.empty() ? ts : styles.back();
    } else {
        locator.ch = positions[pick];
        locator.x = edges[pick];
        locator.peekTxStyle = styles[pick];
    }
}

void paragPresenter::char2locOneLine(const bGraphicsRef& g, const paragObj& paragraph, const textStyleRef& ts,
                                     int32_t from, int32_t to, double x, int32_t ch, bool isLast,
                                     textLocator& locator) {
    textStyleRef before;
    textStyleRef current = ts;
    // A line without segments (a paragraph without runs) takes the text's default style.
    if (from > to) before = ts;
    for (int32_t k = from; k <= to; ++k) {
        const textStringRef& r = runAt(paragraph, segTS[size_t(k)]);
        const int32_t at = segAT[size_t(k)], lon = segLON[size_t(k)];
        before = current;
        if (r->tStyle) {
            current = r->tStyle;
            r->vApplyStyle(g);
        } else {
            current = ts;
            ts->applyTo(g);
        }
        const std::string text = segText(*r, at, lon);
        // The last segment of the last line also accepts the position after its end; elsewhere
        // that position is the first of the next segment.
        if (ch <= lon || (isLast && k == to)) {
            if (ch > 1) x += g->stringWidth(plat::Left(text, ch - 1));
            break;
        }
        x += g->stringWidth(text);
        ch -= lon;
        textUtils::yield();
    }
    locator.x = x;
    // At the first character of a segment the style is that of the segment before it, as in
    // loc2charOneLine. With segments of 3 and 4 characters, ch 4 becomes 1 in the second and
    // reports the first one's style. At the start of a line it is the default style.
    locator.peekTxStyle = ch > 1 ? current : before;
}

// An empty range, from greater than to, gives 0, which is what a line without segments needs.
int32_t paragPresenter::nbCharOneLine(int32_t from, int32_t to) const {
    int32_t n = 0;
    for (int32_t k = from; k <= to; ++k) n += segLON[size_t(k)];
    return n;
}

void paragPresenter::dumpSEG(int32_t n) const {
    trace::put("PARAGPRESENTER(" + plat::Str(n) + ") dump seg");
    for (size_t k = 0; k < segTS.size(); ++k)
        trace::put(plat::Str(int64_t(k)) + "   SEG:" + plat::Str(segTS[k]) + "  at:" + plat::Str(segAT[k]) +
                   "  lon:" + plat::Str(segLON[k]));
    // These are indexes of each line's last segment and can be matched with the numbers that open
    // the SEG rows.
    for (int32_t w : lnWRAP) trace::put("  WARP AT:" + plat::Str(w));
}
