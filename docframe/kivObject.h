#pragma once
// The base of every object a document stores and shows in a view: a sprite
// bound to the document's store through a persistent identifier and a
// property view over its own records. Each persistent class binds its fields
// in linkStuff, after its base's, with get-or-create (ddStuff::at with the
// current value as default): a new object writes its values, an object read
// from a store takes the stored ones, and from then on the field is the
// stored value object itself.
#include <cstdint>
#include <memory>
#include <string>

#include "canvas/uiInterfaces.h"
#include "canvas/uiList.h"
#include "canvas/uiSprite.h"
#include "editing/hasEditorABLE.h"
#include "foundation/bPoint.h"
#include "foundation/bRect.h"
#include "foundation/someParams.h"
#include "store/ddID.h"
#include "store/propertyView.h"
#include "store/pClassID.h"

class uiEditor;
class kivList;
using kivListRef = std::shared_ptr<kivList>;
class kivView;

class kivObject;
using kivObjectRef = std::shared_ptr<kivObject>;

class kivObject : public uiSprite, public styleABLE, public focusABLE, public hasEditorABLE {
public:
    kivObject() = default;
    static kivObjectRef make() { return std::make_shared<kivObject>(); }

    // ---- Identity in the store.
    // Gives, changes (the old records become dead) or, with nil, removes the
    // object's identity; then binds the object's fields.
    virtual void setPID(const ddIDRef& id);
    virtual ddIDRef pID() const { return privID; }
    // Adopts an existing property view (an object read from a store); nil
    // changes nothing.
    virtual void pSTUFF(const ddStuffRef& view);
    // Marks the object's records dead and forgets its identity.
    virtual void linkNone();
    // Binds the class code under "CLASS"; needs a property view.
    virtual void linkStuff();
    virtual void linkMarkDead(bool dead);
    // The class code, made as "vOBJ" when missing.
    virtual pClassIDRef myKind();

    // ---- Selection, place, bounds.
    virtual void setSelected(bool flag);
    virtual bool selected() const { return isSelected; }
    virtual void moveTo(double x, double y);
    virtual void recalcBounds() {}
    // The object's bounds in world units; nil here.
    virtual bRectRef getBounds();
    virtual bool isTouchedBy(const bRectRef& r);
    virtual bool isTouchedBy(const bPointRef& p);

    // ---- Styles (styleABLE): nothing here.
    void styleApply(const uiEventRef& ev, const someParamsRef& request) override;
    someParamsRef styleExtract(const uiEventRef& ev, const someParamsRef& into) override;

    // ---- Focus (focusABLE): brings the object into sight and accepts when
    // it belongs to a view.
    bool focusGetting(const uiEventRef& ev) override;
    void focusLoosing(const uiEventRef& ev) override;
    bool keyDown(const uiEventRef& ev, const std::string& key) override;
    void nextBlinking(const uiEventRef& ev, bool focused) override;
    bool mouseWheel(const uiEventRef& ev, int32_t deltaX, int32_t deltaY) override;

    // ---- Names, copies, lists.
    // "<number>", "<none>" without an identifier.
    virtual std::string myName();
    virtual void dump(const std::string& prefix);
    virtual void orderToFront(const kivListRef& list);
    std::shared_ptr<uiEditor> hasEditor(const uiEventRef& ev) override;
    // A copy without identity (a plain kivObject here).
    virtual kivObjectRef clone();
    virtual void becomes(const kivObjectRef& other);
    // Copies the base part: category, location coordinates, view, dontSelect, dontDrag.
    virtual void beKivObject(const kivObjectRef& other);

    // ---- Drag and drop.
    virtual bool dropAcceptable(const uiListRef& dragged);
    virtual void dropReceive(const uiListRef& dropped);
    virtual void dropOver(bool flag) { flewedOver = flag; }

    // ---- Containers.
    virtual kivObjectRef container() const { return myContainer.lock(); }
    virtual void setContainer(const kivObjectRef& c) { myContainer = c; }

    // The view, or null.
    std::shared_ptr<kivView> view() const { return myView.lock(); }

    int32_t category = 0;     // the layer in a layered list (clamped to 0..99 there)
    bool isSelected = false;  // written only through setSelected
    pClassIDRef kind;         // after binding: the value stored under "CLASS"
    bPointRef loc;            // nil for an object without a location
    ddStuffRef stuff;         // nil while unlinked
    ddIDRef privID;           // nil while unlinked
    bool flyAround = false;   // being dragged
    bool flewedOver = false;  // a drag passed over it
    bool dontSelect = false;
    bool dontDrag = false;
    // Back references: the view shows the object, the container holds it.
    std::weak_ptr<kivView> myView;
    std::weak_ptr<kivObject> myContainer;
};
