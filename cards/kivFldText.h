#pragma once
// The text field of a card ("mFDT"; the older code "mFLD" is read and kept):
// a value typed into a text part under the label (several lines, wrapped),
// and five flags stored in a list of whole numbers under "TXTFLDBOOLEANS".
// Once bound, the location, the flag list, the value and label texts and
// their least sizes are the very values the store holds: a move or a
// keystroke is what the next save writes.
//
// Stored keys, bound in this order: "CLASS", "POSITION", "TXTFLDBOOLEANS",
// "VALUE", "VALUE_MINDIM", "LABEL", "LABEL_MINDIM", "LABELTAG". The flag list
// keeps its stored type, an identifier list, for the file format: code that
// walks identifier lists as references must pass over "TXTFLDBOOLEANS".
#include <cstdint>
#include <memory>
#include <string>

#include "cards/kivValueField.h"
#include "store/ddArray.h"
#include "store/ddSerializable.h"

class kivFldText;
using kivFldTextRef = std::shared_ptr<kivFldText>;

class kivFldText : public kivValueField<kivTextObjectPart>, public ddSerialNoticable {
public:
    bool ISHOULDACTIVATE = false;  // activating gives the field a hit colour of its own
    ddArrayRef dataID;             // the stored flags; nil until bound

    static kivFldTextRef make() { return kivField::make<kivFldText>(); }
    void Constructor() override;

    // A template field: the label is MU(tag) in the label style, the value
    // text as given in the value style, at least minHeight high; locked sets
    // dontEdit and dontSelect.
    virtual void prepareNew(const std::string& tag, const someParamsRef& labelStyle, const std::string& valueText,
                            const someParamsRef& valueStyle, int32_t minHeight, bool locked);

    void active() override;
    void nextFrame(const uiEventRef& ev) override;
    pClassIDRef myKind() override;
    void styleApply(const uiEventRef&, const someParamsRef&) override {}
    someParamsRef styleExtract(const uiEventRef&, const someParamsRef& request) override { return request; }
    void linkStuff() override;
    // prefix + "<12>  (tag)  [label : value]"
    void dump(const std::string& prefix) override;
    kivFieldRef cloneTemplate() override;
    double moveAndResize(double x, double y, double width, double height) override;
    // The whole value text becomes the text in its default styles; no undo.
    void setValue(const std::string& text) override;
    // The value's paragraphs joined with CR.
    std::string value() override;
    using kivField::becomes;
    void becomes(const kivObjectRef& other) override;
    // The bases' copies, the bounds, and copies of both parts owned by this field.
    virtual void beKivFldText(const kivFldTextRef& other);
    // Refills the flag list with the five flags, 1 or 0, just before it is written.
    void prepareSerialize(ddArray* list) override;

protected:
    kivFieldRef newOfKind() override { return make(); }
};
