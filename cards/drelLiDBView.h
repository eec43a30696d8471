#pragma once
// The card sheet view: the base of the seven sheets of a story. It shows the
// cards of one stack either as its index page (page -1, one row a card) or
// one card at a time (page n, the card at position n of the stack), each page
// laid out by its own layout on the sheet's paper, with a row of tabs above
// the paper and the sheet's buttons in the tool panel.
//
// Stored form: besides the keys of every view, the identifier of the stack
// under "LiDB-ID" (a new sheet writes it "liDB-ID"; the store compares keys
// without regard to case, so the two are one property). The view's own
// "CONTENT" stays empty: the stack lists the cards.
//
// A sheet is made with drelLiDBView::makeSheet<T>(id, ...), which builds it
// step by step once the object exists (the steps are hooks the sheets
// override). The layouts see the sheet through cardSheetABLE.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "buttons/btnTool.h"
#include "cards/LiDBcolorPalette.h"
#include "cards/cardSheetABLE.h"
#include "cards/drelDecoratorColumn.h"
#include "cards/globTemplates.h"
#include "cards/kivDecorator.h"
#include "cards/kivStack.h"
#include "foundation/someParams.h"
#include "story/drelView.h"
#include "story/helpContextABLE.h"
#include "story/recordSheetABLE.h"

class drelLiDBView;
using drelLiDBViewRef = std::shared_ptr<drelLiDBView>;

class drelLiDBView : public drelView, public cardSheetABLE, public recordSheetABLE, public helpSheetABLE {
public:
    // ---- Fields, in the order of the design.
    bRectRef paperZone;               // the paper; both layouts are built on this object
    templateArrayRef template_;       // the sheet kind's shared template cards
    someParamsRef styLabel, styOthers, styLocked;
    kivStackRef stack;
    kivDecoratorRef recDecorator;     // the card page's layout
    kivDecoratorRef stkDecorator;     // the index page's layout
    kivDecoratorRef decorator;        // the layout of the page shown
    bool needDecoration = false;      // arrange before the next drawing
    someParamsRef styLabelLocked;
    std::string colPrincipale;        // the main field's name; the index's first column
    std::string colAutoTag0;          // the prefix of a new card's name
    kivRecordRef currentRecord;       // the card shown; nil on the index page
    someParamsRef styTitle;
    int32_t currentTemplate = 0;
    kivListRef navigators;            // the tabs above the paper
    int32_t currentRecIndex = -1;     // -1 on the index, else the shown card's position when shown
    bool withTraces = false;
    int32_t headerSpace = 0;          // 28 with a title
    int32_t decoCorrY = 0;
    std::string headerText;           // the title; "" for none
    int32_t decoCorrX = 0;
    kivRecordRef lastRecordAdded;
    intListRef cols = std::make_shared<std::vector<int32_t>>();
    stringListRef heads = std::make_shared<std::vector<std::string>>();
    std::string colSecondaire;
    btnToolRef btnAddField;           // nil for a sheet without one
    int32_t totRecNonRestricted = 0;
    LiDBcolorPaletteRef colorPalette;  // the zone's palette, shared by the zone's sheets

    drelLiDBView();
    // The sheet bound to its identifier, built in its steps.
    template <class T>
    static std::shared_ptr<T> makeSheet(const ddIDRef& id, const std::string& mainField, const std::string& prefix,
                                        const std::string& zone, const std::string& title) {
        plat::require(id, "drelLiDBView: no identifier");
        auto v = std::make_shared<T>();
        v->build(id, mainField, prefix, zone, title);
        return v;
    }
    // The three-argument form: no main field, no prefix.
    template <class T>
    static std::shared_ptr<T> makeSheetInZone(const ddIDRef& id, const std::string& zone, const std::string& title) {
        return makeSheet<T>(id, std::string(), std::string(), zone, title);
    }
    drelLiDBViewRef selfSheet() { return std::static_pointer_cast<drelLiDBView>(shared_from_this()); }

    // ---- Construction hooks, in the order the build runs them.
    virtual void ConstructorFirstInit() {}
    virtual void ConstructorInitStyles(const std::string& zone);
    virtual void ConstructorInitPaper();
    virtual void ConstructorInitDecorators();
    virtual void ConstructorInitNavigators() {}
    virtual void ConstructorInitButtons();
    virtual void ConstructorShowFirst();
    // Loading hooks: the template, the cards of a new or emptied stack, the
    // cards found.
    virtual void initTemplate() {}
    // The template cards of the sheet's card family: its own here.
    virtual std::vector<templateArrayRef> familyTemplates() { return {template_}; }
    std::vector<std::string> sheetFamilyKeys() override;
    virtual void loadDefaultContent();
    virtual void linkLoadedContent() {}

    // ---- Pages.
    virtual void showIndex();
    // The card's page (its position, -1 when it is not in the stack).
    void showRecord(const kivRecordRef& card) override;
    // The card at the position clamped into the stack; the index when there is none.
    virtual void showRecord(int32_t number);
    // The card opened from its index row, from the top of its page.
    void openRecord(const uiEventRef& ev, const kivRecordRef& card) override;
    // Scrolls the page shown so that its top (its tabs and title) stands
    // below the top panel and the focus-point band, when it is not in sight
    // there: a card opened from a scrolled index, or reached by a tab.
    virtual void startAtTop(const uiEventRef& ev);
    int32_t currentPage() override;
    // 0 or more: that card (the index past the end, nothing for the card
    // shown); -998 to -1: the index; -999 or less: nothing.
    void setCurrentPage(int32_t page) override;

    // ---- Drawing.
    void draw(const uiEventRef& ev, const bGraphicsRef& view, const bGraphicsRef& finder) override;
    virtual void drawHeader(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder);
    void drawIndexCard(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    void drawPlainCard(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder) override;
    // The paper white on a printed page, else the card colour; the title; the frame.
    virtual void drawPaper(const uiEventRef& ev, const bGraphicsRef& g, const bGraphicsRef& finder);
    LiDBcolorPaletteRef palette() override;
    void recalcBounds() override;

    // ---- Loading, entering, saving.
    void loadContent() override;
    void viewEntering(const uiEventRef& ev) override;
    void adjustCentered(const uiEventRef& ev) override;
    // Scrolls the sheet down when its tabs would stand under the tool panel
    // or the focus-point banner below it (a low window): they stay in sight.
    virtual void keepTabsInSight(const uiEventRef& ev);
    // Refills "SELECTION" only; "CONTENT" is left as it is.
    void prepareSerialize(ddArray* list) override;

    // ---- Editing and lookup.
    // The two tool buttons, told apart by their icon name.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;
    virtual void actionNavig(const uiEventRef& ev, const uiSpriteRef& tab, int32_t page);
    void internalChange(const uiEventRef& ev, const plat::Variant& value) override;
    void contentPostProcessing(const std::vector<kivObjectRef>& objects, bool added) override;
    // A sheet keeps the stored order of its cards and fields.
    void selectionToFront(const kivListRef&) override {}
    // A new unlinked card copied from the card, or from the current template
    // when the card is nil: its template copy, or a deep copy.
    virtual kivRecordRef recordNew(const kivRecordRef& card, bool asTemplate);
    void addNewRecord(const uiEventRef& ev, bool named) override;
    virtual void addNewField(const uiEventRef& ev);
    virtual kivFieldRef findField(const std::string& name);
    virtual std::string findFieldValue(const std::string& name);
    virtual kivRecordRef findRecord(const kivFieldRef& field);
    // The next text field the Tab key goes to; nil when no card holds one.
    kivObjectRef getNextObject(const uiEventRef& ev, const kivObjectRef& after) override;
    // An undone or redone new card leaves or enters the stack whatever page is shown.
    undoContextRef undoINS(const uiEventRef& ev, const undoInsertRef& record) override;
    // Only cards on the index, only fields on a card page; anything else beeps.
    void clipPaste(const uiEventRef& ev) override;
    void clipDuplicate(const uiEventRef& ev) override;

    // ---- Name, export, import, translation.
    std::string nameOfView() const override;
    std::string exportAsTXT(const uiEventRef& ev) override;
    void importStuff(const ddStuffRef& stuff) override;
    void translateContent(int32_t fromLanguage, int32_t toLanguage) override;
    // The key a field's label is translated by: its tag, else the key whose
    // text in the language is the label ("" when none).
    virtual std::string labelKey(const kivFieldRef& field, int32_t fromLanguage);

    // ---- cardSheetABLE.
    kivListRef sheetContent() override { return content; }
    bRectRef sheetPaperZone() override { return paperZone; }
    int32_t sheetHeaderSpace() override { return headerSpace; }
    int32_t sheetDecoCorrX() override { return decoCorrX; }
    int32_t sheetDecoCorrY() override { return decoCorrY; }
    kivListRef sheetNavigators() override { return navigators; }
    // ---- recordSheetABLE (what the story reads to fill a new card).
    kivObjectRef lastCardAdded() override { return lastRecordAdded; }
    uiSpriteRef findCardField(const kivObjectRef& card, const std::string& name) override;
    void showCardPage(const uiEventRef& ev, const kivObjectRef& card) override;
    int32_t cardCount() override { return stack ? stack->content->uBound() + 1 : 0; }
    cardSheetABLERef asSheet() { return std::dynamic_pointer_cast<cardSheetABLE>(shared_from_this()); }
    // ---- helpSheetABLE (what the help reads to choose its page).
    int32_t helpShownCard() override { return currentRecIndex; }
    // The value under the name on the card of the stack that holds the field.
    std::string helpCardValue(const uiSpriteRef& field, const std::string& name) override;

protected:
    // The steps of the five-argument design constructor.
    void build(const ddIDRef& id, const std::string& mainField, const std::string& prefix, const std::string& zone,
               const std::string& title);
    // The slots of a page: the layout, the content, the tabs.
    void showSlots();
    // A value as an export cell: each of its line ends (CR, LF or CR LF) as a
    // line end and a TAB, so its later lines stay in its column.
    static std::string exportCell(const std::string& value);
    // Asks the event's canvas for a redraw; nothing without one.
    void redraw(const uiEventRef& ev);
    // Marks the story changed without an undo record (an import, a translation).
    void storyChanged();
    // Whether the objects fit the page shown: cards on the index, fields on a card page.
    bool fitsPage(const std::vector<kivObjectRef>& objects) const;
    // The card that is added to the stack: activated, bound, appended.
    void appendCard(const kivRecordRef& card);
};
