#pragma once
// The cards of one sheet, stored as their identifiers under "CONTENT" (class
// code "mSTK"). While the sheet shows its index page, the stack's list is the
// view's content list, so the view's insertions and removals are the stack's.
#include <memory>
#include <string>

#include "cards/kivRecord.h"

class kivStack;
using kivStackRef = std::shared_ptr<kivStack>;

class kivStack : public kivObject, public ddSerialNoticable {
public:
    kivListRef content;    // the cards, in stack order (only kivRecord objects)
    ddArrayRef contentID;  // the stored card list; nil until bound

    kivStack();
    static kivStackRef make() { return std::make_shared<kivStack>(); }

    pClassIDRef myKind() override;
    // Binds "CLASS" and "CONTENT" and makes one card of every entry: an
    // identifier becomes a bound card (an empty one when nothing is stored
    // under it), an entry 0 a card without identifier, dropped at the next save.
    void linkStuff() override;
    void prepareSerialize(ddArray* list) override;
    // The first value that is not "" among the cards, in stack order.
    virtual std::string value(const std::string& name);
    virtual kivFieldRef findField(const std::string& name);
    virtual void startSession(const uiEventRef& ev);
    virtual void indexShow() {}
    // The cards draw nothing themselves: the layouts draw them.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The stack is the top of its sheet's objects: its own container is nil,
    // and it becomes every card's container (unless given itself).
    void setContainer(const kivObjectRef& c) override;
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef&) override { return nullptr; }
    void moveTo(double, double) override {}
    void recalcBounds() override {}
    // prefix + "<5> QTY=2", then the cards with the prefix doubled.
    void dump(const std::string& prefix) override;
};
