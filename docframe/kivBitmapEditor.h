#pragma once
// The picture editor of documents: every cut, clear or paste becomes a
// picture undo record on the document's undo stack; undoing or redoing puts
// the earlier picture back (a copy that keeps its transparency) and brings
// the view of the change back. Presses and drags reach the base in world units.
#include <memory>

#include "docframe/undoKIV.h"
#include "docframe/viewPointer.h"
#include "editing/uiBitmapEditor.h"

class kivView;

class kivBitmapEditor;
using kivBitmapEditorRef = std::shared_ptr<kivBitmapEditor>;

class kivBitmapEditor : public uiBitmapEditor, public undoABLE {
public:
    kivBitmapEditor();
    kivBitmapEditor(const bBitmapRef& bitmap, const bPointRef& point);

    void ConstructorInit() override;
    uiBitmapEditorRef clone() override;
    bool mouseDown(const uiEventRef& ev) override;
    void mouseDrag(const uiEventRef& pressEvent, const uiEventRef& current) override;

    void cancelPrepare(const uiEventRef& ev) override;
    void cancelSetDeleted(const uiEventRef& ev, const plat::PictureRef& picture) override;
    void cancelSetInserted(const uiEventRef& ev, const plat::PictureRef& picture) override;
    void cancelClose(const uiEventRef& ev, int32_t kind) override;
    // Swaps the editor's picture with the record's; none for another record
    // or when the canvas shows no document view.
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;

    undoImageEditRef cancel;
    viewPointer pointer;  // the view under the last press and its transform
};
