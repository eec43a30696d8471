// The picture library editor: its window and list, showing a picture,
// adding, renaming, replacing and deleting one, the trims, the current
// canvas, the colour readout and the controls' edges.
#include "bmpEditorFixture.h"

#include "foundation/mathAndGraphics.h"

namespace bmpEditorTest {
namespace {

const plat::Color kImageBack(0, 68, 68), kMaskBack(68, 68, 0), kFrame(0, 34, 187);

using Editor = EditorFixture;

TEST_F(Editor, TheWindowListsTheLibrarysPicturesNewestFirst) {
    openOver(standardLibrary());
    EXPECT_EQ(BmpEditor::instance(), editor);  // one window
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->title(), "App Library - Bitmaps");
    EXPECT_EQ(editor->width(), 521);
    EXPECT_EQ(editor->height(), 632);
    EXPECT_EQ(editor->minimumWidth(), 500);
    EXPECT_EQ(editor->minimumHeight(), 522);
    EXPECT_EQ(editor->maximumWidth(), 1000);
    EXPECT_EQ(editor->maximumHeight(), 32000);
    EXPECT_EQ(editor->frame(), plat::Window::Frame::DocumentNoMaximise);

    // The text under "BMP" is counted (running number 1) but not listed;
    // the other object's picture is not among them.
    EXPECT_EQ(rows(), (std::vector<Cells>{{"0", "4", "fond masked"}, {"2", "1", "ico one"}}));
    EXPECT_EQ(editor->listOfBitmap->count(), 3);
    EXPECT_EQ(editor->viewShown(), -1);
    EXPECT_EQ(editor->noLine->text(), "-1");
    EXPECT_EQ(editor->BMPList->ListIndex(), -1);
    const auto& list = *editor->BMPList;
    EXPECT_EQ((Cells{list.heading(0), list.heading(1), list.heading(2)}), (Cells{" ", "Record", "Name"}));
    EXPECT_EQ(list.columnWidth(0), 20);
    EXPECT_EQ(list.columnWidth(1), 50);
    EXPECT_EQ(list.columnAlignment(0), plat::ColumnList::Align::Right);
    EXPECT_EQ(list.columnAlignment(1), plat::ColumnList::Align::Center);
    EXPECT_EQ(list.columnAlignment(2), plat::ColumnList::Align::Left);
    EXPECT_TRUE(list.columnEditable(2));
    EXPECT_FALSE(list.columnEditable(0) || list.columnEditable(1));

    // Nothing shown: the picture canvases show their background only.
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 6, 6), kImageBack);
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 6, 6), kMaskBack);
    EXPECT_EQ(canvasPixel(*editor->CVcomplet, 1, 1), editor->CVcomplet->windowBackground());
    EXPECT_EQ(editor->showcolor->text(), "120°, 100%, 100%");
    EXPECT_EQ(editor->noLine->textColor(), plat::Color::fromInt(0x717171));
    EXPECT_TRUE(editor->CVPicImage->takesFocus() && editor->CVpicMask->takesFocus());
    EXPECT_FALSE(editor->CVcomplet->takesFocus());
    EXPECT_TRUE(editor->CVPicImage->acceptsDrops() && editor->CVpicMask->acceptsDrops());
    struct Button {
        plat::PushButton* button;
        const char* caption;
    };
    for (const Button& b : {Button{editor->SaveLibraryButton.get(), "Save Library"}, {editor->TrimBMPbutton.get(), "Trim"},
                            {editor->NewBMPButton.get(), "New"}, {editor->SaveBMPButton.get(), "Save"},
                            {editor->trimAllSave.get(), "Trim both + save"}, {editor->deleteBMP.get(), "DELETE"},
                            {editor->saveInPNG.get(), "Save All in PNG"}})
        EXPECT_EQ(b.button->caption(), b.caption);

    // Closed, it goes; the next call makes another.
    editor->show();
    editor->close();
    plat::testing::runEventLoopFor(10);
    EXPECT_EQ(BmpEditor::ifOpen(), nullptr);
    EXPECT_NE(BmpEditor::instance(), nullptr);
}

TEST_F(Editor, AnEmptyLibraryStillNamesItsFirstPicture) {
    openOver(ddDepot::make());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(editor->viewShown(), 0);  // not touched
    EXPECT_EQ(editor->noLine->text(), "<no>");
    EXPECT_TRUE(editor->BMPList->columnEditable(2));
    editor->SaveBMPButton->push();
    editor->deleteBMP->push();
    EXPECT_EQ(trace.lines, (Cells{"NO LINE SELECTED", "NO LINE SELECTED"}));

    editor->picImage = pattern(4, 3);
    editor->NewBMPButton->push();
    ASSERT_TRUE(editor->BMPList->isEditing());
    editor->BMPList->typeInEditedCell("ico first");
    editor->BMPList->leaveEditedCell();
    const int32_t r = library()->lastIndex();
    EXPECT_EQ(rows(), (std::vector<Cells>{{"0", std::to_string(r), "ico first"}}));
    EXPECT_EQ(nameOf(r), "ico first");
}

TEST_F(Editor, ChoosingARowShowsItsPictureThreeTimes) {
    openOver(standardLibrary());
    plat::PictureRef library = kiv::getAppBmpPicture("fond masked");
    ASSERT_TRUE(library && library->hasMask());
    editor->BMPList->chooseRow(0);
    EXPECT_EQ(editor->viewShown(), 0);
    EXPECT_EQ(editor->noLine->text(), "0");
    EXPECT_EQ(editor->picTotal, library);  // the library's own picture
    ASSERT_TRUE(editor->picImage && editor->picMask);
    EXPECT_FALSE(editor->picImage->hasMask());
    // The image keeps its colour where the mask hides it; the mask is grey,
    // black where the picture shows.
    EXPECT_EQ(pixel(editor->picImage, 5, 4), plat::Color(255, 0, 0));
    EXPECT_EQ(pixel(editor->picMask, 1, 1), plat::Color(0, 0, 0));
    EXPECT_EQ(pixel(editor->picMask, 4, 1), plat::Color(255, 255, 255));
    EXPECT_EQ(pixel(editor->picMask, 0, 0), plat::Color(128, 128, 128));
    EXPECT_TRUE(library->hasMask());  // the library's picture is left as it was
    // The canvases: the pictures at (5, 5), the composite at (0, 0) through its mask.
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 10, 9), plat::Color(255, 0, 0));
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 4, 4), kImageBack);
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 9, 6), plat::Color(255, 255, 255));
    EXPECT_EQ(canvasPixel(*editor->CVcomplet, 1, 1), plat::Color(255, 0, 0));
    EXPECT_EQ(canvasPixel(*editor->CVcomplet, 4, 1), editor->CVcomplet->windowBackground());

    // A picture without a mask: no mask shown.
    editor->BMPList->chooseRow(1);
    EXPECT_TRUE(samePixels(editor->picImage, kiv::getAppBmpPicture("ico one")));
    EXPECT_EQ(editor->picMask, nullptr);
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 6, 6), kMaskBack);

    // The row already shown is not loaded again.
    editor->showBMP(0);
    editor->picImage = nullptr;
    editor->BMPList->chooseRow(0);
    EXPECT_EQ(editor->picImage, nullptr);
    // No row chosen: nothing shown.
    trace.lines.clear();
    editor->BMPList->chooseRow(-1);
    EXPECT_EQ(trace.lines, (Cells{"NO LINE SELECTED"}));
    EXPECT_EQ(editor->picTotal, nullptr);
    EXPECT_EQ(editor->picMask, nullptr);
    EXPECT_EQ(editor->noLine->text(), "-1");
    editor->showBMP(7);
    EXPECT_EQ(editor->viewShown(), 7);  // recorded all the same
}

TEST_F(Editor, NewPicturesGoAtTheBottomAndAreNamedInPlace) {
    openOver(standardLibrary());
    editor->BMPList->chooseRow(0);  // the masked picture
    const int32_t first = library()->lastIndex() + 1;
    editor->NewBMPButton->push();
    // Running number: the entries less one (the text counts).
    EXPECT_EQ(rows().back(), (Cells{"3", std::to_string(first), ""}));
    EXPECT_EQ(editor->viewShown(), 2);
    EXPECT_EQ(editor->BMPList->editedRow(), 2);
    EXPECT_EQ(editor->BMPList->editedColumn(), 2);
    EXPECT_EQ(nameOf(first), "");
    pBitmapRef added = valueOf(first);
    ASSERT_TRUE(added && added->pic);
    EXPECT_EQ(editor->picTotal, added->pic);
    EXPECT_TRUE(added->pic->hasMask());
    EXPECT_EQ(pixel(added->pic->Mask(), 4, 1), plat::Color(255, 255, 255));
    editor->BMPList->typeInEditedCell("fond copy");
    editor->BMPList->leaveEditedCell();
    EXPECT_EQ(nameOf(first), "fond copy");
    // Found by the application only after the next load.
    EXPECT_EQ(kiv::getAppBmp("fond copy"), nullptr);

    // Two more, left unnamed: both carry the one empty name. Without a
    // picture shown the value holds none; without a mask it has none.
    editor->BMPList->chooseRow(1);
    editor->NewBMPButton->push();
    editor->BMPList->leaveEditedCell();
    editor->BMPList->chooseRow(-1);
    editor->NewBMPButton->push();
    editor->BMPList->leaveEditedCell();
    const int32_t second = first + 1, third = first + 2;
    EXPECT_EQ(library()->getP(second), library()->getP(third));
    EXPECT_EQ(nameOf(third), "");
    ASSERT_TRUE(valueOf(second)->pic);
    EXPECT_FALSE(valueOf(second)->pic->hasMask());
    EXPECT_EQ(valueOf(third)->pic, nullptr);
    EXPECT_EQ(rows().back(), (Cells{"5", std::to_string(third), ""}));
}

TEST_F(Editor, RenamingTakesTheNameCellsText) {
    struct Case {
        const char* name;
        int column;         // the column whose cell lost the focus
        std::string typed;  // into the row of "ico one"
        std::string expected;
        bool sharesWithMasked;
    };
    const Case cases[] = {
        {"a new name", 2, "ico arrowleft", "ico arrowleft", false},
        {"only its case changed", 2, "ICO One", "ico one", false},
        {"another picture's name", 2, "fond masked", "fond masked", true},
        {"another column", 1, "ico zz", "ico one", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BmpEditor::resetForTesting();
        openOver(standardLibrary());
        const size_t names = library()->nameCount();
        editor->BMPList->setCell(1, 2, c.typed);
        editor->BMPList->onCellLostFocus(1, c.column);
        EXPECT_EQ(nameOf(1), c.expected);
        EXPECT_EQ(library()->getP(1) == library()->getP(4), c.sharesWithMasked);
        if (c.expected == "ico one") {
            EXPECT_EQ(library()->nameCount(), names);  // nothing made
        }
    }
    // The application's lookups see the new name at once.
    BmpEditor::resetForTesting();
    openOver(standardLibrary());
    pBitmapRef one = kiv::getAppBmp("ico one");
    ASSERT_TRUE(editor->BMPList->editCell(1, 2));
    editor->BMPList->typeInEditedCell("ico renamed");
    editor->BMPList->leaveEditedCell();
    EXPECT_EQ(kiv::getAppBmp("ico renamed"), one);
    EXPECT_EQ(kiv::getAppBmp("ico one"), nullptr);
    EXPECT_EQ(editor->viewShown(), 1);
    // A record the store refuses keeps its name; the row keeps what was typed.
    trace.lines.clear();
    editor->BMPList->setCell(0, 1, "999");
    editor->BMPList->setCell(0, 2, "lost");
    editor->BMPList->onCellLostFocus(0, 2);
    EXPECT_EQ(trace.lines, (Cells{"ChangeNameBMP failed!?"}));
    EXPECT_EQ(nameOf(4), "fond masked");
    EXPECT_EQ(editor->BMPList->Cell(0, 2), "lost");
    EXPECT_EQ(editor->viewShown(), 0);
}

TEST_F(Editor, SaveReplacesTheShownPicture) {
    openOver(standardLibrary());
    editor->BMPList->chooseRow(1);
    editor->picImage = solid(3, 2, plat::Color(0, 200, 0));
    editor->SaveBMPButton->push();
    pBitmapRef replaced = valueOf(1);
    ASSERT_TRUE(replaced && replaced->pic);
    EXPECT_TRUE(samePixels(replaced->pic, editor->picImage));
    EXPECT_NE(replaced->pic, editor->picImage);  // a copy
    EXPECT_EQ(editor->picTotal, replaced->pic);
    EXPECT_EQ(canvasPixel(*editor->CVcomplet, 0, 0), plat::Color(0, 200, 0));
    EXPECT_EQ(kiv::getAppBmp("ico one"), replaced);  // seen at once
    EXPECT_EQ(rows().size(), 2u);

    // A record the store will not change: traced, and the composite stays.
    trace.lines.clear();
    editor->BMPList->setCell(1, 1, "999");
    const plat::PictureRef shown = editor->picTotal;
    editor->SaveBMPButton->push();
    EXPECT_EQ(trace.lines, (Cells{"changeBMP failed!?"}));
    EXPECT_EQ(editor->picTotal, shown);
    EXPECT_EQ(valueOf(1), replaced);
}

TEST_F(Editor, DeleteRemovesTheShownPictureAtOnce) {
    openOver(standardLibrary());
    editor->BMPList->chooseRow(0);
    trace.lines.clear();
    editor->deleteBMP->push();
    EXPECT_TRUE(trace.has("Deleting object no:4"));
    EXPECT_TRUE(trace.has("Deleting list row:0"));
    EXPECT_TRUE(library()->isDeleted(4));
    EXPECT_EQ(rows(), (std::vector<Cells>{{"2", "1", "ico one"}}));  // not renumbered
    EXPECT_EQ(editor->viewShown(), -1);
    EXPECT_EQ(editor->noLine->text(), "-1");
    EXPECT_EQ(editor->picImage, nullptr);
    EXPECT_EQ(editor->picTotal, nullptr);
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 6, 6), kImageBack);
    EXPECT_EQ(kiv::getAppBmp("fond masked"), nullptr);
    EXPECT_EQ(editor->listOfBitmap->count(), 3);  // the entry stays

    trace.lines.clear();
    editor->deleteBMP->push();  // nothing shown
    EXPECT_EQ(trace.lines, (Cells{"NO LINE SELECTED"}));
    // A delete the store refuses: the row stays, both traces all the same.
    editor->showBMP(0);
    editor->BMPList->setCell(0, 1, "999");
    trace.lines.clear();
    editor->deleteBMP->push();
    EXPECT_EQ(trace.lines, (Cells{"Deleting object no:999", "Deleting list row:0"}));
    EXPECT_EQ(rows().size(), 1u);
}

TEST_F(Editor, TrimCutsAOnePixelBorder) {
    struct Case {
        int w, h;
        bool some;
    };
    const Case cases[] = {{10, 8, true}, {3, 3, true}, {2, 5, false}, {5, 2, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        plat::PictureRef source = pattern(c.w, c.h);
        plat::PictureRef trimmed = BmpEditor::trimPicture(source);
        ASSERT_EQ(bool(trimmed), c.some);
        EXPECT_EQ(source->Width(), c.w);  // the source is left alone
        if (!trimmed) continue;
        EXPECT_EQ(trimmed->Width(), c.w - 2);
        EXPECT_EQ(trimmed->Height(), c.h - 2);
        EXPECT_EQ(trimmed->Depth(), 32);
        EXPECT_EQ(pixel(trimmed, 0, 0), pixel(source, 1, 1));
        EXPECT_EQ(pixel(trimmed, c.w - 3, c.h - 3), pixel(source, c.w - 2, c.h - 2));
    }
    EXPECT_EQ(BmpEditor::trimPicture(nullptr), nullptr);
}

TEST_F(Editor, TheTrimButtonsWorkOnTheCurrentCanvas) {
    openOver(standardLibrary());
    editor->BMPList->chooseRow(0);  // 6 x 5, with a mask
    // Before any canvas was made current: the image, and its canvas shows it.
    editor->TrimBMPbutton->push();
    EXPECT_EQ(editor->picImage->Width(), 4);
    EXPECT_EQ(editor->picMask->Width(), 6);
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 9, 6), kImageBack);
    editor->CVpicMask->click(3, 3);
    editor->TrimBMPbutton->push();
    EXPECT_EQ(editor->picMask->Width(), 4);
    EXPECT_EQ(editor->picImage->Width(), 4);
    editor->CVPicImage->click(3, 3);
    editor->TrimBMPbutton->push();
    EXPECT_EQ(editor->picImage->Width(), 2);
    EXPECT_EQ(editor->picMask->Width(), 4);
    // Not in the library until saved.
    EXPECT_EQ(valueOf(4)->pic->Width(), 6);

    // "Trim both + save" on a picture without a mask trims the image only,
    // and stores it.
    editor->BMPList->chooseRow(1);  // 10 x 8
    editor->trimAllSave->push();
    EXPECT_EQ(editor->picImage->Width(), 8);
    EXPECT_EQ(editor->picMask, nullptr);
    ASSERT_TRUE(valueOf(1)->pic);
    EXPECT_EQ(valueOf(1)->pic->Width(), 8);
    EXPECT_FALSE(valueOf(1)->pic->hasMask());
    EXPECT_EQ(pixel(valueOf(1)->pic, 0, 0), plat::Color(20, 20, 100));
}

TEST_F(Editor, OnlyTheCurrentCanvasIsFramedAndAClickLeavesTheFocusToTheWindow) {
    openOver(standardLibrary());
    EXPECT_EQ(editor->whichCanvas, nullptr);
    editor->CVpicMask->click(3, 3);
    EXPECT_EQ(editor->whichCanvas, editor->CVpicMask.get());
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 0, 0), kFrame);
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 1, 60), kFrame);
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 2, 60), kMaskBack);  // two pixels wide
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 123, 123), kFrame);
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 0, 0), kImageBack);
    editor->CVPicImage->click(3, 3);
    EXPECT_EQ(editor->whichCanvas, editor->CVPicImage.get());
    EXPECT_EQ(canvasPixel(*editor->CVPicImage, 0, 0), kFrame);
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 0, 0), kMaskBack);

    if (!activeWindow()) GTEST_SKIP() << "this display gives no window activation";
    // Tab (the focus) makes a canvas current too; a click then leaves the
    // focus with the window itself.
    editor->CVpicMask->takeFocus();
    plat::testing::runEventLoopFor(10);
    EXPECT_EQ(editor->whichCanvas, editor->CVpicMask.get());
    EXPECT_EQ(canvasPixel(*editor->CVpicMask, 0, 0), kFrame);
    editor->CVPicImage->click(3, 3);
    plat::testing::runEventLoopFor(10);
    EXPECT_EQ(editor->whichCanvas, editor->CVPicImage.get());
    EXPECT_FALSE(editor->CVPicImage->hasFocus());
    EXPECT_FALSE(editor->CVpicMask->hasFocus());
}

TEST_F(Editor, TheReadoutGivesTheColourUnderTheMouse) {
    openOver(standardLibrary());
    struct Case {
        plat::Color colour;
        const char* text;
    };
    const Case cases[] = {
        {plat::Color(255, 255, 255), "0°, 0%, 100%"},
        {plat::Color(0, 0, 0), "0°, 0%, 0%"},
        {plat::Color(255, 0, 0), "0°, 100%, 100%"},
        {plat::Color(128, 128, 128), "0°, 0%, 50%"},
        {plat::Color(0, 68, 68), "180°, 100%, 27%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BmpEditor::hsbText(c.colour), c.text);
        // Over the image canvas, where the picture lies.
        editor->picImage = solid(8, 8, c.colour);
        editor->CVPicImage->redraw();
        editor->CVPicImage->moveMouse(7, 7);
        EXPECT_EQ(editor->showcolor->text(), c.text);
    }
    // Over the other two canvases as well: their backgrounds.
    editor->CVpicMask->moveMouse(60, 60);
    EXPECT_EQ(editor->showcolor->text(), BmpEditor::hsbText(kMaskBack));
    editor->picTotal = solid(4, 4, plat::Color(255, 0, 0));
    editor->CVcomplet->redraw();
    editor->CVcomplet->moveMouse(1, 1);
    EXPECT_EQ(editor->showcolor->text(), "0°, 100%, 100%");
    // A press in the readout selects from its second character to the end.
    editor->showcolor->press(4, 4);
    EXPECT_EQ(editor->showcolor->selectionStart(), 1);
    EXPECT_EQ(editor->showcolor->selectionLength(), 13);
    EXPECT_EQ(editor->showcolor->text(), "0°, 100%, 100%");
}

TEST_F(Editor, AtTheSmallestSizeTheControlsKeepToTheirEdges) {
    openOver(standardLibrary());
    editor->show();
    editor->resize(400, 400);  // below the least size: held at 500 x 522
    plat::testing::runEventLoopFor(50);
    ASSERT_EQ(editor->width(), 500);
    ASSERT_EQ(editor->height(), 522);
    const int dx = -21, dy = -110;
    struct Edge {
        const char* name;
        plat::Control* control;
        int left, top, width, height;
    };
    const Edge edges[] = {
        {"list", editor->BMPList.get(), 14, 185, 483 + dx, 406 + dy},
        {"composite", editor->CVcomplet.get(), 14, 48, 211 + dx, 92},
        {"image", editor->CVPicImage.get(), 237 + dx, 16, 124, 124},
        {"mask", editor->CVpicMask.get(), 373 + dx, 16, 124, 124},
        {"row number", editor->noLine.get(), 14, 15, 69, 21},
        {"readout", editor->showcolor.get(), 107 + dx, 5, 118, 17},
        {"Save Library", editor->SaveLibraryButton.get(), 393 + dx, 599 + dy, 104, 20},
        {"Trim", editor->TrimBMPbutton.get(), 237 + dx, 153, 45, 20},
        {"New", editor->NewBMPButton.get(), 14, 153, 66, 20},
        {"Save", editor->SaveBMPButton.get(), 409 + dx, 153, 88, 20},
        {"Trim both", editor->trimAllSave.get(), 294 + dx, 153, 108, 20},
        {"DELETE", editor->deleteBMP.get(), 17, 599 + dy, 66, 20},
        {"Save All in PNG", editor->saveInPNG.get(), 112, 599 + dy, 130, 20},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.control->left(), e.left);
        EXPECT_EQ(e.control->top(), e.top);
        EXPECT_EQ(e.control->width(), e.width);
        EXPECT_EQ(e.control->height(), e.height);
    }
    // The readout stays right of the row number and inside the window.
    EXPECT_GT(editor->showcolor->left(), editor->noLine->left() + editor->noLine->width());
    EXPECT_LE(editor->showcolor->left() + editor->showcolor->width(), editor->width());
}

TEST_F(Editor, TheControlsTextsHaveTheirSizesInPixels) {
    openOver(standardLibrary());
    struct Size {
        const char* name;
        plat::Control* control;
        int pixels;
    };
    const Size sizes[] = {
        {"list", editor->BMPList.get(), 10},
        {"row number", editor->noLine.get(), 10},
        {"readout", editor->showcolor.get(), 10},
        {"Save Library", editor->SaveLibraryButton.get(), 12},
        {"Trim", editor->TrimBMPbutton.get(), 12},
        {"New", editor->NewBMPButton.get(), 12},
        {"Save", editor->SaveBMPButton.get(), 12},
        {"DELETE", editor->deleteBMP.get(), 12},
        {"Save All in PNG", editor->saveInPNG.get(), 12},
        {"Trim both", editor->trimAllSave.get(), 10},
    };
    for (const Size& s : sizes) EXPECT_EQ(s.control->fontPixels(), s.pixels) << s.name;
}

}  // namespace
}  // namespace bmpEditorTest
