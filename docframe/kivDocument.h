#pragma once
// The base of every document: one store, its binding to a disk file, its
// bounded undo stack and its window, and the whole life of a document: New,
// Open behind the progress window, the changed flag with the window's
// modified mark, Save, Save As, the question before closing, closing, and
// turning an opened document into an untitled template. What depends on the
// content is a virtual hook, empty here, that the story document fills.
//
// Documents are made only with makeNew / makeOpen, which run the whole
// making after the object exists (its hooks are virtual).
//
// Saving never loses work: the document is unchanged only after the store
// file reported a whole write (the old file stays as it was otherwise), and
// whether it differs from its saved state is the undo stack's to say, so
// undoing back to the saved state is unchanged and nothing else is.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/uiInterfaces.h"
#include "docframe/docHooks.h"
#include "docframe/kivDocumentWindow.h"
#include "docframe/kivFile.h"
#include "editing/bEContext.h"
#include "editing/undos.h"
#include "foundation/bGContext.h"
#include "platform/io/FolderItem.h"
#include "platform/core/PrinterSetup.h"
#include "store/ddDepot.h"
#include "store/ddSerializable.h"
#include "store/propertyView.h"
#include "store/pPoint.h"

class bVContext;
using bVContextRef = std::shared_ptr<bVContext>;
class kivList;
using kivListRef = std::shared_ptr<kivList>;
class SearchLocator;
using SearchLocatorRef = std::shared_ptr<SearchLocator>;

class kivDocument;
using kivDocumentRef = std::shared_ptr<kivDocument>;

class kivDocument : public std::enable_shared_from_this<kivDocument>,
                    public ActionnABLE,
                    public undoABLE,
                    public ddSerialNoticable,
                    public undoDocumentABLE {
public:
    // The printer and choices of the story's last print in this run: its
    // next print dialog opens on them.
    std::optional<plat::PrintChoices> lastPrint;
    static constexpr int32_t kUndoLimit = 8;
    static constexpr double kWinWidth = 767, kWinHeight = 615;

    // A new untitled document: MU("Untitled-") + the number (the shell's
    // count of documents made in this run, 1 first).
    template <class T = kivDocument, class... Args>
    static std::shared_ptr<T> makeNew(int32_t untitledNumber, Args&&... args) {
        auto d = std::make_shared<T>(std::forward<Args>(args)...);
        d->constructNew(untitledNumber);
        return d;
    }
    // The document of a file. When it could not or was not to be opened
    // (errorReadingDoc) it has no window and the shell leaves it.
    template <class T = kivDocument, class... Args>
    static std::shared_ptr<T> makeOpen(const plat::FolderItem& file, Args&&... args) {
        auto d = std::make_shared<T>(std::forward<Args>(args)...);
        d->constructOpen(file);
        return d;
    }

    kivDocument();  // use makeNew or makeOpen
    ~kivDocument() override;

    // ---- The changed flag (the undo commands read and set it too).
    bool changed() override;
    // Sets the flag and the window's modified mark; raises NilObjectException
    // without a window.
    void setChanged(bool flag) override;
    undoStackRef undoMem() override { return undoMemory; }
    // A change made without an undo record (an import, a translation, a
    // setting): changed until the next save, whatever undo and redo do.
    virtual void changedWithoutUndo();

    // ---- Saving and closing.
    // The question before closing: true keeps the window open.
    virtual bool cancelClose();
    // Writes when changed (bound) or asks for a file (unbound); false when
    // the file was not written whole or the user cancelled.
    virtual bool save();
    // Asks for a file and writes the document there; false (nothing
    // changed) when cancelled, when the file cannot be bound (the write-error
    // box names it, with the reason) or when it was not written whole.
    virtual bool saveAs();
    // Writes the store to the bound file; true when it was written whole. A
    // write that found the file saved meanwhile asks as Save does for a
    // changed file: Save As, Replace (the write is tried again) or Cancel.
    // One that met another save under way (its lock) says so and offers to
    // try again, which waits for that save to end; one whose disk is gone
    // (the folder it came from is another now) offers Save As.
    virtual bool saveFile();
    // The question about a file another program or window saved: 0 Save As
    // (the default), 1 Replace, 2 Cancel.
    int askAboutAnotherSave();
    // The story is being saved by another window or computer: true for Try
    // Again (the default), false for Cancel.
    bool askToRetryAnotherSave();
    // The story's disk is no longer there: true for Save As (the default).
    bool askAboutDiskGone();
    // How long Try Again waits for another save to end.
    static constexpr int kAnotherSaveWaitMs = 10000;
    // Closes the file binding (the window's close calls it).
    virtual void close();
    // Forgets the bound file and takes the name: the next Save asks for a file.
    virtual void convertToTemplate(const std::string& name, bool setTitle);

    // ---- The window.
    kivDocumentWindowRef theWindow() const { return privateWin; }
    // The window's canvas; raises NilObjectException without a window.
    virtual uiCanvasRef theCanvas();
    // Makes the window (through newWindow), titles it and registers it.
    virtual void initWindow(const std::string& title);
    // The window this kind of document shows in; the story's adds its menu bar.
    virtual kivDocumentWindowRef newWindow();
    // Shows the window maximised.
    virtual void setWindowDimension();
    // Raises NilObjectException without a window.
    virtual void setWindowTitle(const std::string& title);
    // Resets the changed flag, the undo stack and the window's place.
    virtual void initGeneral();

    // ---- Hooks, empty here.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;
    // Copies the window's place and size into winLoc and winDim.
    void prepareSerialize(ddArray* value) override;
    virtual void winActivate() {}
    virtual void winDeactivate() {}
    virtual void winMovedOrResized() {}
    virtual void initInterfaceLayer() {}
    virtual void linkStuff() {}
    // The names a file's identifier table must hold one of for the file to
    // be a document of this kind: a file that holds none is refused before
    // its records are read (see ddDepot::namesOneMustHold). None: any store file.
    virtual std::vector<std::string> namesADocumentHolds() const { return {}; }
    virtual void viewActivate(const bVContextRef& context, const bGContextRef& transform, const kivListRef& selection,
                              const bEContextRef& editorSelection);
    // The story's title and author; with the placeholder flag, an empty one
    // answers its placeholder ("{" + MU("tplTit") + "}", "{" + MU("tplNom") + "}").
    // Here there is none: the story document answers its own.
    virtual std::string storyTitle(bool placeholder);
    virtual std::string storyAuthor(bool placeholder);
    virtual void printSetup() {}
    virtual void print() {}
    virtual void firstViewActivation() {}
    virtual void revertINCOMPLETE(const plat::FolderItem& file);
    virtual void help(const uiEventRef& ev, const std::string& pageKey);
    // Imports sheets of another document's file; true only when that file
    // was read (a file that cannot be opened or read imports nothing). Here
    // nothing is imported.
    virtual bool importRecords(const uiEventRef& ev, const plat::FolderItem& file, int32_t mode);
    virtual void findTextBegin(const uiEventRef& ev, const SearchLocatorRef& running, const SearchLocatorRef& mark);
    virtual bool findTextSearch(const uiEventRef& ev, const std::string& findText, const SearchLocatorRef& running,
                                const SearchLocatorRef& mark);
    virtual void initViewContexts(int32_t width, int32_t height);
    // Places the window's two scroll bars again (a view's size changed).
    virtual void adjustViewScrollers() {}

    // ---- State.
    int32_t savedMrk = 0;          // the store's last change mark when made, opened or last written
    bool asLibrary = false;
    kivFileRef f;                  // always present
    bool hasChanged = false;
    kivDocumentWindowRef privateWin;
    undoStackRef undoMemory;
    ddDepotRef depot;
    pPointRef winLoc;              // x left, y top
    ddStuffRef stuff;              // the root property view; a subclass's linkStuff makes it
    pPointRef winDim;              // width, height
    bool openAsTemplate = false;   // set by linkStuff: the opened document becomes a template
    bool errorReadingDoc = false;  // not opened: no window, the shell leaves it

protected:
    void constructNew(int32_t untitledNumber);
    void constructOpen(const plat::FolderItem& file);

private:
    void finishMaking(const std::string& name);
};
