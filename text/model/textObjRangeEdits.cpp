// The four range edits every change of content goes through. They move
// paragraph objects rather than copy them and mark every paragraph they
// build or change for a new layout.
#include <algorithm>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "platform/base/Strings.h"
#include "text/model/textObj.h"

namespace {

// A paragraph whose every character was cleared while its CR stays keeps
// that CR: it becomes empty, in the style of its first cleared character.
void keepEmpty(const paragObjRef& p, int at) {
    textStringRef empty = p->emptyRunAt(at);
    p->tString.assign(1, empty ? empty : textString::make());
    p->dirtyAt = std::max(1, at);
}

}  // namespace

void textObj::internClear(int start, int count) {
    if (chops.empty()) return;
    start = std::max(1, start);
    // Everything cleared: the empty text.
    if (count > 0 && start == 1 && count >= length()) {
        chops.clear();
        contentChanged();
        return;
    }
    const size_t n = chops.size();
    int p = start;
    const size_t i = size_t(findChop(p));
    const int v = plat::require(chops[i])->length();
    if (p > v) return;  // starts beyond the end
    const bool current = indexCurrent();
    paragObjRef P = chops[i];
    if (count <= 0) {
        // Nothing removed: the paragraph is only simplified and marked.
        if (!P->tString.empty()) P->clear(p, 0, false);
        paragraphsReplaced(current, i, 1, 1);
        return;
    }
    const int n1 = std::min(count, v - p + 1);
    const bool crCleared = n1 == v - p + 1;
    paragObjRef c = P->clearNil(p, n1);
    if (!c && !crCleared) {
        keepEmpty(P, p);
        c = P;
    }
    size_t next = i + 1;  // first paragraph not consumed yet
    int r = 0;
    if (c && crCleared && count == n1) {
        if (next < n) c->merge(chops[next++]);
    } else {
        r = count - n1;
    }
    while (r > 0 && next < n) {
        int w = plat::require(chops[next])->length();
        if (r < w) break;
        ++next;  // removed whole, with its CR
        r -= w;
        if (r == 0 && c && next < n) c->merge(chops[next++]);
    }
    if (next >= n) r = 0;
    paragObjRef kept;  // what remains of the last paragraph touched, on its own
    if (r > 0) {
        paragObjRef Q = chops[next++];
        paragObjRef rest = Q->clearNil(1, r);
        if (rest) {
            if (c) c->merge(rest);
            else kept = rest;
        } else if (!c) {
            // Its CR stays; with a surviving start that CR closes the start.
            keepEmpty(Q, 1);
            kept = Q;
        }
    }
    std::vector<paragObjRef> repl;
    if (c) repl.push_back(c);
    if (kept) repl.push_back(kept);
    chops.replace(i, next - i, repl);
    paragraphsReplaced(current, i, next - i, repl.size());
}

textObjRef textObj::internCopy(int start, int count) const {
    textObjRef t = make();
    int a = std::max(1, start);
    int c = count;
    // The paragraphs before the one that holds the start give nothing.
    const size_t from = chops.empty() ? 0 : size_t(findChop(a));
    for (size_t i = from; i < chops.size(); ++i) {
        int G = plat::require(chops[i])->length();
        if (a <= G) {
            paragObjRef cp = chops[i]->copy(a, c);
            if (!cp) {
                trace::put(plat::Str(int(i)) + " :: strange?? paragObj.copy(" + plat::Str(a) + "," + plat::Str(c) +
                           ")--> NIL");
            } else {
                c -= cp->length();
                t->chops.push_back(std::move(cp));
            }
        }
        a = std::max(1, a - G);
        if (c < 0) break;
    }
    return t;
}

void textObj::internPaste(int start, int count, const textObjRef& source, bool restyle) {
    if (count > 0) internClear(start, count);
    if (!source || source->chops.empty()) return;
    if (source.get() == this) {
        // Pasting a text into itself pastes a copy of what is left.
        internPaste(start, 0, duplicate(), restyle);
        return;
    }
    int p = start;
    int f = findChop(p);
    if (f < 0) {
        absorbContent(source);
        styleRestrict(shared_from_this());
        return;
    }
    const bool current = indexCurrent();
    // The source's paragraphs become this text's.
    source->contentChanged();
    const size_t d = singleLineOnly ? 0 : source->chops.size() - 1;
    paragObjRef P = chops[size_t(f)];
    const int o = P->length();
    paragObjRef head = p >= 2 ? P->copy(1, p - 1) : nullptr;
    paragObjRef tail = p <= o ? P->copy(p, o) : nullptr;
    paragObjRef firstPasted = plat::require(source->chops[0]);
    if (head) head->merge(firstPasted);
    else head = firstPasted;
    head->dirtyAt = 1;
    chops.set(size_t(f), head);
    textStyleRef s;
    if (restyle) s = head->tString.empty() ? defaultTextStyle : head->tString.back()->tStyle;
    if (d == 0) {
        if (tail) head->merge(tail);
        paragraphsReplaced(current, size_t(f), 1, 1);
        return;
    }
    std::vector<paragObjRef> ins;
    ins.reserve(d);
    for (size_t k = 1; k <= d; ++k) {
        paragObjRef q = plat::require(source->chops[k]);
        q->dirtyAt = 1;
        if (restyle) q->styleApply(head->pStyle, s);
        if (k == d && tail) q->merge(tail);
        ins.push_back(std::move(q));
    }
    chops.replace(size_t(f) + 1, 0, ins);
    paragraphsReplaced(current, size_t(f), 1, 1 + d);
}

void textObj::internPasteReturn(int start, int count) {
    if (count > 0) internClear(start, count);
    if (singleLineOnly) return;
    int p = start;
    int f = findChop(p);
    if (f < 0) {
        chops.push_back(paragObj::make("", defaultParagStyle, defaultTextStyle));
        chops.push_back(paragObj::make("", defaultParagStyle, defaultTextStyle));
        contentChanged();
        return;
    }
    const bool current = indexCurrent();
    paragObjRef P = chops[size_t(f)];
    const int o = P->length();
    paragObjRef head = P->copy(1, p - 1);
    paragObjRef tail = P->copy(p, o);
    if (!head) head = paragObj::make("", P->pStyle, P->tString.empty() ? defaultTextStyle : P->tString[0]->tStyle);
    if (!tail) {
        textStyleRef ts = defaultTextStyle;
        if (!head->tString.empty() && head->tString.size() - 1 < P->tString.size())
            ts = P->tString[head->tString.size() - 1]->tStyle;
        tail = paragObj::make("", head->pStyle, ts);
    }
    head->dirtyAt = 1;
    tail->dirtyAt = 1;
    chops.set(size_t(f), head);
    chops.replace(size_t(f) + 1, 0, {tail});
    paragraphsReplaced(current, size_t(f), 1, 2);
}
