/*
 * Runs the writing schedule as one page whose tasks are copies of a four-field template card.
 * STEPTAG ties the parts together: it tags the template's hidden stage field, the table layout
 * sorts by it, and the add-task menu writes the chosen stage into it. After that write
 * needDecoration is set so that the bands are laid out again. Tab order comes from the stack, not
 * from the bands.
 */
#include "cards/drelWPview.h"

#include "canvas/menus/menuPopupText.h"
#include "canvas/uiCanvas.h"
#include "cards/cellText.h"
#include "cards/sheetButtons.h"
#include "cards/drelWPdecorator.h"
#include "cards/kivFldChoice.h"
#include "cards/kivFldText.h"
#include "docframe/theTools.h"
#include "platform/base/Strings.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "store/ddUtils.h"

void drelWPview::ConstructorInitPaper() {
    headerSpace = 64;
    // headerSpace must be set first: it shifts the centred rectangle up while the height stays
    // 400, so the top lies at -264 and the bottom at 136.
    paperZone = bRect::make(-700.0 / 2, -400.0 / 2 - headerSpace, 700, 400);
    withTraces = true;
    STEPTAG = "z6 phase";
    TASKTAG = "z6 tache";
}

void drelWPview::ConstructorInitDecorators() {
    using globDrel::MU;
    heads->assign({MU("z6 tache"), MU("z6 date"), MU("z6 fait")});
    cols->assign({320, 130, 28});
    // The table is given this very paperZone and sorts by STEPTAG, so ConstructorInitPaper has to
    // run before this.
    auto table = drelWPdecorator::make(asSheet(), paperZone, heads, cols, 0, STEPTAG);
    table->margins = bPoint::make(30, 32);
    stkDecorator = table;
    decoCorrX = 110;
    decoCorrY = 6;
}

void drelWPview::ConstructorInitButtons() {
    btnMenu = sheetButtons::makeTaskMenu(std::static_pointer_cast<menuPopupTriggable>(selfSchedule()),
                                         globDrel::ROtoptoolDisplay);
    myButtons = uiList::make();
    myButtons->addBlindly(btnMenu ? uiSpriteRef(btnMenu) : std::make_shared<uiSprite>());  // a gap while no maker is set
    menuTask = menuAnchor::make(std::static_pointer_cast<menuPopupTriggable>(selfSchedule()));
    menuTask->addStart(nullptr, true);
    for (int32_t n = 1; n <= 6; ++n) menuTask->addSimple(globDrel::MU("WPMENU" + plat::Str(int64_t(n))), n);
}

void drelWPview::initTemplate() {
    template_ = globTemplates::WPView();
    if (!template_->empty()) return;
    auto card = kivRecord::make();
    card->myView = selfSheet();
    template_->push_back(card);
    auto stage = kivFldText::make();
    // A copy starts in stage 1 until another stage is written into it. The field is hidden, so Tab
    // passes over it, and it is not among the table's columns.
    stage->prepareNew(STEPTAG, styLabel, "1", styOthers, 0, true);
    stage->hidden = true;
    auto task = kivFldText::make();
    task->prepareNew(TASKTAG, styLabel, "", styOthers, 0, true);
    auto date = kivFldText::make();
    date->prepareNew("z6 date", styLabel, "", styOthers, 0, true);
    auto done = kivFldChoice::make();
    done->prepareNew("z6 fait", styLabel, "", styOthers, 0, true);
    for (const kivFieldRef& f : {kivFieldRef(stage), kivFieldRef(task), kivFieldRef(date), kivFieldRef(done)})
        card->content->add(f);
}

void drelWPview::loadDefaultRecord(int32_t stage, const std::string& text) {
    kivRecordRef model = template_ && !template_->empty() ? (*template_)[0] : nullptr;
    if (!model) return;
    kivRecordRef card = model->cloneTemplate();
    card->setValue(STEPTAG, plat::Str(int64_t(stage)));
    card->setValue(TASKTAG, text);
    appendCard(card);
    card->setContainer(stack);
}

void drelWPview::loadDefaultContent() {
    struct Task {
        int32_t stage;
        const char* key;  // nil: a blank task
    };
    // Stages 1 to 6 get 4, 3, 3, 3, 3 and 3 tasks, the blank ones last in each stage. Cards are
    // appended in this order.
    static const Task tasks[] = {
        {1, "wp1-1"}, {1, "wp1-2"}, {1, "wp1-3"}, {1, nullptr}, {2, "wp2-1"}, {2, nullptr}, {2, nullptr},
        {3, "wp3-1"}, {3, "wp3-2"}, {3, nullptr}, {4, "wp4-1"}, {4, nullptr}, {4, nullptr}, {5, "wp5-1"},
        {5, "wp5-2"}, {5, nullptr}, {6, "wp6-1"}, {6, nullptr}, {6, nullptr},
    };
    for (const Task& t : tasks) {
        loadDefaultRecord(t.stage, t.key ? globDrel::MU(t.key) : std::string());
        ddUtils::yield();
    }
}

void drelWPview::showIndex() {
    drelLiDBView::showIndex();
    setSpriteVisible(1, nullptr);
    setSpriteVisible(2, nullptr);
}

void drelWPview::drawHeader(const uiEventRef&, const bGraphicsRef& g, const bGraphicsRef&) {
    if (!g) return;
    LiDBcolorPaletteRef p = palette();
    g->setForeColor(g->forPrinting ? p->cardColorLT : p->cardColorDK);
    g->fillRect(paperZone->x(), paperZone->y(), paperZone->w(), headerSpace + 10, false);
    g->setForeColor(g->forPrinting ? p->cardColorDK : p->textBigColor);
    // A title longer than the band is drawn smaller, so that it ends inside it.
    cellText::fitSize(g, headerText, globDrel::theFontWriting, 72, 30, false, true, paperZone->w() - 27);
    // The text starts 17 units in and the fitted width is 27 less than the paper, so a fitted
    // title leaves 10 units free at the right. The ascent must be read after fitSize, which
    // chooses the size.
    g->drawString(headerText, paperZone->x() + 17, paperZone->y() + g->textAscent() - 8, -999);
}

bool drelWPview::popupShow(const uiEventRef& ev, double x, double y) {
    return menuTask ? menuTask->popupShow(ev, x, y) : false;
}

void drelWPview::popupSelect(const uiEventRef& ev, const menuPopupRef&, const menuPopupableRef& item) {
    if (auto text = std::dynamic_pointer_cast<menuPopupText>(item)) {
        addNewRecord(ev, false);
        if (lastRecordAdded) {
            lastRecordAdded->setValue(STEPTAG, text->myKey);
            // The new stage value can move the task to another band, so the table has to be sorted
            // again.
            needDecoration = true;
            kivFieldRef task = lastRecordAdded->findField(TASKTAG);
            uiEditorRef editor = task ? task->valueEditor() : nullptr;
            if (editor && ev && ev->stage) ev->stage->activateEditor(ev, editor->asFocusABLE());
        }
    }
    theTools::temporaryBack();
    if (btnMenu) btnMenu->state = 0;
}

kivObjectRef drelWPview::getNextObject(const uiEventRef&, const kivObjectRef& current) {
    kivObjectRef first;
    // With no current object the flag starts true and the first visible field is returned.
    // Otherwise the current field raises it and the next visible one is returned: with fields A,
    // B, C and B current, the flag rises at B and C is the result.
    bool previousWasCurrent = !current;
    for (int32_t k = 0; k <= stack->content->uBound(); ++k) {
        auto card = std::dynamic_pointer_cast<kivRecord>(stack->content->getBlindly(k));
        if (!card) continue;
        for (int32_t i = 0; i <= card->content->uBound(); ++i) {
            auto field = std::dynamic_pointer_cast<kivField>(card->content->getBlindly(i));
            if (!field || field->hidden) continue;
            if (!first) first = field;
            if (previousWasCurrent) return field;
            previousWasCurrent = field == current;
            ddUtils::yield();
        }
        ddUtils::yield();
    }
    // Reached when the current field is the last visible one, is hidden or is not in the stack:
    // the walk wraps to the first visible field, or gives null if there is none.
    return first;
}
