/*
 * Edits, copies and restyles a paragraph kept as a paragraph style and a list of runs, each run
 * holding text and a character style. Positions start at 1, and the one after the last character
 * is the CR. Range operations walk the runs, lowering the position by each run's length until it
 * falls inside one, and then continue from 1 in the runs that follow. Edits that can leave
 * mergeable neighbours finish with simplify(), and several record in dirtyAt where their change
 * begins.
 */
#include "text/model/paragObj.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"

paragObj::paragObj(const std::string& text, const paragStyleRef& style, const textStyleRef& charStyle) {
    textStringRef run = textString::make(text);
    if (charStyle) run->pasteStyle(charStyle);
    tString.push_back(std::move(run));
    if (style) pStyle = style;
}

// Counts the CR as one, so runs "abc" and "de" give 6 and a single empty run gives 1. Without runs
// the length is 0, with no CR position.
int paragObj::length() const {
    if (tString.empty()) return 0;
    int n = 1;
    for (const textStringRef& r : tString) n += r->length();
    return n;
}

// Returns a new paragraph, or null when at lies past the CR. With runs "abc" and "de", copy(2, 3)
// takes "bc" from the first, leaving one character to take, and "d" from the second.
paragObjRef paragObj::copy(int at, int count) const {
    if (at < 1) trace::put("                ########  at < 1 dans paragObj.COPY()  :: " + plat::Str(at));
    int k = std::max(1, at);
    int L = length();
    if (L < k) return nullptr;
    paragObjRef n = make();
    if (k == L) {
        // The CR position: no characters, the last run's style.
        textStringRef r = textString::make();
        r->becomes(tString.back());
        r->tData.clear();
        n->tString.push_back(std::move(r));
    } else {
        int c = count;
        for (const textStringRef& run : tString) {
            int r = run->length();
            if (k <= r) {
                textStringRef part = run->copyBlindly(k, c);
                c -= part->length();
                n->tString.push_back(std::move(part));
                if (c <= 0) break;
            }
            k = std::max(1, k - r);
        }
        if (n->tString.empty()) {
            textStringRef r = textString::make();
            r->becomes(tString.back());
            r->tData.clear();
            n->tString.push_back(std::move(r));
        }
    }
    if (pStyle) n->pStyle = pStyle;
    return n;
}

// A null result tells the caller to drop the paragraph and comes only with dropIfEmpty; this
// object's run list is then not replaced. Otherwise the paragraph itself is returned, which needs
// it to be owned by a shared pointer.
paragObjRef paragObj::clear(int at, int count, bool dropIfEmpty) {
    if (at < 1) trace::put("                ######## at < 1 dans paragObj.CLEAR()");
    int o = std::max(1, at);
    if (o == 1 && count >= length() && dropIfEmpty) return nullptr;
    std::vector<textStringRef> kept;
    kept.reserve(tString.size());
    int c = count;
    for (const textStringRef& run : tString) {
        int r = run->length();
        if (o <= r && c > 0) {
            textStringRef res = run->clear(o, c);
            // Only what this run really lost is taken off the count: clear(2, 3) on "abc" and "de"
            // removes two characters, then one, leaving "a" and "e".
            c -= res ? r - res->length() : r;
            if (res) kept.push_back(res);
        } else {
            kept.push_back(run);
        }
        o = std::max(1, o - r);
    }
    if (kept.empty()) {
        if (dropIfEmpty) return nullptr;
        // The paragraph keeps at least one run, so it still has its CR position.
        kept.push_back(textString::make());
    }
    dirtyAt = std::max(1, at);
    tString = std::move(kept);
    simplify();
    return shared_from_this();
}

void paragObj::dump(const std::string& prefix) const {
    trace::put(prefix + "PARAG   length=(" + plat::Str(length()) + ")  .. " +
               (pStyle ? pStyle->toStr() : std::string("<?? no style ?" "?>")));
    if (tString.empty()) {
        trace::put(prefix + "0 (array of textString vide) ");
        return;
    }
    for (size_t i = 0; i < tString.size(); ++i) tString[i]->dump(prefix + plat::Str(int(i + 1)) + " ");
}

void paragObj::merge(const paragObjRef& other) {
    if (!other) return;
    dirtyAt = 1;
    textStringRef last = tString.empty() ? nullptr : tString.back();
    // A copy of the list, so that merging a paragraph with itself ends.
    std::vector<textStringRef> runs = other->tString;
    for (const textStringRef& run : runs) {
        // An empty run brings no character, only its style: after runs of
        // this paragraph it would stand at the end of the last line and make
        // that line as tall as its own size (an undone paragraph style would
        // keep the style's line height).
        if (last && run && run->tData.empty()) continue;
        // A run that cannot be absorbed is added as the same object, so from then on both
        // paragraphs hold it.
        if (last && last->merge(run, false)) continue;
        tString.push_back(run);
        last = run;
    }
}

// The paragraph style covers the whole paragraph whatever the range; at and count limit only the
// character style.
void paragObj::styleApply(int at, int count, const paragStyleRef& style, const textStyleRef& charStyle) {
    if (style) {
        pStyle = style;
        dirtyAt = std::max(1, at);
    }
    if (charStyle) textStyleApply(at, count, charStyle);
}

void paragObj::styleApply(const paragStyleRef& style, const textStyleRef& charStyle) {
    if (style) {
        pStyle = style;
        dirtyAt = 1;
    }
    if (charStyle)
        for (const textStringRef& run : tString) run->pasteStyle(charStyle);
}

void paragObj::styleApply(const paragStyleRef& style) {
    if (!style) return;
    pStyle = style;
    dirtyAt = 1;
}

void paragObj::textStyleApply(int at, int count, const textStyleRef& charStyle) {
    int t = std::max(1, at);
    dirtyAt = t;
    std::vector<textStringRef> runs;
    // A range adds at most two runs, one from the split at its start and one from the split at its
    // end.
    runs.reserve(tString.size() + 2);
    int c = count;
    for (const textStringRef& run : tString) {
        int r = run->length();
        if (t <= r && c > 0) {
            // For "abcdef" with t = 3 and c = 2, the run becomes "ab", the restyled "cd" and "ef".
            // The style is pasted on a copy, not on the run the list held.
            if (t > 1) runs.push_back(run->copy(1, t - 1));
            textStringRef mid = run->copy(t, c);
            mid->pasteStyle(charStyle);
            runs.push_back(mid);
            if (t + c <= r) runs.push_back(run->copy(t + c, r));
            c -= mid->length();
        } else {
            runs.push_back(run);
        }
        t = std::max(1, t - r);
    }
    tString = std::move(runs);
    simplify();
}

// Makes new run objects, so that an edit of a run in one paragraph does not show in the other; the
// paragraph style object is shared.
paragObjRef paragObj::duplicate() const {
    paragObjRef n = make();
    n->tString.reserve(tString.size());
    for (const textStringRef& run : tString) {
        textStringRef r = textString::make();
        r->becomes(run);
        n->tString.push_back(std::move(r));
    }
    n->pStyle = pStyle;
    return n;
}

void paragObj::simplify() {
    // Also guards the empty list, which the final resize would otherwise grow to one null run.
    if (tString.size() < 2) return;
    // One pass that keeps the survivors, so long chains cost no shifting.
    size_t prev = 0;
    for (size_t i = 1; i < tString.size(); ++i) {
        // prev is the last survivor: for runs A, A, B, B where equals merge, the second A goes
        // into slot 0, B moves to slot 1, the last B joins it, and two runs remain.
        if (tString[prev]->merge(tString[i], true)) continue;
        tString[++prev] = tString[i];
    }
    tString.resize(prev + 1);
}

std::string paragObj::xtractData() const {
    std::string s;
    for (const textStringRef& run : tString) s += run->tData;
    return s;
}

void paragObj::styleRestrict(const paragStyleRef& style, const textStyleRef& charStyle,
                             const someParamsRef& restrictions) {
    if (!restrictions) return;
    if (pStyle) pStyle = pStyle->restrict(style, restrictions);
    for (const textStringRef& run : tString) {
        if (!run->tStyle) continue;
        textStyleRef s = run->tStyle->restrict(charStyle, restrictions);
        // restrict can hand back the same style object, and such a run needs no change.
        if (s != run->tStyle) run->pasteStyle(s);
    }
}

// Returns the index of the run holding pos and lowers pos to the position inside it. For runs of 3
// and 2, 3 stays in run 0, 4 becomes 1 in run 1, and the CR at 6 becomes 3 there. The callers here
// handle a paragraph without runs first, since the result is then not an index.
int paragObj::findChop(int& pos) const {
    if (tString.empty()) return pos;
    for (size_t i = 0; i < tString.size(); ++i) {
        int r = tString[i]->length();
        if (r >= pos || i + 1 == tString.size()) return int(i);
        pos -= r;
    }
    return int(tString.size()) - 1;
}

void paragObj::insert(int at, const std::string& text) {
    dirtyAt = std::max(1, at);
    if (tString.empty()) {
        // A paragraph without runs takes the text as its first run.
        tString.push_back(textString::make(text));
        return;
    }
    int pos = at;
    int i = findChop(pos);
    // Between two runs the text goes to the front of the later one; at the CR it goes to the end
    // of the last.
    tString[size_t(i)]->insert(pos, text);
}

// Gives an empty run with the character style in force at the position, or null when there are no
// runs to take a style from.
textStringRef paragObj::emptyRunAt(int at) const {
    if (tString.empty()) return nullptr;
    int pos = std::max(1, at);
    int i = findChop(pos);
    return textString::make(std::string(), tString[size_t(i)]->tStyle);
}
