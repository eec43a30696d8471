#pragma once
// The manuscript view, the zone view of the story text ("zon5"): one page
// holding the whole story, on the view's table. It loads its page first
// whatever the stored order, makes a fresh page for a story without one,
// opens the page's editor on its first entering, follows the page's extent
// and exports the story as XHTML and as plain text.
#include <memory>
#include <string>
#include <vector>

#include "manuscript/drelPage.h"
#include "story/drelView.h"

class drelEditView;
using drelEditViewRef = std::shared_ptr<drelEditView>;

class drelEditView : public drelView, public manuscriptViewABLE {
public:
    drelEditView();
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
    kivObjectRef getNextObject(const uiEventRef& ev, const kivObjectRef& current) override;
    bool toolDoubleClicEdit(const uiEventRef& ev) override;

    // The linking-words button: drawn pressed while its palette is open.
    void action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) override;

    // ---- Dialogs of the page's styles and of the linking words.
    void modifyStylesShow(const uiEventRef& ev) override;
    void marqRelaShow(const uiEventRef& ev);
    void marqRelaSelect(const uiEventRef& ev);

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

    drelPageRef thePage;
    bool veryFirstTime = true;
    uiSpriteRef rewoBtn;
    uiSpriteRef rewoMenu;
    uiSpriteRef btnMenu;
    uiSpriteRef btnStyles;
    uiSpriteRef stylesBox;

private:
    void makeButtons();
    drelEditViewRef self();
};
