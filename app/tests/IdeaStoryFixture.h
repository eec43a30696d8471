#pragma once
// A real story with its card sheets and its manuscript, in the language of
// the test: the ground for putting drawn idea cards into a story and for
// taking cards from another story file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../cards/tests/StorySheetsSupport.h"
#include "cards/kivFldText.h"
#include "editing/uiTextEditor.h"
#include "editing/undos.h"
#include "foundation/mathAndGraphics.h"
#include "manuscript/drelEditView.h"
#include "manuscript/drelNote.h"
#include "platform/core/Random.h"
#include "story/hazCard.h"

namespace ideaStoryTest {

class IdeaStory : public cardsTest::StorySheets {
protected:
    void SetUp() override {
        StorySheets::SetUp();
        zoneViews::setMaker("DREL_EDIT_VIEW", [](const drelDocumentRef&, const ddIDRef& id, const zoneViewArgs&) {
            return std::static_pointer_cast<kivView>(drelEditView::make(id));
        });
        savedRandom = mathAndGraphics::theRandomGen;
        if (!mathAndGraphics::theRandomGen) mathAndGraphics::initMath();
    }
    void TearDown() override {
        mathAndGraphics::theRandomGen = savedRandom;
        StorySheets::TearDown();
    }

    using StorySheets::cardOf;
    // A card of those texts, no pictures.
    static hazCardRef cardOf(const std::vector<std::string>& texts) {
        auto c = hazCard::make();
        for (const auto& t : texts) c->add(t);
        return c;
    }
    static drelLiDBViewRef sheet(const drelDocumentRef& d, int32_t index) {
        return std::dynamic_pointer_cast<drelLiDBView>(d->charDBView[size_t(index)]);
    }
    static drelEditViewRef manuscript(const drelDocumentRef& d) {
        return std::dynamic_pointer_cast<drelEditView>(d->editView);
    }
    // The project field's value, read through the sheet.
    static std::string projectValue(const drelDocumentRef& d, const std::string& key) {
        auto f = project(d)->findField(key);
        return f ? f->value() : std::string("<no field>");
    }
    static void undo(const drelDocumentRef& d) { undos::doUndo(eventOf(d)); }
    // Closes a story made by the test, unchanged, its editor let go first;
    // the reference is emptied.
    static void closeStory(drelDocumentRef& d) {
        if (d) {
            d->theCanvas()->activateEditor(eventOf(d), nullptr);
            d->setChanged(false);
            d->close();
        }
        d = nullptr;
    }
    static size_t undoDepth(const drelDocumentRef& d) { return d->undoMem()->undoStack_.size(); }

    std::shared_ptr<plat::Random> savedRandom;
};

}  // namespace ideaStoryTest
