#pragma once
// The window of one document: a top-level window filled by one canvas. Its
// events go to the document: the user's close request to cancelClose, the
// close itself to the shell (documentUnregister) and to the document's
// close, activation to winActivate / winDeactivate, moves and resizes to
// winMovedOrResized. The story's window derives from it and adds the menu bar.
#include <memory>
#include <string>

#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "platform/gui/Window.h"

class kivDocument;
using kivDocumentRef = std::shared_ptr<kivDocument>;

class kivDocumentWindow;
using kivDocumentWindowRef = std::shared_ptr<kivDocumentWindow>;

class kivDocumentWindow : public plat::Window {
public:
    // The window is made with the title MU("docScreen") and its canvas, opened.
    kivDocumentWindow();
    ~kivDocumentWindow() override;

    // The document shown; set by the document's initWindow. Weak: the
    // document owns its window.
    std::weak_ptr<kivDocument> document;
    // The canvas filling the window.
    uiCanvasRef theCanvas;

    // The canvas's drawing event, refreshed from the mouse and key state now:
    // the event of every menu command of the window.
    uiEventRef evDraw();

    // The document shown, or null.
    kivDocumentRef theDocument() const { return document.lock(); }

    // The window's own answers to its events; a subclass may add to them.
    // True keeps the window open.
    virtual bool cancelClose();
    virtual void closed();
};
