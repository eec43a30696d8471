#pragma once
// The one internal clipboard of the application (kiv::theClipboard). A copy
// opens it (which empties it and notes where the copy comes from), fills its
// fields and closes it; closing exports plain text, a picture and the private
// marker to the system clipboard. When a canvas gets the focus the system
// clipboard is imported, unless the marker shows that it still holds what
// this very run of the application put there.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "canvas/uiInterfaces.h"
#include "foundation/bGContext.h"
#include "platform/gfx/GraphicsFwd.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Variant.h"
#include "text/model/textObj.h"

class uiLayer;
using uiLayerRef = std::shared_ptr<uiLayer>;

// What the clipboard notes of a document view that copies (its store
// identifier's number and the code of its kind); the view is a uiLayer whose
// transform is copied too.
class clipViewABLE {
public:
    virtual ~clipViewABLE() = default;
    virtual int32_t clipViewID() = 0;
    virtual std::string clipViewCode() = 0;
};

class bClipboard;
using bClipboardRef = std::shared_ptr<bClipboard>;

class bClipboard {
public:
    bClipboard();
    virtual ~bClipboard() = default;
    static bClipboardRef make() { return std::make_shared<bClipboard>(); }

    // The private type of the marker and the content it carries in this run:
    // "OK" followed by a token of the run, so another running copy of the
    // application (or an earlier run) is not taken for this one.
    static const char* const kMarkerType;
    static const std::string& markerContent();

    virtual void clean();
    virtual void open();
    virtual bool isSomethingAvailable() const;
    // Whether a paste would bring something, from what the desktop's
    // clipboard offers, without fetching it (a menu or a button lit or
    // greyed): this program's own clipboard (its marker offered) is what
    // this object holds. The paste itself reads it (getSystemClipboard).
    virtual bool somethingToPaste() const;
    // The view must be a clipViewABLE uiLayer; anything else notes nothing.
    virtual void copyView(const uiLayerRef& view);
    virtual void open(const uiLayerRef& view);
    virtual bool hasObjects() const;
    virtual bool hasText() const;
    virtual bool hasPicture() const;
    virtual bool hasViewContext() const;
    // Notes the view of the event's canvas and the canvas's focused editor.
    virtual void open(const uiEventRef& ev);
    virtual void setSystemClipboard();
    virtual void getSystemClipboard();
    virtual void close();

    // The editor that had the focus when the copy was made; null when none
    // or when it is gone.
    focusABLERef editor() const { return cEditor.lock(); }

    textObjRef cText;
    bGContextRef cViewCtx;
    std::vector<plat::Variant> cObj;
    plat::PictureRef cPic;
    // Why the system clipboard's picture could not be taken (None when it
    // held none or it was taken): a paste of a picture tells the user.
    plat::PictureRefusal cPicRefused = plat::PictureRefusal::None;
    // The system clipboard's picture was past the picture limits and was
    // taken at the largest size within them: a paste of it says so.
    bool cPicMadeSmaller = false;
    std::vector<int32_t> cX;
    std::vector<int32_t> cY;
    int32_t cViewID = -1;
    std::string cViewCode;
    std::weak_ptr<focusABLE> cEditor;  // refers to the editor, never keeps it
    std::string cString;               // UTF-8, CR between paragraphs
    bool closeNeeded = true;
};

namespace kiv {
// Made once at start-up, never replaced; shared by every document.
extern bClipboardRef theClipboard;
}  // namespace kiv
