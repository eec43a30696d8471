// A drawn random idea card put into the story: appended to a field of the
// narrative project, written into a new card of the characters, objects or
// places sheet, or written into a new note of the manuscript. Every insertion
// is one step of the story's undo stack.
#include "editing/uiBitmapEditor.h"
#include "editing/uiTextEditor.h"
#include "editing/undos.h"
#include "foundation/mathAndGraphics.h"
#include "platform/loop/EventLoop.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"
#include "story/manuscriptNotesABLE.h"
#include "story/recordSheetABLE.h"
#include "text/model/textObj.h"

namespace {

const char* const kMisfit = "<ERROR?>";        // a card whose texts do not fit its target
const char* const kUnknownTarget = "<ERROR!?>";  // a target that names no place for a card

// The newest record of the story's undo stack: telling whether a step added one.
const void* newestRecord(const undoStackRef& stack) {
    return stack && !stack->undoStack_.empty() ? stack->undoStack_.back().get() : nullptr;
}

std::shared_ptr<uiTextEditor> textEditorOf(const uiSpriteRef& field) {
    auto f = std::dynamic_pointer_cast<cardFieldABLE>(field);
    return f ? std::dynamic_pointer_cast<uiTextEditor>(f->valueEditor()) : nullptr;
}

// The text made in the style at the editor's selection.
textObjRef styledLike(const std::shared_ptr<uiTextEditor>& editor, const uiEventRef& ev, const std::string& text) {
    textObjRef styled = textObj::make();
    styled->becomesWith(text, editor->styleExtract(ev, nullptr));
    return styled;
}

}  // namespace

uiEventRef drelDocument::ideaEvent() {
    uiCanvasRef canvas = theCanvas();
    return canvas ? canvas->eventDraw : nullptr;
}

bool drelDocument::showViewForIdea(const uiEventRef& ev, const kivViewRef& target) {
    if (!target) return false;
    for (size_t i = 1; i < views.size(); ++i)
        if (views[i] == target) return viewOnlyActivate(ev, int32_t(i), bVContext::kKeepPage) != nullptr;
    return false;
}

void drelDocument::hazardHasHappened(int32_t viewNo, const std::string& fieldTag, const hazCardRef& picked,
                                     const hazCardRef& fields) {
    if (!picked) return;
    // The story and both cards are held for the length of the insertion: the
    // sheet's loop yields.
    auto keep = shared_from_this();
    const hazCardRef card = picked, labels = fields;
    const std::string target = fieldTag;
    switch (viewNo) {
        case 1:
            ideaIntoProject(target, *card, labels);
            break;
        case 5:
            ideaIntoManuscript(target, *card);
            break;
        case 31:
        case 32:
        case 33:
            ideaIntoSheet(viewNo - 31, *card, labels);
            break;
        default:
            break;
    }
}

void drelDocument::ideaIntoProject(const std::string& target, const hazCard& card, const hazCardRef& labels) {
    using globDrel::MU;
    uiEventRef ev = ideaEvent();
    if (!showViewForIdea(ev, titleView)) return;
    projectSheetABLE* sheet = projectSheet();
    if (!sheet) return;
    sheet->showCard(ev, 0);
    uiSpriteRef field = sheet->findSheetField(target);
    if (!field) return;

    if (target == MU("tplIMA1")) {
        // The cover: the card's picture replaces the field's, when both are there.
        plat::PictureRef picture = card.image(0);
        auto f = std::dynamic_pointer_cast<cardFieldABLE>(field);
        auto editor = f ? std::dynamic_pointer_cast<uiBitmapEditor>(f->valueEditor()) : nullptr;
        if (!picture || !editor) return;
        editor->directInsertReplace(ev, picture);
    } else {
        std::string value;
        if (target == MU("tplTit") || target == MU("tplSuj")) {
            value = card.text(0);
        } else if (target == MU("tplAbs")) {
            const int32_t last = card.uBoundText();
            if (last == 0) {
                value = card.text(0);
            } else if (last == 4) {
                for (int32_t i = 0; i <= 4; ++i) value += "\r" + (labels ? labels->text(i) : "") + card.text(i);
            } else {
                value = kMisfit;
            }
        } else {
            value = kUnknownTarget;
        }
        // A field that holds no text (a picture named by a text target) is left untouched.
        std::shared_ptr<uiTextEditor> editor = textEditorOf(field);
        if (!editor) return;
        textObjRef styled = styledLike(editor, ev, value);
        editor->selectCaretAtEnd(ev);
        editor->directInsertReplace(ev, styled);
    }
    if (auto object = std::dynamic_pointer_cast<kivObject>(field)) titleView->selectAndOpenEditor(ev, object, true);
}

void drelDocument::ideaIntoSheet(int32_t index, const hazCard& card, const hazCardRef& labels) {
    uiEventRef ev = ideaEvent();
    kivViewRef view = charDBView[size_t(index)];
    auto sheet = std::dynamic_pointer_cast<recordSheetABLE>(view);
    if (!sheet || !showViewForIdea(ev, view)) return;
    undoStackRef stack = undoMem();
    const void* before = newestRecord(stack);
    sheet->addNewRecord(ev, true);
    // No record: no card was made, and nothing must merge into an older step.
    if (newestRecord(stack) == before) return;
    kivObjectRef added = sheet->lastCardAdded();
    if (!added) return;
    const int32_t last = labels ? labels->uBoundText() : -1;
    for (int32_t i = 0; i <= last; ++i) {
        // A label naming no field, or a field that holds no text, is skipped.
        if (std::shared_ptr<uiTextEditor> editor = textEditorOf(sheet->findCardField(added, labels->text(i)))) {
            textObjRef styled = styledLike(editor, ev, card.text(i));
            const void* newest = newestRecord(stack);
            editor->selectAll(ev);
            editor->directInsertReplace(ev, styled);
            if (newestRecord(stack) != newest) undos::doMerge(ev);
        }
        plat::yieldToEventLoop();
    }
    sheet->showCardPage(ev, added);
}

void drelDocument::ideaIntoManuscript(const std::string& target, const hazCard& card) {
    uiEventRef ev = ideaEvent();
    auto notes = std::dynamic_pointer_cast<manuscriptNotesABLE>(editView);
    if (!notes || !showViewForIdea(ev, editView)) return;
    std::string value;
    if (target == "A")
        value = card.text(0);
    else if (target == "3")
        value = card.uBoundText() == 2 ? card.text(0) + "\r" + card.text(1) + "\r" + card.text(2) : kMisfit;
    else
        value = kUnknownTarget;

    const int32_t r = mathAndGraphics::aRandom(8);
    undoStackRef stack = undoMem();
    const void* before = newestRecord(stack);
    kivObjectRef note = notes->placeNewNoteThere(ev, 0, 4 - r);
    if (!note || newestRecord(stack) == before) return;
    auto editor = std::dynamic_pointer_cast<uiTextEditor>(note->hasEditor(ev));
    if (!editor) return;
    textObjRef styled = styledLike(editor, ev, value);
    const void* newest = newestRecord(stack);
    editor->directInsertReplace(ev, styled);
    if (newestRecord(stack) != newest) undos::doMerge(ev);
}
