#pragma once
// Undo records that also keep where the writer was: the view and its page,
// the zoom and scroll, the selection and the focused text editor's
// selection. Undoing a record, or redoing its inverse, brings that place
// back (kiv::doViewActivate).
#include <cstdint>
#include <memory>
#include <vector>

#include "docframe/bVContext.h"
#include "docframe/kivList.h"
#include "editing/bEContext.h"
#include "editing/undoContext.h"
#include "foundation/bGContext.h"
#include "platform/gfx/GraphicsFwd.h"
#include "text/model/textObj.h"

class kivView;
using kivViewRef = std::shared_ptr<kivView>;

class undoKIV;
using undoKIVRef = std::shared_ptr<undoKIV>;

class undoKIV : public undoContext {
public:
    explicit undoKIV(const undoABLERef& responder) : undoContext(responder) {}

    // The view's place now: its context, a copy of its transform and of its
    // selection, and the focused text editor's selection (none otherwise).
    // Nothing without a view.
    virtual void snapView(const uiEventRef& ev, const kivViewRef& view);
    // Copies of the other record's parts; a part the other lacks is left alone.
    virtual void snapREDO(const undoKIVRef& other);

    bGContextRef ctx;
    kivListRef sel;
    bVContextRef viewInfo;
    bEContextRef editCtx;
};

// Objects moved by a drag: their places and content indexes before the move.
class undoDrag;
using undoDragRef = std::shared_ptr<undoDrag>;

class undoDrag : public undoKIV {
public:
    using undoKIV::undoKIV;
    static undoDragRef make(const undoABLERef& responder) { return std::make_shared<undoDrag>(responder); }

    // Stores one moved object at an index the lists already reach.
    virtual void snapThis(int32_t index, int32_t position, const kivObjectRef& object, double px, double py);
    // The four lists hold last + 1 entries (-1 empties them).
    virtual void snapPrepare(int32_t last);
    virtual void dump();

    std::vector<kivObjectRef> obj;
    std::vector<double> x, y;
    std::vector<int32_t> pos;
};

// Objects inserted into or removed from a view's content.
class undoInsert;
using undoInsertRef = std::shared_ptr<undoInsert>;

class undoInsert : public undoKIV {
public:
    undoInsert(const undoABLERef& responder, bool insertAction) : undoKIV(responder), wasInsertAction(insertAction) {}
    static undoInsertRef make(const undoABLERef& responder, bool insertAction) {
        return std::make_shared<undoInsert>(responder, insertAction);
    }

    std::vector<kivObjectRef> obj;
    bool wasInsertAction = false;
    std::vector<int32_t> pos;  // entry i: the content index of obj[i]
};

// One run of typing or deleting in a text editor.
class undoTextEdit;
using undoTextEditRef = std::shared_ptr<undoTextEdit>;

class undoTextEdit : public undoKIV {
public:
    using undoKIV::undoKIV;
    static undoTextEditRef make(const undoABLERef& responder) { return std::make_shared<undoTextEdit>(responder); }

    // Appends the character at the position of the text to added; ch stays.
    virtual void keyAdd(int32_t position, const textObjRef& text);
    // Gathers the character at the position of the text (taken before it is
    // deleted) into deled in text order: in front for a position below ch
    // (Backspace), at the end at ch (forward Delete); ch becomes the position.
    virtual void keyDel(int32_t position, const textObjRef& text);
    virtual void dump();

    textObjRef added;
    int32_t ch = 0;
    textObjRef deled;
    bool registered = false;
};

// One edit of a picture in a bitmap editor.
class undoImageEdit;
using undoImageEditRef = std::shared_ptr<undoImageEdit>;

class undoImageEdit : public undoKIV {
public:
    using undoKIV::undoKIV;
    static undoImageEditRef make(const undoABLERef& responder) { return std::make_shared<undoImageEdit>(responder); }

    plat::PictureRef added;
    plat::PictureRef deled;  // the picture before the edit, none when there was none
    bool registered = false;
};
