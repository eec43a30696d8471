#pragma once
// The bounded undo and redo stacks of a document. The undo stack keeps up to
// maxSize + 1 records (a stack made with 8 keeps 9); the redo stack holds the
// inverses that redo replays and is emptied by every add or merge.
//
// The stack also knows the state last saved (markSaved), so that a document
// is unchanged exactly when undo and redo brought it back to that state, even
// when older records fell off the bottom or the save happened in between.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editing/undoContext.h"

class undoStack;
using undoStackRef = std::shared_ptr<undoStack>;

class undoStack {
public:
    explicit undoStack(int32_t limit);
    virtual ~undoStack() = default;
    static undoStackRef make(int32_t limit) { return std::make_shared<undoStack>(limit); }

    // The record must not be null.
    virtual void add(const undoContextRef& record);
    virtual void undo(const uiEventRef& ev);
    virtual void redo(const uiEventRef& ev);
    virtual bool undoPossible() const;
    virtual bool redoPossible() const;
    virtual void clearAll();
    virtual void dump() const;
    virtual std::string undoGetText(const uiEventRef& ev) const;
    virtual std::string redoGetText(const uiEventRef& ev) const;
    // Joins the two newest records into one undoMerged record.
    virtual void merge();

    // The present state is the one the document was saved in.
    void markSaved();
    // A change made without an undo record (an import, a translation, a
    // setting): no undo or redo leads back to the saved state until the next
    // markSaved.
    void forgetSavedState();
    bool isAtSavedState() const;

    int32_t maxSize;
    std::vector<undoContextRef> undoStack_;  // oldest first; the last is undone next
    std::vector<undoContextRef> redoStack;   // the last is redone next
    undoContextRef now;

private:
    void setNow(const undoContextRef& record);
    void clearNow();
    // The states form one line: depth_ counts the steps from the first state;
    // savedDepth_ is the saved state's place on it, or none once no undo or
    // redo can lead back to it.
    int64_t depth_ = 0;
    int64_t savedDepth_ = 0;
    bool savedReachable_ = true;
};
