// The system clipboard: text in UTF-16 on the system's side, pictures, private
// data under our MIME type, and nothing published before the handle closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>

#include "platform/gui/Clipboard.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

namespace {

// Checks plat::Clipboard against what Qt itself reads from or puts on the system clipboard. The
// tests share that one clipboard, so those that depend on its content first replace it through
// this helper, which leaves plain text and nothing else. One handle then publishes several formats
// and a second one reads them back, while a handle that set nothing must leave foreign content as
// it was.
void systemHoldsOnlyText(const QString& text) {
    auto* m = new QMimeData;
    m->setText(text);
    // The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(m);
}

TEST(Clipboard, TextPictureAndPrivateDataArePublishedTogetherAtClose) {
    systemHoldsOnlyText("before");
    plat::PictureRef pic = plat::Picture::NewPicture(6, 4, 32);
    pic->Graphics()->setForeColor(plat::RGB(200, 10, 30));
    pic->Graphics()->FillRect(0, 0, 6, 4);
    {
        plat::Clipboard c;
        c.setText("Été\nçà");
        c.setPicture(pic);
        EXPECT_TRUE(c.AddRawData("OK", "bClp"));
        // Nothing changes before the handle closes.
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "before");
        c.Close();
    }
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), QString::fromUtf8("Été\nçà"));
    // Six units for É, t, é, the newline, ç and à; the same text takes 10 bytes in UTF-8.
    EXPECT_EQ(m->text().size(), 6);  // UTF-16 units, not UTF-8 bytes
    EXPECT_TRUE(m->hasFormat(QString::fromStdString(plat::Clipboard::mimeTypeOf("bClp"))));

    plat::Clipboard r;
    EXPECT_TRUE(r.TextAvailable());
    EXPECT_EQ(r.Text(), "Été\nçà");
    EXPECT_TRUE(r.RawDataAvailable("bClp"));
    EXPECT_EQ(r.RawData("bClp"), "OK");
    EXPECT_FALSE(r.RawDataAvailable("othr"));
    ASSERT_TRUE(r.PictureAvailable());
    plat::PictureRef back = r.Picture().picture;
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), 6);
    EXPECT_EQ(back->Height(), 4);
    const QImage& img = *static_cast<const QImage*>(back->nativeImage());
    // The mask drops alpha; 200, 10, 30 is C8, 0A, 1E in hex.
    EXPECT_EQ(img.pixel(2, 2) & 0xFFFFFF, 0xC80A1Eu);
}

TEST(Clipboard, ForeignContentIsReadAndAHandleThatSetNothingLeavesIt) {
    systemHoldsOnlyText("from another\napplication");
    {
        plat::Clipboard c;  // closed by its destructor, nothing set
        EXPECT_TRUE(c.TextAvailable());
        EXPECT_FALSE(c.PictureAvailable());
        EXPECT_EQ(c.Picture().picture, nullptr);
        EXPECT_FALSE(c.RawDataAvailable("bClp"));
        EXPECT_EQ(c.RawData("bClp"), "");
    }
    // Publishing an empty set at close would have wiped this text.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("from another\napplication"));

    QImage img(3, 2, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 255, 255));
    // Replaces the text as well, so the new handle finds a picture and no text.
    QGuiApplication::clipboard()->setImage(img);
    plat::Clipboard c;
    EXPECT_FALSE(c.TextAvailable());
    EXPECT_EQ(c.Text(), "");
    ASSERT_TRUE(c.PictureAvailable());
    EXPECT_EQ(c.Picture().picture->Width(), 3);
}

TEST(Clipboard, PrivateTypesAreFourCharacters) {
    plat::Clipboard c;
    // Three characters, then five, are refused when adding; an empty type is refused when asking.
    EXPECT_FALSE(c.AddRawData("x", "bCl"));
    EXPECT_FALSE(c.AddRawData("x", "bClpX"));
    EXPECT_FALSE(c.RawDataAvailable(""));
}

}  // namespace
