#pragma once
// The text editor of documents: every edit the base editor makes becomes a
// text undo record on the document's undo stack, labelled from the text
// table. Keystrokes of one kind gather into one record, pushed at its first
// keystroke; undoing or redoing puts the text back and brings back the view,
// zoom, scroll, selection and caret of the edit, even from another view.
// Presses and drags reach the base in the view's world units.
#include <memory>

#include "docframe/undoKIV.h"
#include "docframe/viewPointer.h"
#include "editing/uiTextEditor.h"

class kivView;

class kivTextEditor;
using kivTextEditorRef = std::shared_ptr<kivTextEditor>;

class kivTextEditor : public uiTextEditor, public undoABLE {
public:
    // Presses on the editor go to the document's current tool first.
    kivTextEditor(const textPresenterRef& presenter, const bPointRef& location, int32_t align);
    kivTextEditor();
    static kivTextEditorRef make(const textPresenterRef& presenter, const bPointRef& location, int32_t align) {
        return std::make_shared<kivTextEditor>(presenter, location, align);
    }

    void ConstructorInit() override;
    // A kivTextEditor with this one's state; no open record, no view.
    uiTextEditorRef clone() override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;

    void cancelClose(const uiEventRef& ev, int32_t kind) override;
    void cancelCloseInsert(const uiEventRef& ev, int32_t position) override;
    void cancelCloseDelete(const uiEventRef& ev, int32_t position) override;
    void cancelPrepare(const uiEventRef& ev, int32_t position) override;
    void cancelSetDeleted(const uiEventRef& ev, const textObjRef& removed) override;
    void cancelKeyDel(const uiEventRef& ev, int32_t position, const textObjRef& text) override;
    void cancelKeyAdd(const uiEventRef& ev, int32_t position, const textObjRef& text) override;
    void cancelSetInserted(const uiEventRef& ev, const textObjRef& inserted) override;

    // Hands the open record to the undo stack, once.
    virtual void cancelRegister(const uiEventRef& ev);
    // Reverses a text record of this editor; none for another record or when
    // the canvas shows no document view.
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;

    undoTextEditRef cancel;            // the open record, or none
    viewPointer pointer;  // the view under the last press and its transform

private:
    // The open record, which the base always opens before these hooks.
    undoTextEdit& open(const char* hook);
};
