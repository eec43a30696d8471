/*
 * Keeps an ordered list of sprites and passes drawing and frame ticks to them from first to last.
 * A child may change the list while it runs, so draw and nextFrame go through walk, which compares
 * changes_ before and after each call. The editing methods here raise changes_ when they alter the
 * list; without that, walk could skip or repeat a child.
 */
#include "canvas/uiList.h"

#include <algorithm>

#include "platform/core/Exceptions.h"

template <class F>
void uiList::walk(F&& call) {
    size_t i = 0;
    while (i < spList.size()) {
        uiSpriteRef child = spList[i];  // keeps it alive while it runs
        uint64_t before = changes_;
        call(child);
        if (changes_ == before) {
            ++i;
            continue;
        }
        // The child changed the list: carry on after it where it stands now,
        // looking near its old place (a duplicate further back is another turn).
        size_t next = i;  // it was removed: its follower now stands at i
        // In A, B, C, when B at 1 removes itself, the search finds no B and next stays 1, where C
        // now stands. If B inserts X at the front instead, B is found at 2 and the walk goes on at
        // 3 with C.
        const size_t last = spList.empty() ? 0 : std::min(i + 1, spList.size() - 1);
        // The test lowers j before the body uses it, so j starts one past the last candidate and
        // the unsigned index stops at 0.
        for (size_t j = spList.empty() ? 0 : last + 1; j-- > 0;) {
            if (spList[j] == child) {
                next = j + 1;
                break;
            }
        }
        i = next;
    }
}

void uiList::draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) {
    walk([&](const uiSpriteRef& c) { c->draw(ev, view, finder); });
}

void uiList::nextFrame(const uiEventRef& ev) {
    walk([&](const uiSpriteRef& c) { c->nextFrame(ev); });
}

void uiList::addCovered(int32_t canvasWidth, int32_t canvasHeight,
                        std::vector<plat::Graphics::ClipRect>& covered) const {
    for (const uiSpriteRef& c : spList)
        if (c) c->addCovered(canvasWidth, canvasHeight, covered);
}

void uiList::add(const uiSpriteRef& sp) {
    plat::require(sp);
    if (has(sp) >= 0) return;
    spList.push_back(sp);
    ++changes_;
}

int32_t uiList::uBound() const { return int32_t(spList.size()) - 1; }

void uiList::remove(const uiSpriteRef& sp) {
    // Only the first occurrence goes; duplicates added by addBlindly stay.
    int32_t at = has(sp);
    if (at < 0) return;
    spList.erase(spList.begin() + at);
    ++changes_;
}

void uiList::addBlindly(const uiSpriteRef& sp) {
    plat::require(sp);
    spList.push_back(sp);
    ++changes_;
}

int32_t uiList::has(const uiSpriteRef& sp) const {
    auto it = std::find(spList.begin(), spList.end(), sp);
    return it == spList.end() ? -1 : int32_t(it - spList.begin());
}

void uiList::removeAll() {
    spList.clear();
    ++changes_;
}

void uiList::removeAllBut(const uiSpriteRef& sp) {
    plat::require(sp);
    spList.assign(1, sp);
    ++changes_;
}

uiSpriteRef uiList::get(int32_t index) const {
    if (index < 0 || index > uBound()) return nullptr;
    return spList[size_t(index)];
}

void uiList::becomes(const uiListRef& other) {
    plat::require(other);
    if (other.get() == this) return;
    spList = other->spList;
    ++changes_;
}

void uiList::insert(int32_t index, const uiSpriteRef& sp) {
    plat::require(sp);
    if (index < 0) throw plat::OutOfBoundsException("uiList.insert");
    // An index past the end appends: 10 in a list of 3 becomes 3.
    size_t at = std::min(size_t(index), spList.size());
    spList.insert(spList.begin() + long(at), sp);
    ++changes_;
}

void uiList::removeBlindly(int32_t index) {
    if (index < 0 || index > uBound()) throw plat::OutOfBoundsException("uiList.removeBlindly");
    spList.erase(spList.begin() + index);
    ++changes_;
}

uiSpriteRef uiList::getBlindly(int32_t index) const {
    if (index < 0 || index > uBound()) throw plat::OutOfBoundsException("uiList.getBlindly");
    return spList[size_t(index)];
}

void uiList::replaceBlindly(int32_t index, const uiSpriteRef& sp) {
    plat::require(sp);
    if (index < 0 || index > uBound()) throw plat::OutOfBoundsException("uiList.replaceBlindly");
    // If the child that walk is running is replaced and has no duplicate, the new sprite runs
    // next, in the same pass.
    spList[size_t(index)] = sp;
    ++changes_;
}
