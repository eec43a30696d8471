#pragma once
// The manuscript view, the zone view of the story text ("zon5"): one page
// holding the whole story, on the view's table. It loads its page first
// whatever the stored order, makes a fresh page for a story without one,
// opens the page's editor on its first entering, follows the page's extent
// and exports the story as XHTML and as plain text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "canvas/menus/menuAnchor.h"
#include "canvas/menus/menuPopupSection.h"
#include "editing/undoContext.h"
#include "manuscript/drelElasticker.h"
#include "manuscript/drelNote.h"
#include "manuscript/drelPage.h"
#include "story/drelView.h"
#include "story/manuscriptNotesABLE.h"

class undoElasMove;
class drelEditView;
using drelEditViewRef = std::shared_ptr<drelEditView>;

class drelEditView : public drelView, public menuPopupTriggable, public manuscriptNotesABLE, public manuscriptViewABLE {
public:
    drelEditView();
    // Lets the notes go: their open typing records snapshot the selection.
    ~drelEditView() override;
    // The view bound to its identifier, its buttons and dialogs made.
    static drelEditViewRef make(const ddIDRef& id);

    // ---- Loading and content.
    void loadContent() override;
    // A new, unbound object of the class the code names; nil for a code
    // this view does not know.
    virtual kivObjectRef newAnyObject(const pClassIDRef& code);

    // ---- Entering, bounds, order of objects.
    void viewEntering(const uiEventRef& ev) override;
    void recalcBounds() override;
    // On paper the sheet ends on the printed page where its text ends: its
    // paper below the text never takes a printed page of its own.
    bRectRef printedBounds(double slice) override;
    // A picture of the manuscript taller than one picture can be is cut
    // between the story's lines.
    double exportCutAbove(double y) override;
    kivObjectRef getNextObject(const uiEventRef& ev, const kivObjectRef& current) override;
    bool toolDoubleClicEdit(const uiEventRef& ev) override;

    // The linking-words button: drawn pressed while its palette is open.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;

    // ---- Dialogs of the page's styles and of the linking words.
    void modifyStylesShow(const uiEventRef& ev) override;
    void marqRelaShow(const uiEventRef& ev);
    void marqRelaSelect(const uiEventRef& ev);

    // ---- Notes (drelEditViewNotes.cpp).
    // The content hooks keep noteList in step with the content; every
    // insertion or removal action ends with the notes sorted by number.
    void contentObjectInsertPostProcessing(const kivObjectRef& object, int32_t index) override;
    void contentObjectRemovePreProcessing(const kivObjectRef& object) override;
    void contentPostProcessing(const std::vector<kivObjectRef>& objects, bool inserted) override;
    // A selection restored by an undo or a redo leaves out the objects no
    // longer in the view (a note an undo took away): a later Delete or drag
    // must not act on what nobody sees.
    void selectReplace(const kivListRef& list) override;
    // A new note at (x, y), with its identifier, not in the content yet.
    drelNoteRef newNoteObject(const uiEventRef& ev, double x, double y);
    // A new note at the event's mouse position (pixels of the canvas).
    void placeNewNote(const uiEventRef& ev);
    // A new note at (x, y) in world units, inserted as one undo step
    // ("New Note"), its text focused and the text tool current.
    kivObjectRef placeNewNoteThere(const uiEventRef& ev, double x, double y) override;
    void sortNotes();
    // The stored "CONTENT" lists the notes in rank order, in the places the
    // notes hold: a reopened story numbers its notes in stored order, so a
    // note brought to the front keeps its rank.
    // "NOTESTACK" lists the notes in drawing order, the frontmost last; a
    // story read back stacks its notes so (a story saved without that list
    // keeps the stored order).
    void prepareSerialize(ddArray* list) override;
    void restoreNoteStacking();
    ddArrayRef noteStackID;
    int32_t noteK(int32_t i) const;
    // The note's rank in noteList, -1 when it is not there.
    int32_t noteIndex(const drelNoteRef& note) const;
    int32_t noteUBound() const;

    // ---- Export.
    std::string exportAsHTML(const uiEventRef& ev, const plat::FolderItem& file) override;
    std::string exportAsTXT(const uiEventRef& ev) override;
    std::string exportDefaultCSS();
    // The export's head: title, end of line, author, tab, end of line, the
    // view's name, two ends of line.
    std::string exportHeader(const uiEventRef& ev);
    // The story's title and author (placeholders "{...}" when empty), from
    // the story document of the event's window, and the language code
    // ("en", "fr") of the story, which is the program's once it is open.
    virtual std::string storyTitle(const uiEventRef& ev);
    virtual std::string storyAuthor(const uiEventRef& ev);
    virtual std::string storyLanguage(const uiEventRef& ev);

    // ---- Elastickers following the text (drelEditViewElastickers.cpp).
    // The page's report of an edit of its text: the elastickers after it
    // shift, those inside a removed stretch leave as one undo step merged
    // with the edit's.
    void internalChange(const uiEventRef& ev, const plat::Variant& value) override;
    // The content hooks' part for elastickers: elasLIST in step with the
    // content, the text order and the labels after each action.
    void elastickerInserted(const kivObjectRef& object);
    void elastickerRemoving(const kivObjectRef& object);
    void elastickersAfterChange();
    // Scrolls, then places the labels again beside the window's middle.
    void scrollTo(const uiEventRef& ev, int32_t sx, int32_t sy, bool flag) override;
    // Takes the elasticker off its words as one undo step ("delElas"); it
    // becomes the floating elasticker and the elasticker tool current.
    void pickUpElasticker(const uiEventRef& ev, const drelElastickerRef& elasticker);
    // Sticks the elasticker at the locator. One just picked up (its pick-up
    // the newest step) moves within that step; any other is inserted as a
    // step of its own ("undoApplEla").
    void stickElasticker(const uiEventRef& ev, const drelElastickerRef& elasticker, const textLocatorRef& at);
    // The undo of a move puts the elasticker where it stood before it.
    undoContextRef undo(const uiEventRef& ev, const undoContextRef& record) override;
    // A new free elasticker at the locator, not yet in the content.
    drelElastickerRef newElastickerObject(const uiEventRef& ev, const textLocatorRef& locator);
    // Text order of the elastickers (ties in joining order), then the labels.
    void sortElastickers();
    // The places of the elastickers before one edit of the text, kept with
    // the edit's undo record: the undo or redo of that record puts them back
    // there, which the shift rule alone cannot do (text put back at an
    // elasticker's own position would stay after it).
    struct elasPlaces {
        std::weak_ptr<undoContext> record;
        std::vector<std::pair<std::weak_ptr<drelElasticker>, int32_t>> places;
    };
    std::vector<std::pair<std::weak_ptr<drelElasticker>, int32_t>> elasPlacesNow() const;
    void journalPlaces(const undoContextRef& record,
                       const std::vector<std::pair<std::weak_ptr<drelElasticker>, int32_t>>& places);
    const elasPlaces* journalOf(const undoContextRef& record) const;
    std::vector<elasPlaces> elasJournal;
    // The text record the page's editor is undoing or redoing, and the
    // places seen when it began (filed under its inverse afterwards).
    undoContextRef replaying;
    std::vector<std::pair<std::weak_ptr<drelElasticker>, int32_t>> replayPlaces;

    // The elasLIST index of the elasticker of that rank in text order.
    int32_t elasticK(int32_t rank) const;
    // The labels in a column left of the page, centred on the window's middle.
    void placeElastickers();
    // Before the content is drawn on the screen: the labels placed again when
    // the window's height, the vertical offset or the zoom changed since
    // they were placed (a resize, a zoom, a page kept in sight).
    void drawVisible(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    // The view's height, vertical offset and zoom at the last placing.
    struct labelsPlace {
        int32_t height = 0, sy = 0;
        double z = 0;
        bool operator==(const labelsPlace&) const = default;
    };
    labelsPlace labelsPlaceNow() const;
    std::optional<labelsPlace> labelsPlacedFor;
    void setFloatSticker(const drelElastickerRef& elasticker);
    drelElastickerRef floatSticker() const { return privfloatSticker; }
    // The elasticker of elasLIST at that index.
    drelElastickerRef elasAt(int32_t index) const;

    // ---- The two popup menus (drelEditViewMenus.cpp).
    bool popupShow(const uiEventRef& ev, double x, double y) override;
    void popupSelect(const uiEventRef& ev, const menuPopupRef& popup, const menuPopupableRef& item) override;
    void prepareElasMenu(const uiEventRef& ev);
    void preparePlanList(const uiEventRef& ev);

    uiListRef elasLIST;
    std::vector<double> elasINDEX;
    double decimals2intElas = 0;
    int32_t deltaElastickers = 0;
    std::vector<textLocatorRef> bagOfLocator;
    std::vector<drelElastickerRef> bagOfElas;
    drelElastickerRef privfloatSticker;
    // The record of the last pick-up, until the next stick.
    std::weak_ptr<undoElasMove> pendingPickUp;
    bool prepMenuNeeded = false;
    menuAnchorRef menuElas;
    menuAnchorRef menuStyles;
    uiListRef menuList;
    uiListRef userList;
    uiListRef planList;
    menuPopupSectionRef sectionList;

    drelPageRef thePage;
    bool veryFirstTime = true;
    uiSpriteRef rewoBtn;
    uiSpriteRef rewoMenu;
    uiSpriteRef btnMenu;
    uiSpriteRef btnStyles;
    uiSpriteRef stylesBox;
    uiListRef noteList = uiList::make();
    std::vector<double> noteINDEX;
    double decimals2intNote = 0;

private:
    // The view's extent around a sheet of that rectangle: the sheet, the
    // zone's name over it, the notes and the elastickers' labels.
    void extentAround(const bRectRef& sheet, const bRectRef& into);
    void makeButtons();
    void makeMenus();
    bool inText(const drelElastickerRef& elasticker) const;
    drelEditViewRef self();
};
