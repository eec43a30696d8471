#pragma once
// The story document. It is made by kivDocument's two makings (new story,
// opened file), whose hooks it fills: the link step builds the whole story
// from its store (version and language, the ten zone views with their
// lasting identifiers, the translation of an other-language story, the
// sheet groups, the zone buttons, the first view, the random-idea banks),
// the interface layer puts the tool panel, the zone bar and the two scroll
// bars on the window's canvas, and the view activation shows one zone view
// at a time in the canvas's document layer.
//
// The store: the root object "DREL_DOCUMENT" keeps one identifier per view
// under the view's identifier key, "APP_VERSION" and "PERM_DATA" ([0] the
// identifier number of the view current at save, [1] the language of the
// content).
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "buttons/btnGroup.h"
#include "buttons/btnPanel.h"
#include "buttons/btnScroller.h"
#include "docframe/bVContext.h"
#include "docframe/kivDocument.h"
#include "docframe/kivView.h"
#include "platform/base/Dictionary.h"
#include "platform/gfx/Picture.h"
#include "product/focusPoint.h"
#include "store/ddArray.h"
#include "store/pPlainString.h"
#include "story/hazardable.h"
#include "story/storyHooks.h"

class drelDocument;
class kivObject;
using drelDocumentRef = std::shared_ptr<drelDocument>;

class drelDocument : public kivDocument, public focusPointHostABLE, public hazardable {
public:
    drelDocument();

    // ---- Hooks of kivDocument.
    void linkStuff() override;
    // A story's file names its version, its permanent data or a zone's view.
    std::vector<std::string> namesADocumentHolds() const override;
    void prepareSerialize(ddArray* value) override;
    void winMovedOrResized() override;
    void initInterfaceLayer() override;
    void viewActivate(const bVContextRef& context, const bGContextRef& transform, const kivListRef& selection,
                      const bEContextRef& editorSelection) override;
    void printSetup() override;
    void print() override;
    void firstViewActivation() override;
    void help(const uiEventRef& ev, const std::string& code) override;
    void initViewContexts(int32_t width, int32_t height) override;
    void adjustViewScrollers() override;
    void initWindow(const std::string& title) override;
    kivDocumentWindowRef newWindow() override;
    // Finding text in the current view (drelDocumentFind.cpp): a pass begins
    // in the focused text editor, else in the first object with text, and
    // goes once through the view's texts; the view never changes.
    void findTextBegin(const uiEventRef& ev, const SearchLocatorRef& position, const SearchLocatorRef& mark) override;
    bool findTextSearch(const uiEventRef& ev, const std::string& text, const SearchLocatorRef& position,
                        const SearchLocatorRef& mark) override;

    // Reads the other story file and adds the cards of its sheets of the
    // kind (3: characters, places, objects; 4: vocabulary, strategies) at the
    // ends of this story's matching sheets, relabelled in the application's
    // language, then shows the first of them (drelDocumentImport.cpp). A
    // missing, unreadable or foreign file shows the read-error box and changes
    // nothing. True exactly when a card was added.
    bool importRecords(const uiEventRef& ev, const plat::FolderItem& file, int32_t kind) override;

    // ---- hazardable: a drawn idea card put into the story (drelDocumentIdeas.cpp).
    // 1: appended to the project field the target labels; 31 to 33: a new
    // card of the characters, objects or places sheet; 5: a new note of the
    // manuscript. Each insertion is one undo step; another kind does nothing.
    void hazardHasHappened(int32_t viewNo, const std::string& fieldTag, const hazCardRef& picked,
                           const hazCardRef& fields) override;

    // ---- The story's own operations.
    // The identifier kept under the key in the root object, made when absent.
    virtual ddIDRef getMeThisID(const std::string& key);
    // The three top-panel variants; only the third builds anything.
    virtual void initToolpanel_variante1(const btnGroupRef& left, const btnGroupRef& right);
    virtual void initToolpanel_variante2(const btnGroupRef& left, const btnGroupRef& right);
    virtual void initToolpanel_variante3(const btnGroupRef& left, const btnGroupRef& right);
    virtual void initZonePanel(const btnGroupRef& zones, const btnGroupRef& right);
    virtual void viewRegister(const kivViewRef& view, const std::string& zoneKey);
    // The identifier number of the view registered under the zone key (case
    // blind), -1 when none.
    virtual int32_t viewByName(const std::string& zoneKey);
    virtual std::string storyTitle(bool placeholder);
    virtual std::string storyAuthor(bool placeholder);
    // Activates the view of the zone button at that index (0 .. 6).
    virtual void zoneGo(int32_t index);
    // The index in views of the view with that identifier number, 0 for none.
    virtual int32_t viewID2index(int32_t viewID);
    // Makes the view at that index current (page -999 keeps the view's
    // page); the view, or null when the index names none.
    virtual kivViewRef viewOnlyActivate(const uiEventRef& ev, int32_t index, int32_t page);
    virtual plat::PictureRef storyImage(const std::string& key);
    virtual std::string storyGenre(bool placeholder);
    virtual std::string storyInfo(const std::string& key, bool placeholder);
    // The zone key of the current view, "" when none names it.
    virtual std::string viewFindName();
    // The current view, null before the first activation.
    virtual kivViewRef view();
    // The focus-point banner under the top panel.
    void drawTarget(const bGraphicsRef& g, const bGraphicsRef& hit) override;
    virtual void linkStuffVersLang();
    virtual ddArrayRef linkStuffPermData(const ddStuffRef& root);
    virtual int32_t getDocumentLanguage(const ddArrayRef& data);
    // The language a stored one is translated from: 0 for English, French
    // (1) for any other number, the dictionaries being only these two.
    static int32_t translationSource(int32_t language);
    virtual void linkStuffAppVersion();
    // The cards of one zone of the other story (its root object, its
    // language) into the sheet of this story that takes them, relabelled when
    // the languages differ; nothing for a zone without such a sheet.
    virtual void importStuff(const std::string& zoneKey, const ddStuffRef& otherRoot, int32_t otherLanguage);

    // ---- focusPointHostABLE (through the project sheet's projectSheetABLE).
    uiSpriteRef theTargetField() override { return targetField; }
    std::string fieldValue(const uiSpriteRef& field) override;
    void setTheTargetFieldValue(const std::string& text) override { targetFieldValue = text; }
    std::string theTargetFieldValue() override { return targetFieldValue; }
    uiSpriteRef findProjectField(const std::string& name) override;
    bool activateProjectSheet(const uiEventRef& ev) override;
    void showProjectCard(const uiEventRef& ev, int32_t index) override;
    void selectAndOpenEditor(const uiEventRef& ev, const uiSpriteRef& field) override;
    // The project sheet as the accessors read it, null without one.
    projectSheetABLE* projectSheet() const;

    // ---- State.
    std::vector<kivViewRef> views{nullptr};  // 1-based; element 0 stays empty
    int32_t currentView = 0;                 // 0: none
    ddArrayRef permData;
    kivViewRef titleView;
    kivViewRef planView;
    std::array<kivViewRef, 3> charDBView{};  // characters, objects, places
    kivViewRef editView;
    std::array<kivViewRef, 3> vocaDBView{};  // vocabulary, strategies
    btnGroupRef toolboxGroup;
    int32_t spaceBetweenTools = 0;
    btnPanelRef toolbarPanel;
    btnGroupRef zonebarGroup;
    btnPanelRef zonebarPanel;
    btnGroupRef funkyGroup;
    plat::Dictionary viewNamed;  // zone key -> identifier number
    std::array<btnScrollerRef, 2> viewScroller{};
    kivViewRef layoutView;
    kivViewRef wriprocView;
    std::vector<btnToolRef> zoneBtnAccess;
    bVContextRef savedActive;
    uiSpriteRef hazPanel;
    btnToolRef helperBoy;
    uiSpriteRef targetField;       // the project's focus-point field, once found
    std::string targetFieldValue;  // the banner's text as last drawn
    btnToolRef btnBIU;
    int32_t docLang = -1;
    pPlainStringRef docAppVersion;
    // The random-idea banks and section headings as handed to the dialog.
    std::vector<ideaBankEntry> ideaBanks;
    std::vector<ideaSectionEntry> ideaSections;
    // The interface layer on the canvas (its root of the interface).
    uiLayerRef interfaceLayer;
    // The content was translated while opening: changed until saved.
    bool translatedOnOpen = false;

private:
    // The running pass of the search: the objects the view's order gave since
    // it began, whether it came back to the start object, and the story as
    // it was (the undo stack's state and the start text).
    struct findPassState {
        bool begun = false;
        std::vector<std::weak_ptr<kivObject>> seen;
        bool lapped = false;
        const void* undoNow = nullptr;
        size_t undoCount = 0, redoCount = 0;
        std::string startText;
        bool hadStartObject = false;
    };
    findPassState findPass;
    void findNoteStoryState(const SearchLocatorRef& mark);
    bool findStoryChanged(const SearchLocatorRef& mark);

    // The idea card's steps: the canvas's drawing event, the view shown.
    uiEventRef ideaEvent();
    bool showViewForIdea(const uiEventRef& ev, const kivViewRef& target);
    void ideaIntoProject(const std::string& target, const hazCard& card, const hazCardRef& labels);
    void ideaIntoSheet(int32_t index, const hazCard& card, const hazCardRef& labels);
    void ideaIntoManuscript(const std::string& target, const hazCard& card);
    // The view of this story that takes the cards of the zone, or null.
    kivViewRef importTarget(const std::string& zoneKey) const;

    std::array<kivViewRef, 10> makeZoneViews();
    void translateContent();
    void joinSheetGroups();
    void makeZoneButtons();
    void chooseFirstView();
    void makeIdeaBanks();
    btnToolRef makeZoneButton(const zoneButtonEntry& entry);
};
