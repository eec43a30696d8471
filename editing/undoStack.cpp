/*
 * Moves a document along a line of states, one record per step. Undo and redo take the last record
 * of one list, have its responder reverse it and put the inverse on the other list; add drops the
 * redo line. Meanwhile depth_ follows the position, and comparing it with savedDepth_ tells
 * whether the present state is the saved one. A step without an inverse breaks the line, so undo
 * and redo check whether the saved state lay beyond the break.
 */
#include "editing/undoStack.h"

#include <algorithm>

#include "foundation/trace.h"
#include "platform/core/Exceptions.h"

undoStack::undoStack(int32_t limit) : maxSize(std::max<int32_t>(1, limit)) {}

void undoStack::clearNow() {
    if (now) now->undoActive = false;
}

void undoStack::setNow(const undoContextRef& record) {
    clearNow();
    now = record;
    if (now) now->undoActive = true;
}

void undoStack::add(const undoContextRef& record) {
    plat::require(record);
    // The saved state lay ahead on the redo line, which goes now.
    if (savedDepth_ > depth_) savedReachable_ = false;
    redoStack.clear();
    undoStack_.push_back(record);
    ++depth_;
    // With maxSize 8 the tenth record drops the oldest and nine stay. depth_ is not lowered: it
    // counts steps from the first state, not records.
    if (int64_t(undoStack_.size()) - 1 > maxSize) undoStack_.erase(undoStack_.begin());
    setNow(record);
}

void undoStack::undo(const uiEventRef& ev) {
    clearNow();
    if (undoStack_.empty()) return;
    undoContextRef r = undoStack_.back();
    undoStack_.pop_back();
    undoABLERef resp = r->undoResp();
    undoContextRef inverse = resp ? resp->undo(ev, r) : nullptr;
    // The step counts even without a responder or an inverse: the record is gone either way.
    --depth_;
    if (inverse) {
        redoStack.push_back(inverse);
    } else if (savedDepth_ > depth_) {
        savedReachable_ = false;  // nothing leads forward again
    }
    now = nullptr;
}

void undoStack::redo(const uiEventRef& ev) {
    clearNow();
    if (redoStack.empty()) return;
    undoContextRef r = redoStack.back();
    redoStack.pop_back();
    undoABLERef resp = r->undoResp();
    undoContextRef inverse = resp ? resp->undo(ev, r) : nullptr;
    ++depth_;
    if (inverse) {
        // No trimming here: undo took a record off for this place earlier.
        undoStack_.push_back(inverse);
    } else if (savedDepth_ < depth_) {
        savedReachable_ = false;  // nothing leads back again
    }
    now = nullptr;
}

bool undoStack::undoPossible() const { return !undoStack_.empty(); }
bool undoStack::redoPossible() const { return !redoStack.empty(); }

void undoStack::clearAll() {
    clearNow();
    undoStack_.clear();
    redoStack.clear();
    now = nullptr;
    // The present state keeps its depth, so a save made here still counts.
    if (savedDepth_ != depth_) savedReachable_ = false;
}

std::string undoStack::undoGetText(const uiEventRef&) const {
    return undoStack_.empty() ? std::string() : undoStack_.back()->undoDescription;
}

std::string undoStack::redoGetText(const uiEventRef&) const {
    return redoStack.empty() ? std::string() : redoStack.back()->undoDescription;
}

void undoStack::merge() {
    if (undoStack_.size() < 2) return;
    undoContextRef b = undoStack_.back();
    undoStack_.pop_back();
    undoContextRef a = undoStack_.back();
    undoStack_.pop_back();
    auto m = undoMerged::make();
    m->undoDescription = a->undoDescription + ", " + b->undoDescription;
    m->u1 = a;
    m->u2 = b;
    now = nullptr;
    a->undoActive = false;
    b->undoActive = false;
    // The two steps become one: the state between them is gone, the present
    // one stays (saved or not).
    bool savedIsPresent = isAtSavedState();
    if (savedDepth_ == depth_ - 1) savedReachable_ = false;
    // add counts the joined step itself and takes a saved depth above depth_ for a lost redo
    // state. From depth 5 this gives 3, then 4 after add; a save at 5 is marked lost there and set
    // again at 4 below.
    depth_ -= 2;
    add(m);
    if (savedIsPresent) markSaved();
}

void undoStack::markSaved() {
    savedDepth_ = depth_;
    savedReachable_ = true;
}

void undoStack::forgetSavedState() { savedReachable_ = false; }

bool undoStack::isAtSavedState() const { return savedReachable_ && savedDepth_ == depth_; }

void undoStack::dump() const {
    trace::put("------dump of UNDO STACK-----------");
    for (const auto& r : redoStack) trace::put("   redo: " + r->undoDescription);
    if (!undoStack_.empty()) {
        trace::put(">>>UNDO: " + undoStack_.back()->undoDescription);
        // Starts below the top record, shown above: with three records, 1 and then 0.
        for (size_t i = undoStack_.size() - 1; i-- > 0;) trace::put("   undo: " + undoStack_[i]->undoDescription);
    }
    trace::put("-----------------------------------");
    trace::put("");
}
