/*
 * Holds a card as a list of fields and passes reads and writes by name to a field that answers to
 * it. content is the live list, contentID the stored list of identifiers: linkStuff builds fields
 * from the identifiers, and prepareSerialize refills them from content for a save. When the stored
 * list is empty, linkStuff instead prepares the fields already in content and gives them
 * identifiers. Copies come in two forms: clone goes through the fields' own clone, cloneTemplate
 * through their cloneTemplate.
 */
#include "cards/kivRecord.h"

#include <optional>

#include "cards/LiDB.h"
#include "cards/cardsBinding.h"
#include "docframe/kivHelpers.h"
#include "docframe/kivView.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "store/ddDepot.h"
#include "store/ddUtils.h"


kivRecord::kivRecord() {
    category = 2;
    loc = bPoint::make(0, 0);
    bounds = bRect::make(0, 0, 0, 0);
    content = kivList::make();
}

pClassIDRef kivRecord::myKind() {
    if (!kind) kind = pClassID::make(classCodes::kRecord);
    return kind;
}

void kivRecord::linkStuff() {
    kivObject::linkStuff();
    contentID = cardsBinding::boundList(*this);
    contentID->setOups(std::shared_ptr<ddSerialNoticable>(shared_from_this(), static_cast<ddSerialNoticable*>(this)));
    std::shared_ptr<kivView> v = view();
    if (contentID->isNotEmpty()) {
        ddDepotRef store = privID->dd();
        for (int32_t i = 0; i <= contentID->uBound(); ++i) {
            // Without a store, or when the identifier comes back nil, the entry is skipped.
            ddIDRef id = store ? contentID->get(store.get(), i) : nullptr;
            if (id) {
                auto props = ddStuff::make();
                props->setGather(id);
                // The stored "CLASS" decides which kind is made; a nil answer leaves the entry out
                // of content.
                kivFieldRef field = LiDB::newField(props->at("CLASS").objectAs<pClassID>());
                if (field) {
                    field->active();
                    // The view is set before pSTUFF hands over the stored values, so the field
                    // already has it while taking them.
                    field->myView = myView;
                    field->pSTUFF(props);
                    content->add(field);
                }
            }
            ddUtils::yield();
        }
    } else {
        for (int32_t i = 0; i <= content->uBound(); ++i) {
            kivObjectRef o = content->getObj(i);
            if (!o) continue;
            o->active();
            o->myView = myView;
            // A field that has an identifier keeps it, so linking again makes no second one.
            // Without a view none is made.
            if (!o->pID() && v) v->newIDforObject(o);
        }
    }
    recalcBounds();
}

void kivRecord::prepareSerialize(ddArray* list) {
    // Until linkStuff has run contentID is nil; a call for another list is ignored.
    if (contentID && list == contentID.get()) kiv::fillIDlist(contentID, content, false);
}

kivFieldRef kivRecord::findField(const std::string& name) {
    // The name is looked up in the text table once for all the fields.
    std::optional<kivField::nameLookup> lookup;
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        auto f = std::dynamic_pointer_cast<kivField>(content->getBlindly(i));
        if (!f) continue;
        if (!lookup) lookup.emplace(name);
        // The first match in list order wins: if two fields answer to "Name", value and setValue
        // reach the earlier one.
        if (f->isLabel(*lookup)) return f;
    }
    return nullptr;
}

std::string kivRecord::value(const std::string& name) {
    kivFieldRef f = findField(name);
    // An empty answer can mean an empty value or a name that no field answers to.
    return f ? f->value() : std::string();
}

void kivRecord::setValue(const std::string& name, const std::string& text) {
    // A text for an unknown name is dropped silently.
    if (kivFieldRef f = findField(name)) f->setValue(text);
}

kivRecordRef kivRecord::cloneTemplate() {
    auto r = make();
    r->bounds->becomes(bounds);
    for (int32_t i = 0; i <= content->uBound(); ++i) {
        auto f = std::dynamic_pointer_cast<kivField>(content->getBlindly(i));
        if (!f) continue;
        // The base kivField answers nil, and such a field is left out of the new card.
        if (kivFieldRef c = f->cloneTemplate()) r->content->addBlindly(c);
    }
    return r;
}

kivObjectRef kivRecord::clone() {
    auto r = make();
    r->becomes(std::static_pointer_cast<kivObject>(shared_from_this()));
    return r;
}

void kivRecord::becomes(const kivObjectRef& other) {
    auto o = std::dynamic_pointer_cast<kivRecord>(plat::require(other, "kivRecord.becomes: no card"));
    if (!o) return;
    beKivObject(o);
    bounds->becomes(o->bounds);
    // Copies are added behind whatever content holds; clone calls this on a new, empty card.
    for (int32_t i = 0; i <= o->content->uBound(); ++i) {
        auto f = std::dynamic_pointer_cast<kivField>(o->content->getBlindly(i));
        if (!f) continue;
        if (kivObjectRef c = f->clone()) content->addBlindly(c);
    }
}

void kivRecord::setContainer(const kivObjectRef& c) {
    // A card as its own container would close a loop in the container chain.
    if (c.get() == this) return;
    myContainer = c;
    // The fields' container is this card, not c, even when c is nil.
    kivObjectRef self = selfRecord();
    for (int32_t i = 0; i <= content->uBound(); ++i)
        if (kivObjectRef f = content->getObj(i)) f->setContainer(self);
}

void kivRecord::startSession(const uiEventRef& ev) {
    for (int32_t i = 0; i <= content->uBound(); ++i)
        if (auto f = std::dynamic_pointer_cast<kivField>(content->getBlindly(i))) f->startSession(ev);
}

void kivRecord::dump(const std::string& prefix) {
    // uBound() is the last index, so three fields give 2 and print QTY=3.
    trace::put(prefix + myName() + " QTY=" + plat::Str(int64_t(content->uBound() + 1)));
    // Doubling the prefix indents the fields: two spaces become four, while an empty prefix adds
    // nothing.
    for (int32_t i = 0; i <= content->uBound(); ++i)
        if (kivObjectRef f = content->getObj(i)) f->dump(prefix + prefix);
}
