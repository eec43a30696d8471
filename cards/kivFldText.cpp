/*
 * Keeps a card's typed text, its label and its flags in step with the store. Constructor builds
 * the parts; linkStuff then binds location, flag list, value and label to the stored values. The
 * flags live in plain members: linkStuff reads them from dataID, and prepareSerialize writes them
 * back when that list is about to be saved. Both methods must agree on the order of the five
 * flags.
 */
#include "cards/kivFldText.h"

#include "cards/cardsBinding.h"
#include "foundation/trace.h"
#include "platform/core/Exceptions.h"
#include "product/globChars.h"
#include "product/globDrelTexts.h"
#include "product/globLiDB.h"
#include "store/pClassID.h"

namespace {
constexpr const char* kFlags = "TXTFLDBOOLEANS";
}  // namespace

using cardsBinding::boundValue;

void kivFldText::Constructor() {
    category = 3;
    loc = bPoint::make(0, 0);
    makeParts();
    myValue->singleLineOnly = false;
}

void kivFldText::prepareNew(const std::string& tag, const someParamsRef& labelStyle, const std::string& valueText,
                            const someParamsRef& valueStyle, int32_t minHeight, bool locked) {
    active();
    dontEdit = locked;
    dontSelect = locked;
    myTag->text = tag;
    myLabel->changeSrc(globLiDB::pTP(globDrel::MU(tag), labelStyle));
    myLabel->recalcIntern();
    pTextPresenterRef v = globLiDB::pTP(valueText, valueStyle);
    // The least height goes in before the layout, which has to respect it.
    myValue->minDim->y = minHeight;
    myValue->changeSrc(v);
    myValue->recalcIntern();
    recalcBounds();
}

void kivFldText::active() {
    plat::require(myValue, "kivFldText.active: no value part");
    // Without ISHOULDACTIVATE the field takes no hit colour of its own here and leaves that to its
    // parts; kivFldChoice sets it because it paints its hit area itself.
    if (ISHOULDACTIVATE) uiSprite::active();
    myValue->active();
    if (myLabel) myLabel->active();
}

void kivFldText::nextFrame(const uiEventRef& ev) {
    if (myLabel) myLabel->nextFrame(ev);
    if (myValue) myValue->nextFrame(ev);
}

pClassIDRef kivFldText::myKind() {
    if (!kind) kind = pClassID::make(classCodes::kFieldText);
    return kind;
}

void kivFldText::linkStuff() {
    linkPosition();

    dataID = boundValue<ddArray>(*this, kFlags, ddArray::make());
    // The pointer shares ownership with the field but points at its ddSerialNoticable base, the
    // one that declares prepareSerialize.
    dataID->setOups(std::shared_ptr<ddSerialNoticable>(shared_from_this(), static_cast<ddSerialNoticable*>(this)));
    // An empty list leaves the members as they are, for instance as prepareNew set them. A list
    // {1, 1} sets dontEdit and dontSelect and clears the other three.
    if (dataID->isNotEmpty()) {
        // A list shorter than five (a damaged story) reads the missing flags as false.
        auto flag = [this](int32_t i) { return i <= dataID->uBound() && dataID->a[size_t(i)] != 0; };
        dontEdit = flag(0);
        dontSelect = flag(1);
        doClearUnderneath = flag(2);
        hidden = flag(3);
        autoSearch = flag(4);
    }

    myValue->linkStuff("VALUE", loc);
    if (myValue->src) {
        // Wrapping and width are set before recalcIntern below lays the text out.
        myValue->src->setCacheExpected(true);
        myValue->src->setWrapAndWidth(globChars::startWidth, true);
    }
    myValue->active();
    myValue->recalcIntern();

    linkLabelAndTag();
}

void kivFldText::dump(const std::string& prefix) {
    trace::put(prefix + myName() + "  (" + myTag->text + ")  [" + label() + " : " + value() + "]");
}

kivFieldRef kivFldText::cloneTemplate() {
    auto c = std::static_pointer_cast<kivFldText>(clone());
    if (c->myValue->src) c->myValue->src->becomesWith("", nullptr);
    c->myValue->recalcIntern();
    return c;
}

double kivFldText::moveAndResize(double x, double y, double width, double height) {
    plat::require(myValue, "kivFldText.moveAndResize: no value part");
    const double h = globLiDB::moveAndResizeTextEditor(myValue, x, y, width, height, true);
    // The point is changed in place: once bound, the store holds this very object and the value
    // part was linked with it, so a new point would break the tie.
    loc->becomes(x, y);
    recalcBounds();
    return h;
}

void kivFldText::setValue(const std::string& text) {
    plat::require(myValue, "kivFldText.setValue: no value part");
    myValue->changeSrcData(text);
}

std::string kivFldText::value() {
    plat::require(myValue, "kivFldText.value: no value part");
    // A missing text is refused here, not read as an empty value.
    plat::require(myValue->src, "kivFldText.value: no value text");
    return myValue->text();
}

void kivFldText::becomes(const kivObjectRef& other) {
    auto f = std::dynamic_pointer_cast<kivFldText>(plat::require(other, "kivFldText.becomes: no field"));
    // Another kind of field comes out of the cast as nil, and nothing is copied.
    if (f) beKivFldText(f);
}

void kivFldText::beKivFldText(const kivFldTextRef& other) {
    plat::require(other, "kivFldText.beKivFldText: no field");
    copyParts(*other);
}

void kivFldText::prepareSerialize(ddArray* list) {
    // Calls before binding and calls for another list are passed over.
    if (!dataID || list != dataID.get()) return;
    // A locked field with no other flag set is stored as {1, 1, 0, 0, 0}. Replacing the whole list
    // also brings a short one back to five entries.
    dataID->a = {dontEdit ? 1 : 0, dontSelect ? 1 : 0, doClearUnderneath ? 1 : 0, hidden ? 1 : 0, autoSearch ? 1 : 0};
}
