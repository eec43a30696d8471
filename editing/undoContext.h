#pragma once
// An undo record: the responder that reverses it and the description the
// Edit menu shows after "Undo" or "Redo". undoMerged joins two records so
// that one command reverses both.
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"

class undoContext;
using undoContextRef = std::shared_ptr<undoContext>;

class undoContext : public std::enable_shared_from_this<undoContext> {
public:
    // The record names its responder without holding it: the responder (a
    // document, a view, an editor) owns the undo stack that holds the record,
    // directly or through its document. A record whose responder is gone is
    // reversed by nobody (undoResp answers nil).
    explicit undoContext(const undoABLERef& responder);
    virtual ~undoContext() = default;

    static undoContextRef make(const undoABLERef& responder) { return std::make_shared<undoContext>(responder); }

    // The responder; null when there is none or it is gone.
    virtual undoABLERef undoResp() const;

    std::string undoDescription;
    bool undoActive = false;  // true while the record is its stack's now

protected:
    undoContext() = default;
    std::weak_ptr<undoABLE> responder_;
};

class undoMerged : public undoContext, public undoABLE {
public:
    // Its own responder, whatever is given.
    explicit undoMerged(const undoABLERef& ignored = nullptr);
    static std::shared_ptr<undoMerged> make() { return std::make_shared<undoMerged>(); }

    // The record itself, without keeping itself alive.
    undoABLERef undoResp() const override;

    // Reverses the older part, then the newer, with undos::undoDUOinProgress
    // set meanwhile; the answer keeps the inverses in the same places. A part
    // that is missing or gives no inverse is left out of the answer.
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;

    undoContextRef u1;  // the older record
    undoContextRef u2;  // the newer record
};
using undoMergedRef = std::shared_ptr<undoMerged>;
