#pragma once
// The base of every field of a card: a label (a one-line text part), a tag
// (the text-table key the field was made under), the flags, the zone
// palette, the little buttons at the top right, and the drawing order of
// label, buttons, value and selection halo. A field answers to its tag, to
// its label and to either one's text or key in the text table. The value,
// its editor, its stored form and its placement belong to the kinds.
//
// Fields are made with kivField::make<Kind>(), which runs the kind's
// Constructor once the object exists (its parts hold it as their owner).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buttons/btnLiCircle.h"
#include "cards/LiDBcolorPalette.h"
#include "docframe/kivObject.h"
#include "docframe/kivTextObjectPart.h"
#include "foundation/bRect.h"
#include "store/pPlainString.h"
#include "story/helpContextABLE.h"
#include "story/recordSheetABLE.h"

class uiEditor;
using uiEditorRef = std::shared_ptr<uiEditor>;

class kivField;
using kivFieldRef = std::shared_ptr<kivField>;

class kivField : public kivObject, public helpEditedABLE, public cardFieldABLE {
public:
    bool dontShowLabel = false;      // no label and no label background; withLabel false
    bool dontEdit = false;           // the label is drawn without the finder: never clicked
    bRectRef selectBounds;           // label and value; the halo and buttons stand on it
    LiDBcolorPaletteRef myPalette;   // may be unset: see palette
    std::vector<btnLiCircleRef> btnLittle;  // drawn right to left from the last; nil leaves a gap
    bool doClearUnderneath = false;  // the card colour under label and value
    bool hidden = false;             // draws nothing
    bool autoSearch = false;         // stored and copied only
    kivTextObjectPartRef myLabel;    // one line, the field as owner
    bRectRef bounds;                 // the value's rectangle
    pPlainStringRef myTag;           // a text-table key ("z3 desc"), "" for a typed label

    template <class T>
    static std::shared_ptr<T> make() {
        auto f = std::make_shared<T>();
        f->Constructor();
        return f;
    }
    // Builds the parts; the kinds override it (their parts need the object).
    virtual void Constructor() {}

    kivFieldRef selfField() { return std::static_pointer_cast<kivField>(shared_from_this()); }

    // ---- Overridden of kivObject and the sprite.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // A text part changed (its layout, or its caret): a size change of the
    // bounds is told to the view, then the edited place is kept in sight.
    void internalChange(const uiEventRef& ev, const plat::Variant& changed) override;
    bRectRef getBounds() override { return bounds; }
    // The tag becomes the key of the label's text in the run's language
    // (tagOfLabel), or "".
    // Refused for a field whose card is no longer in its stack (an undo took
    // the card away and keeps it for a redo): keys typed would go into a card
    // nobody sees.
    bool focusGetting(const uiEventRef& ev) override;
    void focusLoosing(const uiEventRef& ev) override;
    using kivObject::becomes;
    void becomes(const kivObjectRef& other) override;

    // ---- The field's own operations.
    // The label's paragraphs joined with CR; "" without a text.
    virtual std::string label();
    // What the help reads of a field being edited.
    editedKind helpKind() const override { return editedKind::cardField; }
    std::string helpLabel() override { return label(); }
    // A new field of the kind for a new card; nil here.
    virtual kivFieldRef cloneTemplate() { return nullptr; }
    virtual uiEditorRef labelEditor();
    // Places and sizes the value at (x, y), width, height (0 keeps the least
    // height); answers the value's height. Nothing and 0 here.
    virtual double moveAndResize(double x, double y, double width, double height);
    virtual bool withLabel() { return !dontShowLabel && myLabel != nullptr; }
    virtual void setValue(const std::string&) {}
    virtual std::string value() { return ""; }
    // dontEdit, dontSelect, doClearUnderneath, hidden, autoSearch and the tag's text.
    virtual void beKivField(const kivFieldRef& other);
    uiEditorRef valueEditor() override { return nullptr; }
    virtual void startSession(const uiEventRef&) {}
    virtual int32_t headerSpace() { return 0; }
    // The label at (x, y) (its first baseline), unwrapped; its height.
    virtual double moveAndResizeLabel(double x, double y, double width, double height);
    virtual double labelTopY();
    // The value editor's first ascent; 0 without one.
    virtual double topA();
    virtual void drawLiButtons(const uiEventRef& ev, double right, double top, double gap, const bGraphicsRef& view,
                               const bGraphicsRef& finder);
    virtual void setPalette(const LiDBcolorPaletteRef& p) { myPalette = p; }
    // myPalette, set to the "zon1" palette when unset.
    virtual LiDBcolorPaletteRef palette();
    virtual void drawValue(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    virtual void untitled() {}
    virtual void drawLabel(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder);
    // True when the name is the tag, the label (its first typographic
    // apostrophe read as a plain one), a key whose text is the label, or the
    // text of the tag's key in the run's language; case never matters.
    virtual bool isLabel(const std::string& name);
    // A name looked up once in the text table, for matching it against many fields.
    // Each lookup is made on first need, once.
    struct nameLookup {
        explicit nameLookup(const std::string& n) : name(n) {}
        const std::string& mu();   // MU(name)
        const std::string& key();  // the key whose text in the run's language is the name, or ""
        std::string name;

    private:
        std::optional<std::string> mu_, key_;
    };
    // The key the tag stands for: the tag itself, except the visible texts of
    // "z4newlb" and "z4 varia" (in either language), which stand for those keys.
    virtual std::string tagKey() const;
    // The tag the label's text stands for in the language: the field's own
    // tag while its key still has that text; else a key of the card family
    // of the field's sheet with that text; else the first key of the table
    // with it; "" when no key has it. Case never matters.
    std::string tagOfLabel(int32_t language);
    // isLabel with the lookups made beforehand.
    bool isLabel(nameLookup& n);

protected:
    // What the kinds with a value part under the label share (see kivValueField).
    // The bounds are the value part's frame; the selection's bounds add the
    // label's when labelCounts and there is a label.
    void boundsAroundValue(const uiEditor& value, bool labelCounts);
    // The first of the stored values: the object's own, then "POSITION" (the location).
    void linkPosition();
    // The last of the stored values: the label's ("LABEL", "LABEL_MINDIM",
    // above the location, unwrapped) and "LABELTAG"; then the bounds.
    void linkLabelAndTag();
};
