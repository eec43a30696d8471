#pragma once
// What the fields whose value is one part under the label share (the picture
// field, the text field and its kinds): the value part, held with the field
// as its owner, is the field's editor; the field moves with it and its
// bounds are the part's frame. The kinds make and copy their parts through
// makeParts and copyParts, then add their own.
#include <memory>

#include "cards/kivField.h"
#include "docframe/kivTextObjectPart.h"
#include "platform/core/Exceptions.h"
#include "store/pPlainString.h"

template <class ValuePart>
class kivValueField : public kivField {
public:
    std::shared_ptr<ValuePart> myValue;  // the value part, the field as owner

    // A copy: a new field of this one's kind that becomes this one.
    kivObjectRef clone() override {
        kivFieldRef c = newOfKind();
        c->becomes(std::static_pointer_cast<kivObject>(shared_from_this()));
        return c;
    }
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef&) override { return myValue; }
    uiEditorRef valueEditor() override { return myValue; }
    // The value part's frame, the location and the bounds follow.
    void moveTo(double x, double y) override {
        ValuePart& value = *plat::require(myValue, "kivValueField.moveTo: no value part");
        value.moveTo(x, y);
        value.recalcIntern();
        loc->becomes(x, y);
        recalcBounds();
    }
    // The bounds are the value part's frame; the selection's bounds add the
    // label's when it counts there.
    void recalcBounds() override {
        boundsAroundValue(*plat::require(myValue, "kivValueField.recalcBounds: no value part"), labelInSelection());
    }

protected:
    // A new field of this field's own kind.
    virtual kivFieldRef newOfKind() = 0;
    // Whether the label's bounds are part of the selection's: while it shows.
    virtual bool labelInSelection() { return !dontShowLabel; }

    // A new field's parts: empty bounds, the value part, the one-line label
    // and an empty tag, each part with the field as owner; not dragged.
    void makeParts() {
        bounds = std::make_shared<bRect>(bPoint::make(0, 0), bPoint::make(0, 0));
        auto self = shared_from_this();
        myValue = ValuePart::make();
        myValue->resp = self;
        myLabel = kivTextObjectPart::make();
        myLabel->resp = self;
        myLabel->singleLineOnly = true;
        myTag = pPlainString::make();
        dontDrag = true;
    }
    // The other field's object and field values, its bounds, and copies of
    // its value part and label owned by this field.
    void copyParts(kivValueField& other) {
        beKivObject(other.selfField());
        beKivField(other.selfField());
        bounds->becomes(other.bounds);
        auto self = shared_from_this();
        myValue = std::static_pointer_cast<ValuePart>(other.myValue->clone());
        myValue->resp = self;
        myLabel = std::static_pointer_cast<kivTextObjectPart>(other.myLabel->clone());
        myLabel->resp = self;
        myLabel->singleLineOnly = true;
    }
};
