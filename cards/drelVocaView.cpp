/*
 * Builds the template card of the vocabulary and hint sheets and turns the text table's entries
 * into a new story's cards. ConstructorInitPaper sets the column keys, initTemplate fills the
 * run's shared template array, and loadDefaultContent copies that card once per entry and writes
 * the values through the keys, so the keys must be set first. Both sheets share one paper
 * rectangle and one first-draw flag in globLiDB.
 */
#include "cards/drelVocaView.h"

#include "cards/kivFldText.h"
#include "foundation/trace.h"
#include "product/globDrelTexts.h"
#include "product/globLiDB.h"
#include "product/vocabularyCards.h"
#include "store/ddUtils.h"

void drelVocaView::beforeFirstDraw(const uiEventRef& ev) {
    // The flag outlives the sheet: once one vocabulary or hint sheet has passed here, the base
    // step is skipped for the later ones.
    if (globLiDB::vocaViewInitedOnce) return;
    drelLiDBView::beforeFirstDraw(ev);
    globLiDB::vocaViewInitedOnce = true;
}

void drelVocaView::ConstructorInitPaper() {
    // Set ahead of the early return, so a sheet that reuses the shared paper still gets its key.
    colSecondaire = globDrel::MU("z4 varia");
    if (globLiDB::vocaPaperZone) {
        paperZone = globLiDB::vocaPaperZone;
        return;
    }
    drelLiDBView::ConstructorInitPaper();
    globLiDB::vocaPaperZone = paperZone;
}

std::vector<templateArrayRef> drelVocaView::familyTemplates() {
    return {globTemplates::vocaView(), globTemplates::hintView()};
}

void drelVocaView::initTemplate() {
    template_ = globTemplates::vocaView();
    if (!template_->empty()) return;
    auto card = kivRecord::make();
    card->myView = selfSheet();
    template_->push_back(card);
    struct Row {
        std::string tag;
        int32_t minHeight;
        bool locked;
    };
    // The first two tags are the column keys that loadDefaultRecord writes through; the third
    // field gets no text on a default card.
    for (const Row& r : {Row{colPrincipale, 0, true}, Row{colSecondaire, 130, true}, Row{"z4 expli", 130, false}}) {
        auto f = kivFldText::make();
        f->prepareNew(r.tag, r.locked ? styLabelLocked : styLabel, "", r.locked ? styLocked : styOthers, r.minHeight,
                      r.locked);
        card->content->add(f);
    }
}

kivRecordRef drelVocaView::newDefaultCard() {
    // Card 0 is the one copied. Without a template the result is null and the callers add nothing;
    // appending the copy to the stack is left to them.
    kivRecordRef model = template_ && !template_->empty() ? (*template_)[0] : nullptr;
    return model ? model->cloneTemplate() : nullptr;
}

void drelVocaView::loadDefaultRecord(const std::string& word, const std::string& variants) {
    kivRecordRef card = newDefaultCard();
    if (!card) return;
    card->setValue(colPrincipale, word);
    card->setValue(colSecondaire, variants);
    appendCard(card);
    card->setContainer(stack);
}

void drelVocaView::loadDefaultContent() {
    const int32_t n = globDrel::vocabularyCardCount();
    for (int32_t i = 0; i < n; ++i) {
        const globDrel::vocabularyCardText c = globDrel::vocabularyCard(i);
        loadDefaultRecord(c.name, c.text);
        ddUtils::yield();
    }
}

void drelHintView::ConstructorInitPaper() {
    // The base call comes first because it sets colSecondaire to the variations key; run last, it
    // would undo the line below.
    drelVocaView::ConstructorInitPaper();
    colSecondaire = globDrel::MU("z4 comm");
    colTertiaire = globDrel::MU("z4 expli");
    colQuatro = globDrel::MU("z4 exemp");
}

void drelHintView::initTemplate() {
    template_ = globTemplates::hintView();
    if (!template_->empty()) return;
    auto card = kivRecord::make();
    card->myView = selfSheet();
    template_->push_back(card);
    struct Row {
        const char* tag;
        int32_t minHeight;
        bool locked;
    };
    for (const Row& r : {Row{"z4Bnewlb", 0, true}, Row{"z4 expli", 130, false}, Row{"z4 exemp", 70, false},
                         Row{"z4 comm", 70, true}}) {
        auto f = kivFldText::make();
        f->prepareNew(r.tag, r.locked ? styLabelLocked : styLabel, "", r.locked ? styLocked : styOthers, r.minHeight,
                      r.locked);
        card->content->add(f);
    }
}

void drelHintView::loadDefaultRecord(const std::string& topic, const std::string& explanation,
                                     const std::string& example, const std::string& comment) {
    kivRecordRef card = newDefaultCard();
    if (!card) return;
    card->setValue(colPrincipale, topic);
    card->setValue(colSecondaire, comment);
    card->setValue(colTertiaire, explanation);
    card->setValue(colQuatro, example);
    appendCard(card);
    card->setContainer(stack);
}

void drelHintView::loadDefaultContent() {
    const std::string& heads = globDrel::MU(globDrel::kStrategieHeadsKey);
    trace::put("drelHintView.loadDefaultContent()  strategieHeads=" + heads);
    const int32_t n = globDrel::strategyCardCount();
    for (int32_t i = 0; i < n; ++i) {
        const globDrel::strategyCardText c = globDrel::strategyCard(i);
        // Parts 0, 1 and 2 are the explanation, the example and the comment; the comment goes to
        // colSecondaire although its field stands last on the card.
        loadDefaultRecord(c.name, c.parts[0], c.parts[1], c.parts[2]);
        ddUtils::yield();
    }
}
