// Drawn idea cards put into a real story, in both editions: project fields
// appended to, a new sheet card filled, a new manuscript note written, each
// one undo step; cards that do not fit their target and kinds that have no
// target.
#include "IdeaStoryFixture.h"

#include "cards/kivFldImage.h"
#include "store/picFile.h"

using namespace ideaStoryTest;

// Hands drawn cards to a story through hazardHasHappened and reads back what came of them, once
// for language 0 and once for language 1. The kind chooses where a card goes: 1 to the project's
// fields, 31 to 33 to the three sheets, 5 to a manuscript note, while the other kinds tried here
// do nothing. The target and the number of texts then settle what is written. Each test makes its
// own story, notes the values, card counts or undo depth before the card, compares them
// afterwards, often undoes the step, and closes the story.
INSTANTIATE_TEST_SUITE_P(Editions, IdeaStory, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& i) {
                             // The suffix becomes part of the test's name, so it must differ
                             // between the two values and hold only letters, digits and
                             // underscores, as GoogleTest requires.
                             return std::string(productTest::languageName(i.param));
                         });

// A title is appended to what the field holds, with nothing put between: after two cards the value
// is the old text, then "The Silver Kite" and "Night Train" run together. Each card is its own
// step, so two undos are needed to come back to the start.
TEST_P(IdeaStory, TwoTitlesFollowEachOtherAndOneUndoRemovesTheSecond) {
    auto d = newStory();
    const std::string before = projectValue(d, "tplTit");
    d->hazardHasHappened(1, MU("tplTit"), cardOf({"The Silver Kite"}), nullptr);
    d->hazardHasHappened(1, MU("tplTit"), cardOf({"Night Train"}), nullptr);
    EXPECT_EQ(projectValue(d, "tplTit"), before + "The Silver Kite" + "Night Train");
    EXPECT_EQ(d->view(), d->titleView);
    EXPECT_EQ(d->titleView->currentPage(), 0);
    undo(d);
    EXPECT_EQ(projectValue(d, "tplTit"), before + "The Silver Kite");
    undo(d);
    EXPECT_EQ(projectValue(d, "tplTit"), before);
    d->close();
}

TEST_P(IdeaStory, ProjectTextsByTargetAndCardShape) {
    // Only the row with five texts uses these: each text then gets a line of its own, begun by
    // "\r" and the label at the same position.
    const std::vector<std::string> labels = {"HERO: ", "FRIEND: ", "ENEMY: ", "QUEST: ", "OBSTACLE: "};
    struct Case {
        const char* targetKey;  // "" for a target that is no project label
        const char* fieldKey;   // the field the text lands in
        std::vector<std::string> texts;
        std::string appended;
    };
    // The number of texts decides the outcome. For "tplSuj" the first text is taken and the second
    // ignored. For "tplAbs" one text goes in as it is and five are paired with the labels, while
    // three or six give "<ERROR?>".
    const Case cases[] = {
        {"tplSuj", "tplSuj", {"a lost key", "unused"}, "a lost key"},
        {"tplAbs", "tplAbs", {"a fox", "an owl", "a giant", "the moon stone", "a river"},
         "\rHERO: a fox\rFRIEND: an owl\rENEMY: a giant\rQUEST: the moon stone\rOBSTACLE: a river"},
        {"tplAbs", "tplAbs", {"one summary line"}, "one summary line"},
        {"tplAbs", "tplAbs", {"a", "b", "c"}, "<ERROR?>"},
        {"tplAbs", "tplAbs", {"a", "b", "c", "d", "e", "f"}, "<ERROR?>"},
        {"", "tplNom", {"Sam"}, "<ERROR!?>"},
    };
    for (const Case& c : cases) {
        // A new story for each row keeps the text of one row out of the next one's starting value.
        auto d = newStory();
        // With an empty targetKey the label of fieldKey itself is sent, so the last row still
        // lands in "tplNom", but as "<ERROR!?>" in place of "Sam".
        const std::string target = *c.targetKey ? MU(c.targetKey) : MU(c.fieldKey);
        const std::string before = projectValue(d, c.fieldKey);
        const size_t depth = undoDepth(d);
        d->hazardHasHappened(1, target, cardOf(c.texts), cardOf(labels));
        EXPECT_EQ(projectValue(d, c.fieldKey), before + c.appended) << c.fieldKey << " " << c.texts.size();
        // An error text counts as an insertion too: it adds one undo step, and the undo below
        // takes it out again.
        EXPECT_EQ(undoDepth(d), depth + 1) << c.fieldKey;
        undo(d);
        EXPECT_EQ(projectValue(d, c.fieldKey), before) << c.fieldKey;
        d->close();
    }
}

TEST_P(IdeaStory, ProjectTargetsThatInsertNothing) {
    // A target naming no field; a text target naming the picture field; a
    // cover card without a picture; the cover target on its own field with a
    // card that has one text and no picture.
    struct Case {
        std::string target;
        hazCardRef card;
    };
    // The first target matches no label. The other two name the picture field, once with a card
    // holding only a text and once with a card to which nothing was added, so there is no picture
    // to show.
    const Case cases[] = {{"NO SUCH FIELD", cardOf({"x"})},
                          {MU("tplIMA1"), cardOf({"a cover without picture"})},
                          {MU("tplIMA1"), hazCard::make()}};
    for (const Case& c : cases) {
        auto d = newStory();
        d->zoneGo(0);
        // Read after the move to the zone, so that the comparison below measures the card alone.
        const size_t depth = undoDepth(d);
        const std::string title = projectValue(d, "tplTit");
        d->hazardHasHappened(1, c.target, c.card, nullptr);
        EXPECT_EQ(undoDepth(d), depth) << c.target;
        EXPECT_EQ(projectValue(d, "tplTit"), title);
        EXPECT_FALSE(d->storyImage("tplIMA1")) << c.target;
        // The project is shown all the same.
        EXPECT_EQ(d->view(), d->titleView) << c.target;
        d->close();
    }
}

TEST_P(IdeaStory, ACoverCardReplacesTheCoverPictureAndUndoBringsItBack) {
    auto d = newStory();
    // No image file is written to the scratch folder: the picture is put straight into pic, with
    // tryAndFailed cleared, and the card carries it from there.
    auto file = picFile::make(plat::FolderItem(scratch->file("")), "cover.png");
    file->tryAndFailed = false;
    file->pic = plat::Picture::NewPicture(120, 160, 32);
    auto card = hazCard::make();
    card->add("The lighthouse", file);
    d->hazardHasHappened(1, MU("tplIMA1"), card, nullptr);
    plat::PictureRef shown = d->storyImage("tplIMA1");
    ASSERT_TRUE(shown);
    // Width and height differ, so a picture with its sides exchanged would not pass.
    EXPECT_EQ(shown->Width(), 120);
    EXPECT_EQ(shown->Height(), 160);
    // A new story has no cover, so bringing back the earlier state means that storyImage is empty
    // again.
    undo(d);
    EXPECT_FALSE(d->storyImage("tplIMA1"));
    d->close();
}

TEST_P(IdeaStory, ACharacterCardIsOneStepFillingTheFieldsItsLabelsName) {
    const bool en = lang() == 0;
    // The labels as the bank's labels file gives them; the last names no field.
    const std::vector<std::string> labels =
        en ? std::vector<std::string>{"NAME(S)", "Physical Description", "Strengths", "Colour of the Moon"}
           : std::vector<std::string>{"NOM(S)", "Description physique", "Qualit\xC3\xA9s", "Couleur de la lune"};
    auto d = newStory();
    drelLiDBViewRef chars = sheet(d, 0);
    const int32_t cards = cardCount(chars);
    const size_t depth = undoDepth(d);
    // Two texts for four labels: the third field is emptied, the fourth label skipped.
    d->hazardHasHappened(31, "P", cardOf({"Amara Okafor", "Tall, with a yellow raincoat."}), cardOf(labels));
    // This must stop the test when it fails, since the next line reads the card at that position.
    ASSERT_EQ(cardCount(chars), cards + 1);
    // Positions start at 0, so the count taken before the draw is the position of the card added
    // at the end: with 2 cards before, the new one is at 2.
    kivRecordRef added = cardOf(chars, cards);
    EXPECT_EQ(added->findField(labels[0])->value(), "Amara Okafor");
    EXPECT_EQ(added->findField(labels[1])->value(), "Tall, with a yellow raincoat.");
    EXPECT_EQ(added->findField(labels[2])->value(), "");
    EXPECT_EQ(d->view(), d->charDBView[0]);
    EXPECT_EQ(chars->currentRecord, added);
    // Adding the card and filling its fields make a single step, so the one undo below removes the
    // card whole.
    EXPECT_EQ(undoDepth(d), depth + 1);
    undo(d);
    EXPECT_EQ(cardCount(chars), cards);
    d->close();
}

TEST_P(IdeaStory, UndoingACharacterCardLeavesNoneOfItsFieldsTheKeyboard) {
    const bool en = lang() == 0;
    const std::vector<std::string> labels = en ? std::vector<std::string>{"NAME(S)", "Physical Description"}
                                               : std::vector<std::string>{"NOM(S)", "Description physique"};
    auto d = newStory();
    drelLiDBViewRef chars = sheet(d, 0);
    uiCanvasRef canvas = d->theCanvas();
    const int32_t cards = cardCount(chars);
    d->hazardHasHappened(31, "P", cardOf({"Amara Okafor", "Tall, with a yellow raincoat."}), cardOf(labels));
    ASSERT_EQ(cardCount(chars), cards + 1);
    kivRecordRef added = cardOf(chars, cards);
    // The shared pointers keep the fields alive once the undo has taken their card out of the
    // sheet. The strings stay empty until then and receive each field's value after the undo.
    std::vector<std::pair<std::shared_ptr<kivField>, std::string>> fields;
    for (const std::string& label : labels) {
        auto field = std::dynamic_pointer_cast<kivField>(added->findField(label));
        ASSERT_TRUE(field) << label;
        fields.emplace_back(field, "");
    }
    undo(d);
    EXPECT_EQ(cardCount(chars), cards);
    for (auto& [field, value] : fields) {
        EXPECT_NE(canvas->theEditor, field->valueEditor()->asFocusABLE()) << field->label();
        // Noted after the undo and before the key, so that the last loop sees only what the key
        // changed.
        value = field->value();
    }
    // The key goes to whatever editor the canvas still has; a removed field that received it would
    // now hold an "x" more.
    canvas->KeyDown("x");
    for (const auto& [field, value] : fields) EXPECT_EQ(field->value(), value) << field->label();
    d->close();
}

TEST_P(IdeaStory, ObjectAndPlaceCardsGoToTheirOwnSheets) {
    for (int32_t kind : {32, 33}) {
        auto d = newStory();
        // Kind 32 gives sheet 1 and kind 33 gives sheet 2; sheet 0, which kind 31 fills, must keep
        // its count.
        const int32_t index = kind - 31;
        const int32_t others = cardCount(sheet(d, 0));
        const int32_t cards = cardCount(sheet(d, index));
        d->hazardHasHappened(kind, "", cardOf({"The Humming Stone"}), cardOf({lang() == 0 ? "NAME(S)" : "NOM(S)"}));
        ASSERT_EQ(cardCount(sheet(d, index)), cards + 1) << kind;
        EXPECT_EQ(cardCount(sheet(d, 0)), others) << kind;
        EXPECT_EQ(cardOf(sheet(d, index), cards)->findField(lang() == 0 ? "NAME(S)" : "NOM(S)")->value(),
                  "The Humming Stone");
        EXPECT_EQ(d->view(), d->charDBView[size_t(index)]) << kind;
        d->close();
    }
}

TEST_P(IdeaStory, ManuscriptNotesFromASeededDraw) {
    struct Case {
        const char* target;
        std::vector<std::string> texts;
        std::string note;
        uint64_t seed;
    };
    // Target "A" takes a single text as it is, and "3" takes exactly three, joined by "\r"; two or
    // four give "<ERROR?>", and the unknown target "Q" gives "<ERROR!?>". Even then a note is
    // made, as one undo step.
    const Case cases[] = {
        {"A", {"Once upon a time, a door opened by itself."}, "Once upon a time, a door opened by itself.", 3},
        {"3", {"compass", "dragon", "breakfast"}, "compass\rdragon\rbreakfast", 11},
        {"3", {"compass", "dragon"}, "<ERROR?>", 27},
        {"3", {"a", "b", "c", "d"}, "<ERROR?>", 5},
        {"Q", {"anything"}, "<ERROR!?>", 8},
    };
    for (const Case& c : cases) {
        auto d = newStory();
        drelEditViewRef m = manuscript(d);
        ASSERT_TRUE(m);
        // uBound is the last index, -1 for an empty list, so the new note is expected at notes +
        // 1.
        const int32_t notes = m->noteList->uBound();
        // A second generator with the same seed foretells the draw. This holds only while the
        // note's height is the first number taken from theRandomGen and is asked for with the same
        // range.
        const int32_t r = plat::Random(c.seed).InRange(0, 8);
        // Set after the story is made, so that nothing drawn while making it can use up the first
        // number.
        mathAndGraphics::theRandomGen = std::make_shared<plat::Random>(c.seed);
        const size_t depth = undoDepth(d);
        d->hazardHasHappened(5, c.target, cardOf(c.texts), nullptr);
        EXPECT_EQ(d->view(), d->editView) << c.target;
        ASSERT_EQ(m->noteList->uBound(), notes + 1) << c.target;
        auto note = std::dynamic_pointer_cast<drelNote>(m->noteList->get(notes + 1));
        ASSERT_TRUE(note);
        // The draw moves the note up or down around 0: if r is 6, y is -2.
        EXPECT_DOUBLE_EQ(note->noteLoc->y, 4 - r) << c.seed;
        auto editor = std::dynamic_pointer_cast<uiTextEditor>(note->hasEditor(eventOf(d)));
        ASSERT_TRUE(editor);
        EXPECT_EQ(editor->text(), c.note) << c.target;
        EXPECT_EQ(undoDepth(d), depth + 1) << c.target;
        undo(d);
        EXPECT_EQ(m->noteList->uBound(), notes) << c.target;
        d->close();
    }
}

TEST_P(IdeaStory, UndoingANoteGivesTheKeyboardBackToWhatHadItBefore) {
    // The card's note takes the keyboard; its undo takes the note away, and
    // the keys go where they went before the card was drawn: into the page,
    // or nowhere.
    for (const bool pageFocused : {true, false}) {
        SCOPED_TRACE(pageFocused ? "page focused" : "nothing focused");
        auto d = newStory();
        drelEditViewRef m = manuscript(d);
        ASSERT_TRUE(m);
        uiCanvasRef canvas = d->theCanvas();
        d->viewActivate(m->viewInfo(), nullptr, nullptr, nullptr);
        const focusABLERef page = m->thePage->myEditor->asFocusABLE();
        // Entering the manuscript opens its page for typing; the writer may
        // have clicked beside it since.
        canvas->activateEditor(eventOf(d), pageFocused ? page : nullptr);
        // Kept to compare after the undo, which must give back exactly this editor, or null when
        // nothing had the keyboard.
        const focusABLERef before = canvas->theEditor;
        EXPECT_EQ(before, pageFocused ? page : nullptr);
        const std::string story = m->thePage->myEditor->text();

        d->hazardHasHappened(5, "3", cardOf({"compass", "dragon", "breakfast"}), nullptr);
        // A new story has no notes, so the card's note is the first, at index 0.
        ASSERT_EQ(m->noteList->uBound(), 0);
        auto note = std::dynamic_pointer_cast<drelNote>(m->noteList->get(0));
        ASSERT_TRUE(note);
        EXPECT_EQ(canvas->theEditor, note->myEditor->asFocusABLE());

        undo(d);
        EXPECT_EQ(m->noteList->uBound(), -1);
        EXPECT_EQ(canvas->theEditor, before);
        // Nor is the note left selected, for a Delete to act on.
        EXPECT_LT(m->selection->has(note), 0);
        canvas->KeyDown("x");
        // The pointer held here keeps the note readable after its removal. Its text is empty
        // because the undo took the words out as well, and the key added none.
        EXPECT_EQ(note->myEditor->text(), "");
        // The "x" adds one byte to the page if it had the keyboard before the card, and nothing
        // otherwise.
        EXPECT_EQ(m->thePage->myEditor->text().size(), story.size() + (pageFocused ? 1 : 0));
        d->close();
    }
}

TEST_P(IdeaStory, ARedoBringsTheNoteBackWithItsText) {
    auto d = newStory();
    drelEditViewRef m = manuscript(d);
    ASSERT_TRUE(m);
    d->hazardHasHappened(5, "3", cardOf({"compass", "dragon", "breakfast"}), nullptr);
    ASSERT_EQ(m->noteList->uBound(), 0);
    auto note = std::dynamic_pointer_cast<drelNote>(m->noteList->get(0));
    ASSERT_TRUE(note);
    undo(d);
    ASSERT_EQ(m->noteList->uBound(), -1);
    undos::doRedo(eventOf(d));
    ASSERT_EQ(m->noteList->uBound(), 0);
    // The redo puts back the same note object, not a copy, and it must return to the view's
    // content as well as to noteList.
    EXPECT_EQ(m->noteList->get(0), note);
    EXPECT_GE(m->content->has(note), 0);
    EXPECT_EQ(note->myEditor->text(), "compass\rdragon\rbreakfast");
    d->close();
}

TEST_P(IdeaStory, AKindWithoutTargetChangesNothing) {
    // 30 and 34 lie just outside the sheet kinds 31 to 33.
    for (int32_t kind : {0, 7, 30, 34, -1}) {
        auto d = newStory();
        d->zoneGo(2);
        kivViewRef shown = d->view();
        const size_t depth = undoDepth(d);
        const int32_t cards = cardCount(sheet(d, 0));
        // The card has texts and comes with a label, so it is the kind, not an empty card, that
        // keeps the story as it was.
        d->hazardHasHappened(kind, "A", cardOf({"x", "y", "z"}), cardOf({"NAME(S)"}));
        EXPECT_EQ(d->view(), shown) << kind;
        EXPECT_EQ(undoDepth(d), depth) << kind;
        EXPECT_EQ(cardCount(sheet(d, 0)), cards) << kind;
        EXPECT_EQ(manuscript(d)->noteList->uBound(), -1) << kind;
        EXPECT_FALSE(d->changed()) << kind;
        d->close();
    }
}
