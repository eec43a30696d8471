// The card sheet view: new cards and fields, its buttons and tabs, change
// notices, lookups, the Tab order, and the undo and clipboard rules that keep
// cards in the stack and fields in a card.
#include <algorithm>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "cards/drelLiDBView.h"
#include "cards/kivFldText.h"
#include "docframe/undoKIV.h"
#include "editing/bClipboard.h"
#include "foundation/trace.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "store/ddUtils.h"

// An event without a stage has no canvas to refresh, so the call is then ignored.
void drelLiDBView::redraw(const uiEventRef& ev) {
    if (ev && ev->stage) mustRedraw(ev, 0);
}

// ---- Buttons and tabs

void drelLiDBView::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant&) {
    auto button = std::dynamic_pointer_cast<btnTool>(sender);
    if (!button) return;
    // A new card can be asked for on either kind of page. A new field needs a card to go into, so
    // its button does nothing while the index is shown.
    if (button->kind == "ico NEWRECORD")
        addNewRecord(ev, true);
    else if (button->kind == "ico NEWFIELD" && decorator != stkDecorator)
        addNewField(ev);
}

// The finder is cleared and the editor dropped before the page changes, so that neither still
// refers to what the old page showed. Page -1 is the index; other values are card positions
// counted from 0.
void drelLiDBView::actionNavig(const uiEventRef& ev, const uiSpriteRef&, int32_t page) {
    if (ev && ev->stage) {
        ev->stage->clearFinder();
        ev->stage->activateEditor(ev, nullptr);
    }
    if (page == -1)
        showIndex();
    else
        showRecord(page);
    startAtTop(ev);
    redraw(ev);
}

// ---- Change notices

void drelLiDBView::internalChange(const uiEventRef&, const plat::Variant&) { needDecoration = true; }

void drelLiDBView::contentPostProcessing(const std::vector<kivObjectRef>&, bool) {
    if (stack) stack->setContainer(nullptr);
    needDecoration = true;
}

// ---- New cards and fields

kivRecordRef drelLiDBView::recordNew(const kivRecordRef& card, bool asTemplate) {
    kivRecordRef source = card;
    // Without a card to copy, the current template is the source. The test for a negative
    // currentTemplate must come before the cast: -1 as a size_t would be a huge index.
    if (!source && template_ && currentTemplate >= 0 && size_t(currentTemplate) < template_->size())
        source = (*template_)[size_t(currentTemplate)];
    if (!source) return nullptr;
    // The two copies differ: a new card comes from cloneTemplate(), a duplicate from clone(),
    // whose result has to be cast back to a card. The result is null if no source was found.
    if (asTemplate) return source->cloneTemplate();
    return std::dynamic_pointer_cast<kivRecord>(source->clone());
}

// Inserts a card made from the current template, as an undoable action. The insertion works on
// content, so content is pointed at the stack first, even when a single card is on screen.
void drelLiDBView::addNewRecord(const uiEventRef& ev, bool named) {
    selectClear(ev);
    content = stack->content;
    setSpriteVisible(1, content);
    kivRecordRef card = recordNew(nullptr, true);
    if (!card) return;
    // uBound() is the last index, so the count is uBound() + 1 and the new card's number uBound()
    // + 2. With three cards uBound() is 2 and the name ends in 4; in an empty stack it is -1 and
    // the name ends in 1. The sum holds only before actionInsert adds the card.
    if (named)
        card->setValue(colPrincipale, colAutoTag0 + plat::Str(int64_t(stack->content->uBound() + 2)));
    card->active();
    newIDforObject(card);
    actionInsert(ev, card, globDrel::MU("undoNewRec"));
    card->setContainer(stack);
    // From a card page the view moves on to the new card; from the index it stays there.
    if (decorator == recDecorator)
        showRecord(card);
    needDecoration = true;
    redraw(ev);
    lastRecordAdded = card;
}

// Adds an empty text field to the card on screen and opens it for typing. Without a current card
// nothing happens.
void drelLiDBView::addNewField(const uiEventRef& ev) {
    if (!currentRecord) return;
    selectClear(ev);
    // The colour is written into the style object itself, before prepareNew receives it, so it
    // also reaches whatever else uses styLabel.
    if (styLabel) styLabel->setValue("color", palette()->textColors[0]);
    auto field = kivFldText::make();
    field->prepareNew("tplLABEL", styLabel, "", styOthers, 0, false);
    field->active();
    newIDforObject(field);
    actionInsert(ev, field, globDrel::MU("undoNewFld"));
    field->setContainer(currentRecord);
    // The layout is done here instead of being left to needDecoration, so that the field has its
    // place before the editor opens on it.
    if (decorator) decorator->arrange();
    needDecoration = false;
    selectAndOpenEditor(ev, field, true);
}

// ---- Lookups

kivFieldRef drelLiDBView::findField(const std::string& name) { return stack ? stack->findField(name) : nullptr; }

uiSpriteRef drelLiDBView::findCardField(const kivObjectRef& card, const std::string& name) {
    auto record = std::dynamic_pointer_cast<kivRecord>(card);
    return record ? record->findField(name) : nullptr;
}

void drelLiDBView::showCardPage(const uiEventRef&, const kivObjectRef& card) {
    if (auto record = std::dynamic_pointer_cast<kivRecord>(card)) showRecord(record);
}

std::string drelLiDBView::findFieldValue(const std::string& name) { return stack ? stack->value(name) : ""; }

// Searches the cards one by one, since the field is not asked for its owner. The cost grows with
// the stack; a null field, or one that is in no card, gives null.
kivRecordRef drelLiDBView::findRecord(const kivFieldRef& field) {
    if (!stack || !field) return nullptr;
    for (int32_t i = 0; i <= stack->content->uBound(); ++i) {
        auto card = std::dynamic_pointer_cast<kivRecord>(stack->content->getBlindly(i));
        // has() gives a position counted from 0, so 0 is a hit and only a negative result means
        // absent.
        if (card && card->content->has(field) >= 0) return card;
        ddUtils::yield();
    }
    return nullptr;
}

// Goes from a field to its card and reads another value of that same card by name. A field that
// belongs to no card gives an empty text.
std::string drelLiDBView::helpCardValue(const uiSpriteRef& field, const std::string& name) {
    kivRecordRef card = findRecord(std::dynamic_pointer_cast<kivField>(field));
    return card ? card->value(name) : std::string();
}

// ---- Tab order

kivObjectRef drelLiDBView::getNextObject(const uiEventRef& ev, const kivObjectRef& after) {
    trace::put("GETNEXTOBJECT().......................");
    if (!content || content->uBound() < 0) {
        trace::put("... tot < 0");
        return nullptr;
    }
    auto drawNow = [&ev] {
        if (ev && ev->stage) ev->stage->drawRemote();
    };
    int32_t fieldNo = 0;
    kivObjectRef found;
    // From the index, Tab opens the first card and goes to its first object. The card is drawn at
    // once, before the object is handed back.
    if (decorator == stkDecorator) {
        trace::put("... decorator = stkDecorator");
        showRecord(0);
        drawNow();
        found = currentRecord ? currentRecord->content->getObj(0) : nullptr;
    } else if (!after) {
        trace::put("... afterThis = nil");
        found = currentRecord ? currentRecord->content->getObj(0) : nullptr;
    } else if (currentRecord) {
        // If the field is not in this card the result is -1, and the first increment below starts
        // the walk at field 0.
        fieldNo = currentRecord->content->has(after);
        trace::put("... content.has( afterThis ) = " + plat::Str(int64_t(fieldNo)));
        // One lap over every field of every card at most: a stack whose cards
        // hold no text field ends where it began, with none.
        int64_t steps = 1;
        // Each card adds its field count plus one to the limit. Cards with 2 and 3 fields give 1 +
        // 3 + 4 = 8 steps, enough to pass all 5 fields and come back to the start.
        for (int32_t i = 0; i <= stack->content->uBound(); ++i)
            if (auto card = std::dynamic_pointer_cast<kivRecord>(stack->content->getBlindly(i)))
                steps += card->content->uBound() + 2;
        while (steps-- > 0) {
            ++fieldNo;
            // Past the last field the walk goes on in the next card, and past the last card in
            // card 0. With three cards, index 3 becomes 0. showRecord changes currentRecord, so
            // the fields must be read from it again afterwards.
            if (fieldNo > currentRecord->content->uBound()) {
                ++currentRecIndex;
                if (currentRecIndex > stack->content->uBound()) currentRecIndex = 0;
                showRecord(currentRecIndex);
                drawNow();
                fieldNo = 0;
                if (!currentRecord) break;
            }
            kivObjectRef o = currentRecord->content->getObj(fieldNo);
            if (!o) break;
            if (std::dynamic_pointer_cast<kivFldText>(o)) {
                found = o;
                break;
            }
            trace::put("... skip found because it is not a kivFldText");
            ddUtils::yield();
        }
    }
    trace::put("     cur record = " + plat::Str(int64_t(currentRecIndex)));
    trace::put("     cur field  = " + plat::Str(int64_t(fieldNo)));
    return found;
}

// ---- Undo and the clipboard

undoContextRef drelLiDBView::undoINS(const uiEventRef& ev, const undoInsertRef& record) {
    // all_of is true for an empty list, hence the separate test: an empty record goes to the base
    // class, as does one holding anything other than cards.
    const bool cards = record && !record->obj.empty() &&
                       std::all_of(record->obj.begin(), record->obj.end(), [](const kivObjectRef& o) {
                           return std::dynamic_pointer_cast<kivRecord>(o) != nullptr;
                       });
    if (!cards) return drelView::undoINS(ev, record);
    // Cards leave or enter the stack whichever page is shown.
    content = stack->content;
    undoContextRef inverse = drelView::undoINS(ev, record);
    // The undo may have taken away the very card on screen. If it is still in the stack, content
    // goes back from the stack to that card's fields; otherwise the index is shown.
    if (currentRecord && stack->content->has(currentRecord) >= 0) {
        content = currentRecord->content;
        setSpriteVisible(1, content);
        needDecoration = true;
    } else {
        showIndex();
    }
    return inverse;
}

// The index accepts only cards and a card page only fields, so one misfit refuses the whole list.
// A null object fits neither page; an empty list fits both.
bool drelLiDBView::fitsPage(const std::vector<kivObjectRef>& objects) const {
    const bool index = decorator == stkDecorator;
    for (const kivObjectRef& o : objects) {
        const bool card = std::dynamic_pointer_cast<kivRecord>(o) != nullptr;
        const bool field = std::dynamic_pointer_cast<kivField>(o) != nullptr;
        if (index ? !card : !field) return false;
    }
    return true;
}

void drelLiDBView::clipPaste(const uiEventRef& ev) {
    bClipboardRef clip = kiv::theClipboard;
    // Only a clipboard filled under this view's own code is checked here; other content goes
    // straight to the base class, which decides what to do with it.
    if (clip && clip->cViewCode == codeOfView) {
        std::vector<kivObjectRef> objects;
        for (const plat::Variant& v : clip->cObj) objects.push_back(v.objectAs<kivObject>());
        if (!fitsPage(objects)) {
            ui::beepError();
            return;
        }
    }
    drelView::clipPaste(ev);
}

// Applies the paste rule to the selection before anything is copied, so a refused duplicate beeps
// and leaves the page as it was.
void drelLiDBView::clipDuplicate(const uiEventRef& ev) {
    std::vector<kivObjectRef> objects;
    for (int32_t i = 0; i <= selection->uBound(); ++i) objects.push_back(selection->getObj(i));
    if (!fitsPage(objects)) {
        ui::beepError();
        return;
    }
    drelView::clipDuplicate(ev);
}
