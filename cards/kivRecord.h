#pragma once
// A card: an ordered list of fields, stored as the identifiers of its fields
// under "CONTENT" (class code "mREC"). Nothing else of a card is stored; its
// rectangle on an index or table page and its index editor are set by the
// layouts at run time. A card looks its fields up by name (kivField::isLabel).
#include <cstdint>
#include <memory>
#include <string>

#include "cards/kivField.h"
#include "docframe/kivList.h"
#include "docframe/kivObject.h"
#include "store/ddArray.h"
#include "store/ddSerializable.h"

class kivRecord;
using kivRecordRef = std::shared_ptr<kivRecord>;

class kivRecord : public kivObject, public ddSerialNoticable {
public:
    bRectRef bounds;           // the row on an index or table page; set by the layouts
    ddArrayRef contentID;      // the stored field list; nil until bound
    kivListRef content;        // the fields, in card order (only kivField objects)
    uiEditorRef indexEditor;   // the index page's row opener; nil until set

    kivRecord();
    static kivRecordRef make() { return std::make_shared<kivRecord>(); }
    kivRecordRef selfRecord() { return std::static_pointer_cast<kivRecord>(shared_from_this()); }

    pClassIDRef myKind() override;
    // Binds "CLASS" and "CONTENT". A stored list makes and binds one field per
    // entry whose class code the field factory knows (others are passed over
    // and leave the list at the next save); an empty one gives the fields
    // already held the card's view and identifiers.
    void linkStuff() override;
    // Refills the field list, in list order, without the fields that have no identifier.
    void prepareSerialize(ddArray* list) override;
    // The first field answering to the name: its value (even ""), "" for none.
    virtual std::string value(const std::string& name);
    // Sets the value of the first field answering to the name; nothing for none.
    virtual void setValue(const std::string& name, const std::string& text);
    virtual kivFieldRef findField(const std::string& name);
    // A new card for a new entry: the rectangle and each field's template copy.
    virtual kivRecordRef cloneTemplate();
    kivObjectRef clone() override;
    using kivObject::becomes;
    // The base part, the rectangle, then clones of the other's fields after
    // the fields this card already has.
    void becomes(const kivObjectRef& other) override;
    // The card's container, and the card as every field's container; nothing
    // when given the card itself.
    void setContainer(const kivObjectRef& c) override;
    virtual void startSession(const uiEventRef& ev);
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef&) override { return indexEditor; }
    // The card's own rectangle object.
    bRectRef getBounds() override { return bounds; }
    void moveTo(double, double) override {}
    void recalcBounds() override {}
    void styleApply(const uiEventRef&, const someParamsRef&) override {}
    someParamsRef styleExtract(const uiEventRef&, const someParamsRef&) override { return nullptr; }
    void mouseUpDouble(const uiEventRef&, const uiEventRef&) override {}
    // prefix + "<12> QTY=3", then the fields with the prefix doubled.
    void dump(const std::string& prefix) override;
};
