/*
 * Runs sheet tests against a full story, once per language parameter, and clears the global state
 * around each. SetUp starts the story base before useLanguage loads the texts and installs the
 * hooks; the static helpers then reach typed sheets, cards and paragraphs.
 */
#pragma once
// The seven card sheets in real stories: the story document's test bench with
// the sheets' makers registered, the run's templates and shared papers made
// afresh for each test, in the language of the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../product/tests/productTestSupport.h"
#include "../../story/tests/storyFixture.h"
#include "cards/cardSheets.h"
#include "cards/sheetButtons.h"
#include "cards/drelLiDBnavigator.h"
#include "docframe/kivDocuments.h"
#include "product/focusPoint.h"
#include "cards/drelCharView.h"
#include "cards/drelProjView.h"
#include "cards/drelVocaView.h"
#include "cards/drelWPview.h"
#include "cards/globTemplates.h"
#include "product/globLiDB.h"

namespace cardsTest {

// These globals outlive a test; without the reset a sheet would meet the templates and papers left
// by the one before.
inline void freshRunState() {
    globTemplates::resetForTesting();
    globLiDB::charPaperZone = nullptr;
    globLiDB::vocaPaperZone = nullptr;
    globLiDB::charViewInitedOnce = false;
    globLiDB::vocaViewInitedOnce = false;
}

// A value-parameterised fixture: its tests are written with TEST_P and run only once the suite is
// instantiated with language numbers.
class StorySheets : public storyTest::StoryFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        useLanguage(GetParam());
    }
    void TearDown() override {
        freshRunState();
        sheetButtons::reset();
        globDrel::focusPointHostOf = nullptr;
        StoryFixture::TearDown();
        // Comes last, so a run in language 1 does not leave its product texts to the tests that
        // follow.
        productTest::startProduct(0);
    }
    // The texts and constants of the language, the sheets' makers, a fresh run.
    void useLanguage(int32_t language) {
        productTest::startProduct(language);
        setLanguage(language);
        productTest::startProduct(language);
        // Cleared once the language is in place, so nothing made under an earlier one is kept.
        freshRunState();
        LiDB::registerSheetMakers();
        storyHooks::sheetTabs = [](const std::vector<std::pair<kivViewRef, std::string>>& group) {
            LiDB::joinSheetGroup(group);
        };
        globDrel::focusPointHostOf = [](const uiEventRef& ev) -> focusPointHostABLERef {
            return std::dynamic_pointer_cast<drelDocument>(kiv::documentOfEvent(ev));
        };
    }
    int32_t lang() const { return GetParam(); }
    std::string MU(const std::string& key) { return globDrel::MU(key); }

    // A nil view, or one of another kind, gives nil.
    template <class T>
    static std::shared_ptr<T> sheetOf(const kivViewRef& v) {
        return std::dynamic_pointer_cast<T>(v);
    }
    static drelWPviewRef schedule(const drelDocumentRef& d) { return sheetOf<drelWPview>(d->wriprocView); }
    static drelProjViewRef project(const drelDocumentRef& d) { return sheetOf<drelProjView>(d->titleView); }
    static kivRecordRef cardOf(const drelLiDBViewRef& s, int32_t i) {
        return std::dynamic_pointer_cast<kivRecord>(s->stack->content->get(i));
    }
    static int32_t cardCount(const drelLiDBViewRef& s) { return s->stack->content->uBound() + 1; }
    // Carriage returns separate paragraphs rather than end them: "" counts 1, "a\rb" 2 and "a\r"
    // also 2.
    static int32_t paragraphs(const std::string& text) {
        int32_t n = 1;
        for (char c : text) n += c == '\r';
        return n;
    }
    // Splits by the rule paragraphs counts with, so the sizes agree: "a\r\rb" gives "a", "" and
    // "b". Starting with one empty string keeps out.back() valid from the first character.
    static std::vector<std::string> paragraphsOf(const std::string& text) {
        std::vector<std::string> out(1);
        for (char c : text)
            if (c == '\r')
                out.emplace_back();
            else
                out.back() += c;
        return out;
    }
    // An event of the story's canvas.
    static uiEventRef eventOf(const drelDocumentRef& d) { return uiEvent::make(d->theCanvas().get()); }
};

}  // namespace cardsTest
