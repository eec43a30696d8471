// The card sheet view's name for exports, its plain-text export, the import
// of another story's sheet and the relabelling of its fields.
#include <gtest/gtest.h>

#include "SheetTestSupport.h"
#include "cards/kivFldChoice.h"
#include "store/ddDepot.h"

using namespace cardsTest;

namespace {

// Export tests fill cards through their tags and compare the text to the byte. Import tests build
// a second sheet in a depot of its own, save and reopen that depot, and hand its "SHEET" entry to
// importStuff(), so what is copied has gone through a file first.
class SheetExport : public SheetFixture {
public:
    // The export after its head.
    std::string body() {
        // The head is made by itself and checked to be the start of the export before it is cut
        // off, so the tests can spell out just the rows.
        const std::string head = sheet->makeExportTXTHeader(event());
        const std::string all = sheet->exportAsTXT(event());
        EXPECT_EQ(all.substr(0, head.size()), head);
        return all.substr(head.size());
    }
    // The Wolf and the Fox: the role of the first in two paragraphs.
    void wolfAndFox() {
        // The sheet comes with one card already, so a single new record is enough for two. The Fox
        // gets no role, which gives the export an empty cell.
        card(0)->setValue("z3newlb", "Wolf");
        card(0)->setValue("z3 rol", "Hunts at night.\rFears fire.");
        sheet->addNewRecord(event(), false);
        card(1)->setValue("z3newlb", "Fox");
    }
};

}  // namespace

TEST_F(SheetExport, NameOfViewTable) {
    fillTo(3);
    struct Case {
        std::string stored;
        int32_t page;
        std::string name;
    };
    // Page -1 gives the stored name as it stands. A card page drops one final s or x and adds the
    // page plus one: "Lieux" on page 0 becomes "Lieu 1". Only that letter goes, hence "Strategie
    // 1", and names with another ending stay whole.
    const Case cases[] = {
        {"Places", -1, "Places"},         {"Places", 1, "Place 2"},         {"Vocabulary", 0, "Vocabulary 1"},
        {"Strategies", 0, "Strategie 1"}, {"Lieux", 0, "Lieu 1"},           {"Characters", 2, "Character 3"},
        {"Work Schedule", 0, "Work Schedule 1"},
    };
    for (const Case& c : cases) {
        sheet->setNameOfView(c.stored);
        sheet->setCurrentPage(c.page);
        EXPECT_EQ(sheet->nameOfView(), c.name);
    }
}

TEST_F(SheetExport, IndexOfTheWolfAndTheFox) {
    wolfAndFox();
    EXPECT_EQ(body(),
              "NAME(S)\tRole in the Story\t\n"
              "Wolf\tHunts at night.\n"
              "\tFears fire.\t\n"
              "Fox\t\t\n");
}

TEST_F(SheetExport, CardPageByteForByte) {
    wolfAndFox();
    // The break at the end makes an empty second paragraph, which still gets its own line with a
    // tab in the export.
    card(0)->setValue("z3 rol", "Hunts at night.\r");
    auto done = kivFldChoice::make();
    done->prepareNew("z6 fait", globDrel::styLabel, "x", globDrel::styOthers, 0, false);
    card(0)->content->add(done);
    auto undone = kivFldChoice::make();
    undone->prepareNew("z6 fait", globDrel::styLabel, " ", globDrel::styOthers, 0, false);
    card(0)->content->add(undone);
    // Showing a card switches the export from the table to that card alone, one label and value
    // per line; the Fox no longer appears.
    sheet->showRecord(0);
    const std::string head = sheet->makeExportTXTHeader(event());
    EXPECT_NE(head.find("Character 1\n\n"), std::string::npos);
    EXPECT_EQ(body(),
              "NAME(S)\tWolf\n"
              "Role in the Story\tHunts at night.\n\t\n"
              "Done\tx\n"
              "Done\t \n");
}

TEST_F(SheetExport, EmptySheetMissingFieldAndAccents) {
    // The literal is split after the accent because a hex escape takes in all hex digits that
    // follow, and the letter a is one.
    card(0)->setValue("z3newlb", "L\xC3\xA9" "a \xE2\x98\x83");
    // A card without a role field: its cell is empty.
    card(0)->content->remove(card(0)->findField("z3 rol"));
    // Every character as it stands, in UTF-8.
    EXPECT_EQ(body(), "NAME(S)\tRole in the Story\t\nL\xC3\xA9" "a \xE2\x98\x83\t\t\n");
    // With no cards left the headings row is still written.
    sheet->stack->content->removeAll();
    EXPECT_EQ(body(), "NAME(S)\tRole in the Story\t\n");
}

TEST_F(SheetExport, ImportAppendsCopiesEveryTime) {
    auto otherStore = ddDepot::make();
    auto other = makeSheetIn(otherStore);
    // The other sheet also starts with one card, so this makes two, the second keeping its default
    // name "Unnamed 2".
    other->addNewRecord(nullptr, true);
    std::dynamic_pointer_cast<kivRecord>(other->stack->content->get(0))->setValue("z3newlb", "Wolf");
    // The other story as its file gives it.
    auto file = reopened(otherStore);
    auto props = ddStuff::make();
    props->setGather(file->asIDsystem(plat::Variant(std::string("SHEET"))));
    const bool changedBefore = doc->changed();
    sheet->importStuff(props);
    // One card of its own and two imported; the imported ones come after it in their old order.
    ASSERT_EQ(cards(), 3);
    EXPECT_EQ(card(1)->value("z3newlb"), "Wolf");
    EXPECT_EQ(card(2)->value("z3newlb"), "Unnamed 2");
    // Cards and fields must get identifiers in this story's depot. If they still pointed to the
    // other one, they would not be saved here.
    EXPECT_TRUE(card(1)->pID()->belongsTo(doc->depot.get()));
    EXPECT_TRUE(field(1, 0)->pID()->belongsTo(doc->depot.get()));
    EXPECT_EQ(card(1)->container(), sheet->stack);
    EXPECT_TRUE(doc->changed() || changedBefore);
    // The import does not look for cards it already brought in, so the same source adds two more:
    // 3 + 2 = 5, with a second Wolf at index 3.
    sheet->importStuff(props);
    EXPECT_EQ(cards(), 5);
    EXPECT_EQ(card(3)->value("z3newlb"), "Wolf");
    // The copies are this story's: they survive its save.
    auto again = makeSheetIn(reopened());
    EXPECT_EQ(again->stack->content->uBound(), 4);
}

TEST_F(SheetExport, ImportFromASourceWithoutTheSheetChangesNothing) {
    auto otherStore = ddDepot::make();
    // Two ways to have nothing to import: a depot that never held a sheet, and no source set at
    // all for the empty name.
    for (const char* object : {"SHEET", ""}) {
        auto props = ddStuff::make();
        if (*object) props->setGather(otherStore->asIDsystem(plat::Variant(std::string(object))));
        // Cleared before the import, so that a flag found set afterwards can come from the import
        // alone.
        doc->setChanged(false);
        sheet->importStuff(props);
        EXPECT_EQ(cards(), 1);
        EXPECT_FALSE(doc->changed());
    }
}

TEST_F(SheetExport, FrenchCopiesRelabelledTypedLabelsKept) {
    auto otherStore = ddDepot::make();
    auto other = makeSheetIn(otherStore);
    auto frenchCard = std::dynamic_pointer_cast<kivRecord>(other->stack->content->get(0));
    struct Label {
        int32_t field;
        std::string tag, label;
    };
    // A keyed label, a label of the table without its tag, a typed one.
    const Label labels[] = {{0, "z3newlb", "NOM(S)"}, {1, "", "Mon image"}, {2, "", "R\xC3\xB4le dans l'histoire"}};
    // The labels are altered before the depot is saved, so the import meets them as a French
    // story's file would hold them.
    for (const Label& l : labels) {
        auto f = std::dynamic_pointer_cast<kivField>(frenchCard->content->get(l.field));
        f->myTag->text = l.tag;
        f->myLabel->changeSrcData(l.label);
    }
    auto file = reopened(otherStore);
    auto props = ddStuff::make();
    props->setGather(file->asIDsystem(plat::Variant(std::string("SHEET"))));
    sheet->importStuff(props);
    // The import alone leaves the labels French. This step finds a label by its tag, or without
    // one by its text, and then fills in the missing tag as well; "Mon image" matches neither and
    // stays as typed.
    sheet->translateContent(1, 0);
    EXPECT_EQ(field(1, 0)->label(), "NAME(S)");
    EXPECT_EQ(field(1, 1)->label(), "Mon image");
    EXPECT_EQ(field(1, 1)->myTag->text, "");
    EXPECT_EQ(field(1, 2)->label(), "Role in the Story");
    EXPECT_EQ(field(1, 2)->myTag->text, "z3 rol");
    // This story's own cards keep their English labels.
    EXPECT_EQ(field(0, 2)->label(), "Role in the Story");
}
