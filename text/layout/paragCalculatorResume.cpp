// Laying a paragraph out again after one edit. A line's breaks depend only
// on the text from its start to the end of the first word that does not fit
// on it, so the lines before the line that holds the edited word's start
// stay as they were; the line before that one is broken again (its first
// non-fitting word may be the edited one), and so are the lines after it,
// until a new line starts where an old line started after the edit: from
// there the text is the old text shifted by the edit, and the old lines are
// taken back, shifted. Typing in a long paragraph thus breaks a line or two
// instead of the whole paragraph.
#include <algorithm>

#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "text/layout/paragCalculator.h"
#include "text/layout/paragPresenter.h"
#include "text/layout/textPresenter.h"
#include "text/model/utf8Scan.h"

namespace {

// The position (1-based, in the paragraph) of the first character of the
// word that holds the character before the edit: the character after the
// last space before the edit, or 1. The edit is at character inRun of run
// R, which begins at byte editByte; the characters before it are read back.
int32_t wordStart(const paragObj& p, int32_t at, size_t R, size_t editByte) {
    int32_t pos = at - 1;  // position of the character looked at
    size_t r = R;
    size_t b = editByte;   // bytes of run r still to look at
    for (;;) {
        const std::string& d = p.tString[r]->tData;
        while (b > 0) {
            const auto c = static_cast<unsigned char>(d[--b]);
            if ((c & 0xC0) == 0x80) continue;
            if (c == ' ') return pos + 1;
            --pos;
        }
        if (r == 0) return 1;
        b = p.tString[--r]->tData.size();
    }
}

}  // namespace

void paragCalculator::phazAfterEdit(const paragEdit& edit) {
    plat::require(src);
    plat::require(pgo);
    plat::require(pgi);
    if (!resumeAfterEdit(edit)) phazALL();
}

bool paragCalculator::resumeAfterEdit(const paragEdit& e) {
    if (!(src->width > 0) || !src->wrap || referenceMeasuring || e.paragraph.get() != pgo) return false;
    const size_t n = pgo->tString.size();
    if (n == 0 || e.runs.size() != n || e.runLengths.size() != n) return false;
    if ((e.inserted > 0) == (e.removed > 0) || e.inserted < 0 || e.removed < 0) return false;
    const int32_t delta = e.inserted - e.removed;

    // The same runs as before, one of them longer or shorter by the edit.
    std::vector<int32_t> lengths(n);
    int32_t R = -1;
    int32_t oldChars = 0;
    for (size_t i = 0; i < n; ++i) {
        if (pgo->tString[i] != e.runs[i]) return false;
        lengths[i] = plat::require(pgo->tString[i])->length();
        oldChars += e.runLengths[i];
        if (lengths[i] == e.runLengths[i]) continue;
        if (R >= 0 || lengths[i] - e.runLengths[i] != delta) return false;
        R = int32_t(i);
    }
    if (R < 0) return false;
    int32_t runStart = 1;
    for (int32_t i = 0; i < R; ++i) runStart += lengths[size_t(i)];
    const int32_t inRun = e.at - runStart + 1;  // the edit's position in run R
    const int32_t oldLen = e.runLengths[size_t(R)];
    if (inRun < 1 || (e.removed > 0 ? inRun + e.removed - 1 > oldLen : inRun > oldLen + 1)) return false;

    // The layout from before the edit, which must cover the old runs.
    const paragPresenter old = *pgi;
    const int32_t lines = old.lineCount();
    const size_t segs = old.segTS.size();
    if (lines == 0 || old.segAT.size() != segs || old.segLON.size() != segs || old.lnH.size() != size_t(lines) ||
        old.lnASC.size() != size_t(lines) || old.lnW.size() != size_t(lines) ||
        old.lnWRAP.back() != int32_t(segs) - 1 || old.segmentChars() != oldChars)
        return false;
    for (int32_t k = 0; k < lines; ++k)
        if (old.lnWRAP[size_t(k)] < (k ? old.lnWRAP[size_t(k - 1)] + 1 : 0)) return false;

    // The line holding the start of the edited word; breaking starts one
    // line before it.
    const std::string& edited = pgo->tString[size_t(R)]->tData;
    const size_t editByte = utf8Scan::byteOffset(edited, inRun - 1);
    const int32_t w0 = wordStart(*pgo, e.at, size_t(R), editByte);
    int32_t line = lines - 1;
    {
        int32_t next = 1;
        size_t g = 0;
        for (int32_t k = 0; k < lines; ++k) {
            for (; g <= size_t(old.lnWRAP[size_t(k)]); ++g) next += old.segLON[g];
            if (w0 < next) {
                line = k;
                break;
            }
        }
    }
    const int32_t from = std::max(0, line - 1);

    abandoned = false;
    phaz0_init();
    if (from > 0) {
        const size_t first = size_t(old.lnWRAP[size_t(from - 1)] + 1);
        const int32_t startRun = old.segTS[first], startAt = old.segAT[first];
        // That line starts before the edit, in text the edit left alone.
        if (startRun < 0 || startRun > R || (startRun == R && startAt >= inRun)) return false;
        pgi->segTS.assign(old.segTS.begin(), old.segTS.begin() + long(first));
        pgi->segAT.assign(old.segAT.begin(), old.segAT.begin() + long(first));
        pgi->segLON.assign(old.segLON.begin(), old.segLON.begin() + long(first));
        for (int32_t k = 0; k < from; ++k) {
            pgi->lnWRAP.push_back(old.lnWRAP[size_t(k)]);
            pgi->lnH.push_back(old.lnH[size_t(k)]);
            pgi->lnASC.push_back(old.lnASC[size_t(k)]);
            pgi->lnW.push_back(old.lnW[size_t(k)]);
            pgi->widthUnwrap += old.lnW[size_t(k)];
            pgi->height += old.lnH[size_t(k)] + dyL;
        }
        iSeg = startRun;
        firstChop = startAt;
        wReste = width;
        if (startRun == R) {
            // The line's first byte, read back from the edit's.
            size_t b = editByte;
            for (int32_t c = inRun; c > startAt && b > 0;) {
                --b;
                if ((static_cast<unsigned char>(edited[b]) & 0xC0) != 0x80) --c;
            }
            seedCursor(R, startAt, b);
        }
    }

    // Where old line k (k >= 1) starts in the edited text; false for a line
    // that starts before the end of the edit, or at the start of the edited
    // run (a run's start is laid out as a whole run).
    auto oldStart = [&](int32_t k, int32_t& run, int32_t& at) {
        const size_t f = size_t(old.lnWRAP[size_t(k - 1)] + 1);
        run = old.segTS[f];
        at = old.segAT[f];
        if (run < R) return false;
        if (run == R) {
            if (at < inRun + e.removed || at < 2) return false;
            at += delta;
        }
        return true;
    };
    int32_t k = from + 1;  // the next old line that may start where a new one does
    while (!layOneLine()) {
        while (k < lines) {
            int32_t run = 0, at = 0;
            if (!oldStart(k, run, at) || run < iSeg || (run == iSeg && at < firstChop)) {
                ++k;
                continue;
            }
            if (run != iSeg || at != firstChop) break;
            // The rest as it was, shifted by the edit.
            for (int32_t q = k; q < lines; ++q) {
                for (size_t g = size_t(old.lnWRAP[size_t(q - 1)] + 1); g <= size_t(old.lnWRAP[size_t(q)]); ++g) {
                    pgi->segTS.push_back(old.segTS[g]);
                    pgi->segAT.push_back(old.segAT[g] + (old.segTS[g] == R ? delta : 0));
                    pgi->segLON.push_back(old.segLON[g]);
                }
                pgi->lnWRAP.push_back(int32_t(pgi->segTS.size()) - 1);
                pgi->lnH.push_back(old.lnH[size_t(q)]);
                pgi->lnASC.push_back(old.lnASC[size_t(q)]);
                pgi->lnW.push_back(old.lnW[size_t(q)]);
                pgi->widthUnwrap += old.lnW[size_t(q)];
                pgi->height += old.lnH[size_t(q)] + dyL;
            }
            return true;
        }
    }
    return true;
}
