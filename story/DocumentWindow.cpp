/*
 * Connects the window's events to its canvas and decides, whenever the menus are about to be used,
 * which items are enabled or ticked and how they read. enableMenuItems looks for a dialog first:
 * with one up, enableFieldItems serves the dialog's field and the rest waits. Otherwise
 * theClipable picks what clipboard commands act on, and its type and selection settle most items.
 * Undo and redo come from the field with the keyboard, or else from the story's undo steps.
 */
#include "story/DocumentWindow.h"

#include "editing/bClipboard.h"
#include "editing/uiField.h"
#include "editing/uiTextEditor.h"
#include "editing/undos.h"
#include "foundation/someParams.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/gui/Menus.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"
#include "story/storyHooks.h"

namespace {

// The items of the window's menu bar, found by name.
class barItems : public menuItemsABLE {
public:
    // The bar may be null. find then gives null and the setters do nothing, as they do for a name
    // that is not found.
    explicit barItems(plat::MenuItemRef bar) : bar_(std::move(bar)) {}
    void setEnabled(const std::string& name, bool on) override {
        if (auto it = find(name)) it->setEnabled(on);
    }
    void setChecked(const std::string& name, bool on) override {
        if (auto it = find(name)) it->setChecked(on);
    }
    void setText(const std::string& name, const std::string& text) override {
        if (auto it = find(name)) it->setText(text);
    }

private:
    plat::MenuItemRef find(const std::string& name) const { return bar_ ? bar_->find(name) : nullptr; }
    plat::MenuItemRef bar_;
};

}  // namespace

DocumentWindow::DocumentWindow() {
    resize(kWidth, kHeight);
    setMinimumSize(kLeastWidth, kLeastHeight);
    setMaximumSize(kLargest, kLargest);
    setMenuBar(plat::applicationMenuBar());
    addMenuHandlers();
    // The bar is looked up at each call and not kept, so the items set are those of the bar the
    // window has at that moment.
    onEnableMenuItems([this] {
        barItems items(plat::menuBarOf(this));
        enableMenuItems(items);
    });
    onActivate([this] {
        if (theCanvas) theCanvas->pleaseRedraw(2);
    });
    onDeactivate([this] { hidePopup(); });
    // A window shown behind the splash is not activated until clicked: its
    // canvas draws once its size is known, not only on activation.
    onResized([this] {
        hidePopup();
        if (theCanvas) theCanvas->pleaseRedraw(2);
    });
}

// True when a dialog is up that is not known to be the help bubble. Without a story or a helper
// nothing can vouch for the dialog, so it counts as another one; over the help bubble itself the
// help items stay enabled.
bool DocumentWindow::otherDialogShown() const {
    uiCanvas* canvas = theCanvas.get();
    if (!canvas || !canvas->theDialog) return false;
    auto story = std::dynamic_pointer_cast<drelDocument>(theDocument());
    auto helper = story ? std::dynamic_pointer_cast<helperABLE>(story->helperBoy) : nullptr;
    return !helper || !helper->isHelpBubble(canvas->theDialog);
}

void DocumentWindow::closed() {
    // Taken before the window lets go of its document. The empty handler below holds this
    // reference until the running handlers are done, so the document is not destroyed under one of
    // them that is still using it.
    kivDocumentRef d = theDocument();
    kivDocumentWindow::closed();
    document.reset();
    if (d) plat::whenHandlersDone([d] {});
}

// Does nothing without a popup, so handlers can call it freely.
void DocumentWindow::hidePopup() {
    if (theCanvas && theCanvas->thePopup) theCanvas->showPopup(nullptr);
}

kivViewRef DocumentWindow::theView() const {
    return theCanvas ? std::dynamic_pointer_cast<kivView>(theCanvas->theDocument) : nullptr;
}

clipABLERef DocumentWindow::theClipable() {
    // Made on first use and kept, so the result is not null here and callers can compare it with
    // phonyCliper to learn that there is no real target.
    if (!phonyCliper) phonyCliper = std::make_shared<uiEditor>();
    // The editor with the keyboard in a view, or a dialog's field while the
    // dialog's backdrop stands in for the view.
    kivViewRef v = theView();
    auto editor = std::dynamic_pointer_cast<clipABLE>(theCanvas ? theCanvas->theEditor : nullptr);
    // An editor found means there is a canvas, so theCanvas needs no check here. An editor with
    // neither a view nor a dialog around it is passed over.
    if (editor && (v || theCanvas->theDialog)) return editor;
    if (v) return v;
    return phonyCliper;
}

std::shared_ptr<uiField> DocumentWindow::fieldWithKeyboard() const {
    return std::dynamic_pointer_cast<uiField>(theCanvas ? theCanvas->theEditor : nullptr);
}

// Call it after enableMenuItems has turned the Edit menu off for the dialog: it turns the menu on
// again when a field has the keyboard. Without such a field it returns at once and the menu stays
// off.
void DocumentWindow::enableFieldItems(menuItemsABLE& items, uiCanvas* canvas) {
    auto field = canvas ? std::dynamic_pointer_cast<uiField>(canvas->theEditor) : nullptr;
    if (!field) return;
    // The Edit menu's text commands act on the dialog's field that has the
    // keyboard; what would reach the story behind the dialog waits.
    items.setEnabled("EditMenu", true);
    for (const char* name : {"EditDuplicate", "EditCopySpecial", "EditCopySpecialText", "EditCopySpecialImage",
                             "SearchText", "SearchTextNext", "CompterLesMots"})
        items.setEnabled(name, false);
    items.setEnabled("EditUndo", field->canUndo());
    // The word is made to be followed by a step's name, as in enableMenuItems; standing alone it
    // is trimmed.
    items.setText("EditUndo", plat::Trim(globDrel::MU("Undo")));
    items.setEnabled("EditRedo", field->canRedo());
    items.setText("EditRedo", plat::Trim(globDrel::MU("Redo")));
    // What the desktop's clipboard offers now; the paste reads it.
    items.setEnabled("EditPaste", kiv::theClipboard && kiv::theClipboard->somethingToPaste());
    const bool selected = field->isSomethingSelected();
    for (const char* name : {"EditCut", "EditCopy", "EditClear", "EditDeselect"}) items.setEnabled(name, selected);
    items.setEnabled("EditSelectAll", true);
}

// False when there is no view or no drawing event, in which case nothing was applied.
bool DocumentWindow::setAlignment(int32_t alignment) {
    kivViewRef v = theView();
    if (!v) return false;
    uiEventRef e = evDraw();
    if (!e) return false;
    v->styleApply(e, someParams::make("align", alignment));
    return true;
}

bool DocumentWindow::mouseWheel(int32_t, int32_t, int32_t, int32_t) {
    trace::put("WINDOW.mouseWheel");
    return true;
}

bool DocumentWindow::cancelClose(bool) { return kivDocumentWindow::cancelClose(); }

void DocumentWindow::enableMenuItems(menuItemsABLE& items) {
    uiEventRef e = evDraw();
    // The event's canvas comes first, the window's own when there is no event. It can still be
    // null, so later uses check it.
    uiCanvas* canvas = e ? e->stage : theCanvas.get();
    const bool dialogShown = canvas && canvas->theDialog;
    for (const char* name : {"EditMenu", "FormatMenu", "viewMenu", "FilePageSetup", "FilePrint"})
        items.setEnabled(name, !dialogShown);
    // Help over another dialog would replace it half-open.
    const bool helpRefused = otherDialogShown();
    for (const char* name : {"HelpAskTip", "helpAskIndex", "helpAskPDFlist"}) items.setEnabled(name, !helpRefused);
    if (dialogShown) {
        enableFieldItems(items, canvas);
        // Stops before the code below, which would set the same items again from the view behind
        // the dialog.
        return;
    }
    hidePopup();

    clipABLERef t = theClipable();
    auto textEditor = std::dynamic_pointer_cast<uiTextEditor>(t);
    // Narrower than isEditor: the text editor's owner must also be a manuscript page. Page breaks
    // and chapter styles depend on this one, bold and italic on isEditor.
    const bool pageEditor = textEditor && dynamic_cast<manuscriptPageABLE*>(textEditor->owner().get()) != nullptr;
    const bool isEditor = dynamic_cast<focusABLE*>(t.get()) != nullptr;
    auto layerView = std::dynamic_pointer_cast<kivView>(canvas ? canvas->theDocument : nullptr);
    const std::string zone = layerView ? layerView->codeOfView : std::string();
    // With no view neither zone matches, so the PNG and text exports stay enabled and the HTML one
    // does not.
    const bool layout = plat::EqualsText(zone, "zon9"), manuscript = plat::EqualsText(zone, "zon5");

    items.setEnabled("ExporterSousPNG", !layout);
    items.setEnabled("ExporterSousHTML", manuscript);
    items.setEnabled("ExporterSousTXT", !layout);
    items.setEnabled("CompterLesMots", isEditor);
    items.setEnabled("EditCopySpecialText", !layout);
    items.setEnabled("EditCopySpecialImage", !layout);
    // A field keeps its own undo steps, so while it has the keyboard the menu must show those and
    // not the story's.
    if (auto field = fieldWithKeyboard()) {
        items.setEnabled("EditUndo", field->canUndo());
        items.setText("EditUndo", plat::Trim(globDrel::MU("Undo")));
        items.setEnabled("EditRedo", field->canRedo());
        items.setText("EditRedo", plat::Trim(globDrel::MU("Redo")));
    } else {
        const bool canUndo = undos::doIsUndoPossible(e), canRedo = undos::doIsRedoPossible(e);
        // Greyed, each reads its plain word, never the step it last named.
        items.setEnabled("EditUndo", canUndo);
        items.setText("EditUndo", canUndo ? globDrel::MU("Undo") + undos::doUndoGetText(e)
                                          : plat::Trim(globDrel::MU("Undo")));
        items.setEnabled("EditRedo", canRedo);
        items.setText("EditRedo", canRedo ? globDrel::MU("Redo") + undos::doRedoGetText(e)
                                          : plat::Trim(globDrel::MU("Redo")));
    }
    // What another program copied while this window kept the keyboard is
    // what Paste offers now; only the paste itself fetches it. With no view
    // and no editor a paste has nowhere to go.
    items.setEnabled("EditPaste", t != phonyCliper && kiv::theClipboard && kiv::theClipboard->somethingToPaste());
    // No null check is needed, since theClipable gives at least the placeholder.
    const bool selected = t->isSomethingSelected();
    items.setEnabled("EditCopy", selected);
    items.setEnabled("EditCut", selected);
    items.setEnabled("EditClear", selected);
    // Duplicating is for things selected in a view; a selection inside an editor can be copied but
    // not duplicated.
    items.setEnabled("EditDuplicate", selected && !isEditor);
    items.setEnabled("EditDeselect", selected);
    items.setEnabled("StyleBold", isEditor);
    items.setEnabled("StyleItalic", isEditor);
    items.setEnabled("StyleUnderline", isEditor);
    if (isEditor) {
        auto story = std::dynamic_pointer_cast<drelDocument>(theDocument());
        auto biu = story ? std::dynamic_pointer_cast<textStyleButtonABLE>(story->btnBIU) : nullptr;
        if (biu) {
            // The order is bold, italic, underline. Without an editor the ticks are left as they
            // were on the disabled items.
            const std::array<bool, 3> checked = biu->checkedStates();
            items.setChecked("StyleBold", checked[0]);
            items.setChecked("StyleItalic", checked[1]);
            items.setChecked("StyleUnderline", checked[2]);
        }
    }
    for (const char* name : {"EditInsertPageBreak", "EditApplyStyleChapter", "EditApplyStyleCitation",
                             "EditApplyStyleMainText", "FormatModifyStyles"})
        items.setEnabled(name, pageEditor);
    items.setEnabled("EditSelectAll", t->isSomethingThere());
}
