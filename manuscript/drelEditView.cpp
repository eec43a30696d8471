#include "manuscript/drelEditView.h"

#include <algorithm>
#include <cmath>

#include "canvas/ui.h"
#include "canvas/uiButton.h"
#include "canvas/uiCanvas.h"
#include "canvas/uiEvent.h"
#include "docframe/kivDocuments.h"
#include "foundation/trace.h"
#include "manuscript/manuscriptHooks.h"
#include "manuscript/storyExport.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "story/drelDocument.h"
#include "text/layout/textLocator.h"
#include "text/model/textUtils.h"

drelEditView::drelEditView() {
    isMultilayered = true;
    backgroundColor = globDrel::tableColor;
    elasLIST = uiList::make();
}

drelEditViewRef drelEditView::self() { return std::static_pointer_cast<drelEditView>(shared_from_this()); }

drelEditViewRef drelEditView::make(const ddIDRef& id) {
    drelEditViewRef v = kivView::make<drelEditView>(id);
    v->autoCentered = true;
    v->makeButtons();
    v->makeMenus();
    return v;
}

namespace {
// A button made by a hook, or a gap (nil) with a trace when the hook is unset.
template <class Hook, class... Args>
uiSpriteRef madeBy(const Hook& hook, const char* what, Args&&... args) {
    if (!hook) {
        trace::put(std::string("drelEditView: no ") + what + " (its hook is not set)");
        return nullptr;
    }
    return hook(std::forward<Args>(args)...);
}
}  // namespace

void drelEditView::makeButtons() {
    const uiSpriteRef display = globDrel::ROtoptoolDisplay;
    drelEditViewRef me = self();
    btnMenu = madeBy(manuscriptHooks::elastickerMenuButton, "elasticker menu button", me, display);
    btnStyles = madeBy(manuscriptHooks::styleMenuButton, "paragraph style menu button", me, display);
    rewoMenu = madeBy(manuscriptHooks::linkingWordsPalette, "linking-words palette", me);
    rewoBtn = madeBy(manuscriptHooks::linkingWordsButton, "linking-words button", me, display);
    // The tool panel takes a button for each button entry and a gap for any
    // other: a bare sprite stands for a gap and for a button not made.
    myButtons = uiList::make();
    for (const uiSpriteRef& b : {madeBy(manuscriptHooks::magicHatButton, "magic hat", display), uiSpriteRef(),
                                 rewoBtn, uiSpriteRef(), btnMenu,
                                 madeBy(manuscriptHooks::noteToolButton, "note tool button", me, display),
                                 uiSpriteRef(), btnStyles})
        myButtons->addBlindly(b ? b : std::make_shared<uiSprite>());
    stylesBox = madeBy(manuscriptHooks::stylesDialog, "paragraph styles dialog", thePage);
}

kivObjectRef drelEditView::newAnyObject(const pClassIDRef& code) {
    if (!code) return nullptr;
    if (code->k4 == "mPAG") return drelPage::make(self());
    if (code->k4 == "mELS") return drelElasticker::make(self());
    if (code->k4 == "mNOT") return drelNote::make(self());
    return nullptr;
}

void drelEditView::loadContent() {
    thePage = nullptr;
    veryFirstTime = true;
    elasLIST = uiList::make();
    noteList = uiList::make();
    drelEditViewRef me = self();
    std::vector<std::pair<kivObjectRef, ddStuffRef>> others;
    // The first page is bound at once; the other objects wait for it.
    auto take = [&](const kivObjectRef& object, const ddStuffRef& stuffOf) {
        if (auto page = std::dynamic_pointer_cast<drelPage>(object)) {
            if (thePage) {
                trace::put("drelEditView.loadContent: a second page is left out");
                return;
            }
            thePage = page;
            page->myView = me;
            page->active();
            page->pSTUFF(stuffOf);
            content->add(page);
        } else {
            others.emplace_back(object, stuffOf);
        }
        textUtils::yield();
    };
    noteStackID = stuff->at("NOTESTACK", plat::Variant(ddArray::make())).objectAs<ddArray>();
    if (!noteStackID) {
        trace::put("drelEditView.loadContent: NOTESTACK of another class replaced");
        noteStackID = ddArray::make();
        stuff->setAt("NOTESTACK", plat::Variant(noteStackID));
    }
    noteStackID->setOups(std::static_pointer_cast<kivView>(me));
    forEachStoredObject([this](const pClassIDRef& code) { return newAnyObject(code); }, take);
    if (thePage) {
        for (auto& [object, stuffOf] : others) {
            auto elasticker = std::dynamic_pointer_cast<drelElasticker>(object);
            // Bound to the page before it reads its stored position.
            if (elasticker) elasticker->linkPage(thePage);
            if (auto note = std::dynamic_pointer_cast<drelNote>(object)) noteList->add(note);
            object->active();
            object->pSTUFF(stuffOf);
            content->add(object);
            if (elasticker) elasLIST->add(elasticker);
            textUtils::yield();
        }
        restoreNoteStacking();
        return;
    }
    // No page stored: a fresh one; objects stored without a page stay out.
    thePage = drelPage::make(me);
    thePage->prepareNew(0, 0);
    newIDforObject(thePage);
    content->add(thePage);
}

void drelEditView::viewEntering(const uiEventRef& ev) {
    drelView::viewEntering(ev);
    preparePlanList(ev);
    if (veryFirstTime && thePage) {
        // The page is selected and its editor opened with the entering press
        // replayed on it: the caret goes where the press was made. The press
        // is replayed on a copy (the editor turns its position into world
        // units), as a single click that extends nothing.
        uiEventRef press = ev;
        if (ev && ev->stage) {
            press = uiEvent::make(ev->stage, ev->kind);
            press->becomes(ev);
            press->shiftDown = false;
        }
        if (press && press->stage) selectAndOpenEditor(press, thePage, false);
        auto editor = thePage->myEditor;
        if (!editor || !ev || !ev->stage || ev->stage->theEditor != editor->asFocusABLE()) {
            // No canvas took the press: the caret waits at the start of the
            // story. Found from the text's top-left point, which also binds
            // the locator to the text (an empty story has no character to
            // place it on).
            auto start = textLocator::make();
            thePage->story()->loc2char(0, 0, start);
            thePage->moveCaret(ev, start);
        }
        thePage->scrollAutoCheck(ev);
        sortElastickers();
        veryFirstTime = false;
    }
    placeElastickers();
}

void drelEditView::recalcBounds() {
    if (!bounds) bounds = bRect::make();
    if (!thePage) return;
    extentAround(thePage->getBounds(), bounds);
}

double drelEditView::exportCutAbove(double y) {
    if (!thePage || !thePage->myEditor) return y;
    const textPresenterRef text = thePage->story();
    if (!text) return y;
    // The line that y falls in, from the text's top: a cut inside it moves
    // up to its top, so that the line is whole in the next picture.
    const double textTop = thePage->myEditor->topY;
    auto at = textLocator::make();
    text->loc2char(0, y - textTop, at);
    const double top = textTop + at->y, bottom = top + at->h;
    return top < y && y < bottom ? top : y;
}

bRectRef drelEditView::printedBounds(double slice) {
    bRectRef all = getBounds();
    if (!thePage || !all || !(slice > 0)) return all;
    thePage->printedHeight = 0;
    const bRectRef sheet = thePage->getBounds();
    const textPresenterRef text = thePage->story();
    // The top of the text's last line: the printed pages go down to the one
    // whose slice holds it (a line is printed whole on the page its top is
    // on), and the sheet's paper ends at the end of that page's slice.
    double lastLineTop = sheet->y() + thePage->margeY;
    if (text) {
        auto end = textLocator::make();
        text->char2Loc(text->length(), end);
        lastLineTop += std::max(0.0, end->y);
    }
    const int32_t pages = std::max(1, plat::toInt32(std::floor((lastLineTop - all->y()) / slice)) + 1);
    const double end = std::min(sheet->y() + sheet->h(), all->y() + pages * slice - 1);
    if (!(end < sheet->y() + sheet->h())) return all;
    thePage->printedHeight = end - sheet->y();
    // The view's extent with the shorter sheet: only its bottom moves (the
    // notes and labels may still reach below the sheet).
    auto shorter = bRect::make();
    extentAround(bRect::make(sheet->x(), sheet->y(), sheet->w(), thePage->printedHeight), shorter);
    const double bottom = std::min(all->y() + all->h(), shorter->y() + shorter->h());
    return bRect::make(all->x(), all->y(), all->w(), bottom - all->y());
}

void drelEditView::extentAround(const bRectRef& sheet, const bRectRef& into) {
    const bRectRef& extent = into;
    extent->becomes(sheet);
    // The zone's name over the sheet belongs to the view: a picture or a
    // print of it shows it whole.
    extent->addRect(thePage->titleBounds());
    // Notes, then the elastickers' labels, widen the extent; the page is
    // skipped by identity, not by place: entering brings it to the front.
    for (int32_t i = 0; i <= content->uBound(); ++i)
        if (auto note = std::dynamic_pointer_cast<drelNote>(content->getBlindly(i))) extent->addRect(note->getBounds());
    auto labels = bRect::make();
    for (int32_t i = 0; i <= elasLIST->uBound(); ++i) {
        drelElastickerRef e = elasAt(i);
        if (!e) continue;
        e->getBounds();
        labels->addRect(e->bounds);
    }
    if (elasLIST->uBound() >= 0) extent->addRect(labels);
}

bool drelEditView::toolDoubleClicEdit(const uiEventRef& ev) {
    // On an object or its editor the generic double-click opens it; on
    // empty space a new note is placed; on any other sprite nothing.
    if (!drelView::toolDoubleClicEdit(ev) && ev && !ev->sp) placeNewNote(ev);
    return true;
}

void drelEditView::action(const uiEventRef& ev, const uiSpriteRef& sender, const plat::Variant& value) {
    if (!sender || sender != rewoBtn) {
        drelView::action(ev, sender, value);
        return;
    }
    // Without a palette the button does not stay down.
    if (auto button = std::dynamic_pointer_cast<uiButton>(rewoBtn)) button->state = rewoMenu ? 1 : 0;
    marqRelaShow(ev);
    mustRedraw(ev, 0);
}

void drelEditView::modifyStylesShow(const uiEventRef& ev) {
    if (!stylesBox || !ev || !ev->stage) {
        trace::put("drelEditView.modifyStylesShow: no styles dialog");
        return;
    }
    ev->stage->showDialog(stylesBox);
    if (auto dialog = std::dynamic_pointer_cast<manuscriptDialogABLE>(stylesBox)) dialog->open(ev);
    mustRedraw(ev, 0);
}

void drelEditView::marqRelaShow(const uiEventRef& ev) {
    if (!rewoMenu || !ev || !ev->stage) {
        trace::put("drelEditView.marqRelaShow: no linking-words palette");
        return;
    }
    ev->stage->showDialog(rewoMenu);
    if (auto dialog = std::dynamic_pointer_cast<manuscriptDialogABLE>(rewoMenu)) dialog->open(ev);
    mustRedraw(ev, 0);
}

void drelEditView::marqRelaSelect(const uiEventRef& ev) {
    if (ev && ev->stage) ev->stage->showDialog(nullptr);
    if (auto button = std::dynamic_pointer_cast<uiButton>(rewoBtn)) button->state = 0;
    mustRedraw(ev, 0);
}

namespace {
drelDocumentRef storyOf(const uiEventRef& ev) {
    return std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
}
}  // namespace

std::string drelEditView::storyTitle(const uiEventRef& ev) {
    if (drelDocumentRef story = storyOf(ev)) return story->storyTitle(true);
    return "{" + globDrel::MU("tplTit") + "}";
}

std::string drelEditView::storyAuthor(const uiEventRef& ev) {
    if (drelDocumentRef story = storyOf(ev)) return story->storyAuthor(true);
    return "{" + globDrel::MU("tplNom") + "}";
}
std::string drelEditView::storyLanguage(const uiEventRef&) {
    return globDrel::theApplicationLanguage == 1 ? "fr" : "en";
}

std::string drelEditView::exportDefaultCSS() { return storyExport::defaultCSS(); }

std::string drelEditView::exportAsHTML(const uiEventRef& ev, const plat::FolderItem& file) {
    auto keep = self();
    const std::string author = storyAuthor(ev);
    const std::string title = storyTitle(ev);
    ui::progressRun(-1);
    const std::string body = storyExport::bodyOf(thePage ? thePage->story() : nullptr);
    std::string page = storyExport::xhtmlPage(title, author, storyLanguage(ev), body);
    trace::put("Exporter sous HTML : DONE!");
    if (!trace::PUTTRACEOFF) storyExport::writeWebSection(file, storyExport::headerBlock(title, author) + body);
    return page;
}

std::string drelEditView::exportHeader(const uiEventRef& ev) {
    return storyTitle(ev) + plat::EndOfLine + storyAuthor(ev) + "\t" + plat::EndOfLine + nameOfView() +
           plat::EndOfLine + plat::EndOfLine;
}

std::string drelEditView::exportAsTXT(const uiEventRef& ev) {
    return storyExport::plainText(exportHeader(ev), thePage ? thePage->story() : nullptr);
}
