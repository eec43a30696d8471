#include "text/layout/paragCalculator.h"

#include <algorithm>
#include <cmath>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Numbers.h"
#include "platform/base/Strings.h"
#include "text/layout/paragPresenter.h"
#include "text/layout/textPresenter.h"
#include "text/model/textUtils.h"

bool paragCalculator::referenceMeasuring = false;

namespace {

int32_t charCount(std::string_view s) {
    int32_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

}  // namespace

// ---- word widths ----------------------------------------------------------------
//
// The framework's shaping does not reach across a space, so a text's width
// is the sum of the widths of its words and spaces. The breaker adds up
// words measured once instead of measuring each piece whole, and finds the
// same breaks: widths are added in pixels (multiples of 1/64) and divided by
// the zoom at the end, as the measure of the whole does. Hyphens kern with
// their neighbours: a word is measured up to its hyphen as a piece of its own.

void paragCalculator::useStyleOf(const textString& r) {
    const textStyle& st = r.tStyle ? *r.tStyle : *defsty;
    wordWidths& store = *widthStore;
    // Widths measured on another surface (or on one that is gone) are not
    // this surface's: the store starts again.
    if (store.surface.owner_before(gHelp) || gHelp.owner_before(store.surface)) {
        store.forget();
        store.surface = gHelp;
    }
    // Forgetting keeps the tables, so widths_ stays valid.
    if (store.count > 200000) store.forget();
    const double z = gHelp->z();
    StyleInUse& u = styleInUse_;
    const bool sameStore = !u.store.owner_before(widthStore) && !widthStore.owner_before(u.store);
    if (widths_ && sameStore && u.size == st.tSize && u.bold == st.tBold && u.italic == st.tItalic &&
        u.underline == st.tUnderline && u.z == z && u.font == st.tFont)
        return;
    std::string key = st.tFont;
    key += '|';
    key += std::to_string(st.tSize);
    key += st.tBold ? 'b' : '-';
    key += st.tItalic ? 'i' : '-';
    key += st.tUnderline ? 'u' : '-';
    key += std::to_string(z);
    widths_ = &store.byStyle[key];
    u.store = widthStore;
    u.font = st.tFont;
    u.size = st.tSize;
    u.bold = st.tBold;
    u.italic = st.tItalic;
    u.underline = st.tUnderline;
    u.z = z;
}

// Width in pixels: the measure times the zoom, back on the 1/64 grid.
double paragCalculator::tokenWidth(const std::string& token) {
    auto it = widths_->find(token);
    if (it != widths_->end()) return it->second;
    const double w = std::round(gHelp->stringWidth(token) * gHelp->z() * 64) / 64;
    widths_->emplace(token, w);
    ++widthStore->count;
    return w;
}

double paragCalculator::spanWidthUpTo(std::string_view text, double limit) {
    // The words and spaces added up in text order: widths are never
    // negative, so a sum past the limit stays past it.
    const double z = gHelp->z();
    double w = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ') continue;
        if (i > start) w += tokenWidth(std::string(text.substr(start, i - start)));
        w += tokenWidth(" ");
        start = i + 1;
        if (limit < w / z) return w / z;
    }
    if (start < text.size()) w += tokenWidth(std::string(text.substr(start)));
    return w / z;
}

int32_t paragCalculator::runChars(int32_t i) {
    if (size_t(i) >= runChars_.size()) runChars_.resize(size_t(i) + 1, -1);
    int32_t& n = runChars_[size_t(i)];
    if (n < 0) n = run(i)->length();
    return n;
}

void paragCalculator::seedCursor(int32_t i, int32_t at, size_t byte) {
    cursorRun_ = i;
    cursorChar_ = at;
    cursorByte_ = byte;
}

std::string_view paragCalculator::runTextFrom(int32_t i, int32_t at) {
    const std::string& data = run(i)->tData;
    if (at < 1) at = 1;
    if (i != cursorRun_ || at < cursorChar_) {
        cursorRun_ = i;
        cursorChar_ = 1;
        cursorByte_ = 0;
    }
    while (cursorChar_ < at && cursorByte_ < data.size()) {
        ++cursorByte_;
        while (cursorByte_ < data.size() && (static_cast<unsigned char>(data[cursorByte_]) & 0xC0) == 0x80)
            ++cursorByte_;
        ++cursorChar_;
    }
    if (cursorChar_ < at) return {};
    return std::string_view(data).substr(cursorByte_);
}

// The cut of an overflowing try segment n at its last space or hyphen whose
// text, the break included, is narrower than the free width: what fitting
// the segment and searching its fitted text backwards for a break gives.
// False when the segment has no such break; nothing is changed then.
bool paragCalculator::cutAtLastFittingBreak(int32_t n) {
    const int32_t ri = essSEG[size_t(n)];
    const textString& r = *run(ri);
    const int32_t at = essAT[size_t(n)];
    const int32_t lon = essLON[size_t(n)];
    if (at < 1 || at > runChars(ri)) return false;
    applyStyleOf(r);
    useStyleOf(r);
    // The fitted part leaves out a leading page break, and the fit finds
    // nothing when the free width is under the width of "n". The part is
    // read in place: only its beginning, up to the first word that does not
    // fit, is ever looked at.
    const bool skipBreak = at == 1 && r.isPageBreak();
    const std::string_view whole = runTextFrom(ri, skipBreak ? 2 : at);
    std::string_view part = whole;
    const int32_t partChars = skipBreak ? lon - 1 : lon;
    if (partChars <= 0) part = {};
    else if (partChars < runChars(ri) - (skipBreak ? 2 : at) + 1)
        part = part.substr(0, plat::ByteOffset(part, partChars));
    const double x = wReste;
    const double z = gHelp->z();
    const double wn = tokenWidth("n") / z;
    // What the fit would find: nothing for an empty part, or when the free
    // width holds less than one "n" (the estimate only matters below 1).
    const double est = wn > 0 ? x / wn : (x > 0 ? 1.0 : 0.0);
    if (part.empty() || plat::toInt32(std::max(0.0, std::min(1.0, est))) == 0) return false;

    double sum = 0;          // pixels of the words and spaces before the current word
    int32_t chars = 0;       // characters before the current word
    int32_t best = 0;
    double bestBefore = 0;
    bool past = false;
    size_t start = 0;
    // The last character before the current space that is not one: a space
    // after an opening guillemet is no break, nor one before a closing mark.
    uint32_t prev = nonSpaceBefore(ri, byteIn(ri, whole));
    // Each word with the space after it; its hyphens are breaks too.
    while (start < part.size() && !past) {
        size_t end = part.find(' ', start);
        const bool spaced = end != std::string::npos;
        if (!spaced) end = part.size();
        const std::string word(part.substr(start, end - start));
        for (size_t h = 0; h < word.size(); ++h) {
            if (word[h] == '-') {
                const double through = sum + tokenWidth(word.substr(0, h + 1));
                if (!(through / z < x)) {
                    past = true;
                    break;
                }
                best = chars + charCount(std::string_view(word).substr(0, h)) + 1;
                bestBefore = h ? sum + tokenWidth(word.substr(0, h)) : sum;
            }
        }
        if (past || !spaced) break;
        const double before = sum + (word.empty() ? 0 : tokenWidth(word));
        const double through = before + tokenWidth(" ");
        if (!(through / z < x)) break;
        chars += charCount(word) + 1;
        if (!word.empty()) prev = textUtils::lastNonSpace(word);
        uint32_t next = textUtils::firstNonSpace(part.substr(end + 1));
        if (next == 0) next = nonSpaceAfter(ri, whole.substr(part.size()));
        if (!textUtils::keepsToTheWordBefore(next) && !textUtils::keepsToTheWordAfter(prev)) {
            best = chars;
            bestBefore = before;
        }
        sum = through;
        start = end + 1;
    }
    if (best == 0) return false;
    if (textUtils::cancelRequested()) {
        cutCancelled_ = true;
        return true;
    }
    essLON[size_t(n)] = best;
    essW[size_t(n)] = bestBefore / z;
    totEss = n;
    if (n == 0) firstChop += best;
    else firstChop = best + 1;
    iSeg = essSEG[size_t(n)];
    return true;
}

uint32_t paragCalculator::nonSpaceAfter(int32_t i, std::string_view rest) const {
    if (const uint32_t c = textUtils::firstNonSpace(rest)) return c;
    for (int32_t r = i + 1; r <= tot; ++r)
        if (const uint32_t c = textUtils::firstNonSpace(run(r)->tData)) return c;
    return 0;
}

uint32_t paragCalculator::nonSpaceBefore(int32_t i, size_t b) const {
    const std::string& d = run(i)->tData;
    if (const uint32_t c = textUtils::lastNonSpace(std::string_view(d).substr(0, std::min(b, d.size())))) return c;
    for (int32_t r = i - 1; r >= 0; --r)
        if (const uint32_t c = textUtils::lastNonSpace(run(r)->tData)) return c;
    return 0;
}

size_t paragCalculator::byteIn(int32_t i, std::string_view view) const {
    const std::string& d = run(i)->tData;
    if (view.data() < d.data() || view.data() > d.data() + d.size()) return d.size();
    return size_t(view.data() - d.data());
}

const textStringRef& paragCalculator::run(int32_t i) const {
    if (i < 0 || size_t(i) >= pgo->tString.size()) throw plat::OutOfBoundsException();
    return plat::require(pgo->tString[size_t(i)]);
}

void paragCalculator::applyStyleOf(const textString& r) {
    if (r.tStyle) r.tStyle->applyTo(gHelp);
    else defsty->applyTo(gHelp);
}

void paragCalculator::pushTry(int32_t runIndex, int32_t at, int32_t lon, double w, double a, double h) {
    essSEG.push_back(runIndex);
    essAT.push_back(at);
    essLON.push_back(lon);
    essW.push_back(w);
    essA.push_back(a);
    essH.push_back(h);
}

void paragCalculator::calculateFor(const paragObj& paragraph, paragPresenter& layout) {
    pgo = &paragraph;
    pgi = &layout;
}

void paragCalculator::phazALL() {
    plat::require(src);
    plat::require(pgo);
    plat::require(pgi);
    abandoned = false;
    phaz0_init();
    if (!(src->width > 0) || !src->wrap) {
        phaz0_noWrap();
        return;
    }
    while (!layOneLine()) {
    }
}

bool paragCalculator::layOneLine() {
    bool done = false;
    phaz10_startNewLine();
    const int32_t startSeg = iSeg, startChop = firstChop;
    if (phaz11_mustWeChop()) {
        cutCancelled_ = false;
        phaz12_findWhereToChop();
        if (cutCancelled_) {
            // The user asked to stop: the rest of the paragraph goes onto
            // this line and the paragraph is laid out again later.
            finishOnOneLine(startSeg, startChop);
            abandoned = true;
            done = true;
        } else if (iSeg == startSeg && firstChop <= startChop) {
            // No character was taken (an empty segment wider than a
            // negative free width): the line closes after that segment.
            closeEmptySegment();
            done = iSeg > tot;
        }
    } else {
        phaz12_noChopNeeded();
        done = true;
    }
    phaz20_writeTheTry();
    textUtils::yield();
    return done && iSeg >= tot;
}

void paragCalculator::phaz0_init() {
    gHelp = textUtils::bGraphicsHelper();
    gHelp->useContext(src->ctx);
    paragStyleRef ps = pgo->pStyle ? pgo->pStyle : src->defaultParagStyle;
    if (ps) {
        width = src->width - ps->dxLeft - ps->dxRight;
        height = ps->dyBefore + ps->dyAfter;
        dyL = ps->dyLine;
        dxF = ps->dxFirst;
    } else {
        width = src->width;
        height = dxF = dyL = 0;
    }
    defsty = src->defaultTextStyle ? src->defaultTextStyle : textStyle::make();
    firstChop = 1;
    iSeg = 0;
    wReste = width - dxF;
    runChars_.assign(pgo->tString.size(), -1);
    cursorRun_ = -1;
    pgi->lnW.clear();
    pgi->segTS.clear();
    pgi->lnASC.clear();
    pgi->lnH.clear();
    pgi->segAT.clear();
    pgi->lnWRAP.clear();
    pgi->segLON.clear();
    tot = int32_t(pgo->tString.size()) - 1;
    pgi->widthUnwrap = 0;
    pgi->height = height;
}

void paragCalculator::phaz0_noWrap() {
    double asc = 0, hgt = 0, sum = 0;
    for (int32_t i = 0; i <= tot; ++i) {
        const textStringRef& r = run(i);
        if (!r->tStyle) defsty->applyTo(gHelp);
        r->vCalcStyle(gHelp);
        pgi->segTS.push_back(i);
        pgi->segAT.push_back(1);
        pgi->segLON.push_back(r->length());
        asc = std::max(asc, r->lastA);
        hgt = std::max(hgt, r->lastH);
        sum += r->lastW;
        textUtils::yield();
    }
    pgi->widthUnwrap = sum;
    pgi->lnWRAP.push_back(tot);
    pgi->lnH.push_back(hgt);
    pgi->lnASC.push_back(asc);
    pgi->lnW.push_back(sum);
    pgi->height += hgt;
}

void paragCalculator::phaz10_startNewLine() {
    essSEG.clear();
    essA.clear();
    essH.clear();
    essW.clear();
    essAT.clear();
    essLON.clear();
}

bool paragCalculator::phaz11_mustWeChop() {
    if (tot < 0) return false;
    bool first = true;
    bool overflow = false;
    for (;;) {
        const textStringRef& r = run(iSeg);
        // Only the style, height and ascent are needed here: the width measured
        // is that of the segment.
        if (!r->tStyle) defsty->applyTo(gHelp);
        r->vApplyStyle(gHelp);
        int32_t at = 1;
        double w;
        int32_t lon;
        if (!referenceMeasuring) useStyleOf(*r);
        if (referenceMeasuring) {
            if (first && firstChop > 1) {
                at = firstChop;
                const std::string seg = plat::Mid(r->tData, firstChop);
                lon = plat::Len(seg);
                w = gHelp->stringWidth(seg);
            } else {
                lon = r->length();
                w = r->lastW = gHelp->stringWidth(r->tData);
            }
        } else {
            // Only whether the segment overflows the free width matters here
            // (the width of one that does is found again where it is cut),
            // so measuring stops once it does: a line costs its own length,
            // not that of the rest of the run.
            const int32_t chars = runChars(iSeg);
            if (first && firstChop > 1) {
                at = firstChop;
                lon = std::max(0, chars - firstChop + 1);
                w = spanWidthUpTo(runTextFrom(iSeg, firstChop), wReste);
            } else {
                lon = chars;
                w = spanWidthUpTo(r->tData, wReste);
                if (!(wReste < w)) r->lastW = w;
            }
        }
        first = false;
        pushTry(iSeg, at, lon, w, r->lastA, r->lastH);
        if (wReste < w) {
            overflow = true;
            break;
        }
        ++iSeg;
        wReste -= w;
        textUtils::yield();
        if (iSeg > tot) break;
    }
    iSeg = std::min(iSeg, tot);
    return overflow;
}

void paragCalculator::phaz12_findWhereToChop() {
    const int32_t last = int32_t(essSEG.size()) - 1;
    if (!referenceMeasuring && cutAtLastFittingBreak(last)) return;
    int32_t n = last;
    {
        const textStringRef& r = run(essSEG[size_t(n)]);
        if (!r->tStyle) defsty->applyTo(gHelp);
        const int32_t fit = r->vLoc2Char(gHelp, wReste, essAT[size_t(n)], essLON[size_t(n)], false, true);
        essLON[size_t(n)] = fit;
        essW[size_t(n)] = r->lastSUBW;
    }
    std::string t = run(essSEG[size_t(n)])->lastTSUB;
    // The characters that are not spaces just outside the text searched: a
    // space between a word and a mark that keeps to it is no break. The
    // text searched is always the beginning of the segment's text, full.
    std::string full;
    uint32_t before = 0, after = 0;
    const auto around = [&](int32_t seg, int32_t at, int32_t skipped) {
        const int32_t ri = essSEG[size_t(seg)];
        const std::string& d = run(ri)->tData;
        const size_t from = plat::ByteOffset(d, at - 1 + skipped);
        full = t;
        before = nonSpaceBefore(ri, from);
        after = nonSpaceAfter(ri, std::string_view(d).substr(std::min(d.size(), from + full.size())));
    };
    {
        const int32_t at = essAT[size_t(n)];
        around(n, at, at == 1 && run(essSEG[size_t(n)])->isPageBreak() ? 1 : 0);
    }
    const auto afterPrefix = [&]() {
        const uint32_t c = textUtils::firstNonSpace(std::string_view(full).substr(std::min(full.size(), t.size())));
        return c ? c : after;
    };
    double O = 0;
    int32_t v = 0;
    int32_t P = 0;
    for (;;) {
        do {
            P = textUtils::findWrapChar(t, before, afterPrefix());
            if (P == 1) {
                t.clear();
                O = 0;
                v = 1;
            } else if (P > 1) {
                t = plat::Left(t, P - 1);
                applyStyleOf(*run(essSEG[size_t(n)]));
                O = gHelp->stringWidth(t);
                v = P;
            }
            if (textUtils::cancelRequested()) {
                cutCancelled_ = true;
                return;
            }
            textUtils::yield();
        } while (wReste < O && P != 0);
        if (P == 0 && n > 0) {
            --n;
            wReste += essW[size_t(n)];
            t = plat::Mid(run(essSEG[size_t(n)])->tData, essAT[size_t(n)], essLON[size_t(n)]);
            around(n, essAT[size_t(n)], 0);
            if (textUtils::cancelRequested()) {
                cutCancelled_ = true;
                return;
            }
            textUtils::yield();
            continue;
        }
        break;
    }
    if (P != 0) {
        essLON[size_t(n)] = v;
        essW[size_t(n)] = O;
    } else {
        // No break to cut at: the word itself is cut after its last
        // character that ends inside the free width. The fit answers the
        // place of the first one that does not (counted past a leading page
        // break, which it skips): that one goes to the next line, unless it
        // is a space, which may hang past the line's end. A line that would
        // take none of the word takes one character, so that the text goes on.
        n = last;
        const textString& r = *run(essSEG[size_t(n)]);
        const bool skippedBreak = essAT[size_t(n)] == 1 && r.isPageBreak();
        const int32_t fitted = essLON[size_t(n)] - 1;
        if (!skippedBreak && fitted >= 1) {
            const std::string_view next = runTextFrom(essSEG[size_t(n)], essAT[size_t(n)] + fitted);
            if (next.empty() || next[0] != ' ') essLON[size_t(n)] = fitted;
        }
    }
    totEss = n;
    if (n == 0) firstChop += essLON[0];
    else firstChop = essLON[size_t(n)] + 1;
    iSeg = essSEG[size_t(totEss)];
}

void paragCalculator::phaz12_noChopNeeded() {
    totEss = int32_t(essSEG.size()) - 1;
    firstChop = 1;
    ++iSeg;
}

void paragCalculator::closeEmptySegment() {
    totEss = 0;
    const int32_t r = essSEG[0];
    const textString& rs = *run(r);
    if (essAT[0] <= rs.length()) {
        // Characters remain in the run: the line takes one of them.
        essLON[0] = 1;
        applyStyleOf(rs);
        essW[0] = gHelp->stringWidth(plat::Mid(rs.tData, essAT[0], 1));
        firstChop = essAT[0] + 1;
        iSeg = r;
        return;
    }
    essLON[0] = 0;
    essW[0] = 0;
    firstChop = 1;
    iSeg = r + 1;
}

void paragCalculator::finishOnOneLine(int32_t startSeg, int32_t startChop) {
    phaz10_startNewLine();
    for (int32_t i = startSeg; i <= tot; ++i) {
        const textStringRef& r = run(i);
        if (!r->tStyle) defsty->applyTo(gHelp);
        r->vApplyStyle(gHelp);
        const int32_t at = i == startSeg ? startChop : 1;
        const std::string seg = plat::Mid(r->tData, at);
        pushTry(i, at, plat::Len(seg), gHelp->stringWidth(seg), r->lastA, r->lastH);
    }
    totEss = int32_t(essSEG.size()) - 1;
    firstChop = 1;
    iSeg = tot + 1;
}

void paragCalculator::phaz20_writeTheTry() {
    double w = 0, asc = 0, hgt = 0;
    for (int32_t k = 0; k <= totEss; ++k) {
        pgi->segTS.push_back(essSEG[size_t(k)]);
        pgi->segAT.push_back(essAT[size_t(k)]);
        pgi->segLON.push_back(essLON[size_t(k)]);
        w += essW[size_t(k)];
        asc = std::max(asc, essA[size_t(k)]);
        hgt = std::max(hgt, essH[size_t(k)]);
        textUtils::yield();
    }
    pgi->lnWRAP.push_back(int32_t(pgi->segTS.size()) - 1);
    pgi->lnH.push_back(hgt);
    pgi->lnASC.push_back(asc);
    pgi->lnW.push_back(w);
    pgi->widthUnwrap += w;
    pgi->height += hgt + dyL;
    wReste = width;
}

void paragCalculator::phaz30_prepareNext() {
    wReste = width;
    if (firstChop > 1 && iSeg > tot)
        textUtils::ptt("<ERROR!!>  firstChop>1 and iSeg>tot  (i.e y reste qqchose à placer sur la ligne suivant, "
                       "mais on a changé de TS!)");
}

void paragCalculator::dumpEss() const {
    trace::put("*** current essai ***");
    for (size_t k = 0; k < essSEG.size(); ++k)
        trace::put(plat::Str(int64_t(k)) + "  ...  SEG:" + plat::Str(essSEG[k]) + "  at:" + plat::Str(essAT[k]) +
                   "  lon:" + plat::Str(essLON[k]) + "  W:" + plat::Str(essW[k]));
}
