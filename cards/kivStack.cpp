/*
 * Turns a stored list of identifiers into live cards and back, and passes lookups, drawing and
 * session starts on to the cards in stack order. linkStuff binds contentID and fills content; from
 * then on content is the working list, and prepareSerialize writes it back into contentID.
 */
#include "cards/kivStack.h"

#include "cards/cardsBinding.h"
#include "docframe/kivHelpers.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "store/ddDepot.h"
#include "store/ddUtils.h"

kivStack::kivStack() {
    category = 2;
    content = kivList::make();
}

pClassIDRef kivStack::myKind() {
    if (!kind) kind = pClassID::make(classCodes::kStack);
    return kind;
}

void kivStack::linkStuff() {
    kivObject::linkStuff();
    contentID = cardsBinding::boundList(*this);
    // An aliasing pointer: it shares ownership with the stack but points at its ddSerialNoticable
    // base. shared_from_this needs the stack to be held by a shared_ptr already, so this cannot
    // move into the constructor.
    contentID->setOups(std::shared_ptr<ddSerialNoticable>(shared_from_this(), static_cast<ddSerialNoticable*>(this)));
    ddDepotRef store = privID->dd();
    for (int32_t i = 0; i <= contentID->uBound(); ++i) {
        ddIDRef id = store ? contentID->get(store.get(), i) : nullptr;
        auto card = kivRecord::make();
        card->active();
        // The view is set before pSTUFF, so it is already there while the card binds.
        card->myView = myView;
        if (id) {
            auto props = ddStuff::make();
            props->setGather(id);
            card->pSTUFF(props);
        }
        content->add(card);
        ddUtils::yield();
    }
    recalcBounds();
}

void kivStack::prepareSerialize(ddArray* list) {
    // Compares identity, not contents: a call for some other list changes nothing.
    if (contentID && list == contentID.get()) kiv::fillIDlist(contentID, content, false);
}

std::string kivStack::value(const std::string& name) {
    if (!content) return "";
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        auto card = std::dynamic_pointer_cast<kivRecord>(content->getBlindly(i));
        if (!card) continue;
        // A card that answers "" does not end the search: "", "", "Ann" gives "Ann". findField
        // differs, stopping at the first card that has the field, even an empty one.
        std::string v = card->value(name);
        if (!v.empty()) return v;
    }
    return "";
}

kivFieldRef kivStack::findField(const std::string& name) {
    if (!content) return nullptr;
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        auto card = std::dynamic_pointer_cast<kivRecord>(content->getBlindly(i));
        if (!card) continue;
        if (kivFieldRef f = card->findField(name)) return f;
    }
    return nullptr;
}

void kivStack::startSession(const uiEventRef& ev) {
    if (!content) return;
    for (int32_t i = 0; i <= content->uBound(); ++i)
        if (auto card = std::dynamic_pointer_cast<kivRecord>(content->getBlindly(i))) card->startSession(ev);
}

void kivStack::draw(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) {
    if (content) content->draw(ev, g, finder);
}

void kivStack::setContainer(const kivObjectRef& c) {
    myContainer.reset();
    if (c.get() == this) return;
    kivObjectRef self = std::static_pointer_cast<kivObject>(shared_from_this());
    for (int32_t i = 0; i <= content->uBound(); ++i)
        if (kivObjectRef card = content->getObj(i)) card->setContainer(self);
}

// Doubling compounds by level: with ">" the stack prints ">", its cards ">>" and their fields
// ">>>>".
void kivStack::dump(const std::string& prefix) {
    trace::put(prefix + myName() + " QTY=" + plat::Str(int64_t(content->uBound() + 1)));
    for (int32_t i = 0; i <= content->uBound(); ++i)
        if (kivObjectRef card = content->getObj(i)) card->dump(prefix + prefix);
}
