// A styled paragraph laid out and drawn with real fonts into a picture.
// Set JUX_TEXT_PNG to a file path to keep the picture for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "LayoutTestSupport.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"

using namespace texttest;

namespace {

textStyleRef face(const std::string& font, int size, bool bold, bool italic, bool underline, plat::Color c) {
    textStyleRef s = charStyle(font, size, bold);
    s->tItalic = italic;
    s->tUnderline = underline;
    s->tColor = c;
    return s;
}

// Real measuring: the shared surface bound to a small picture.
class RealMeasuring {
public:
    RealMeasuring() : previous_(textUtils::PRIVbGraphics) {
        bGraphicsRef m = bGraphics::make();
        m->use(plat::Picture::NewPicture(1, 1, 8), nullptr);
        textUtils::PRIVbGraphics = m;
    }
    ~RealMeasuring() { textUtils::PRIVbGraphics = previous_; }

private:
    bGraphicsRef previous_;
};

textPresenterRef styledStory() {
    const plat::Color ink(20, 20, 20), red(200, 30, 30), blue(30, 60, 200);
    paragStyleRef title = parStyle("chapitre");
    title->align = 2;
    title->dyAfter = 6;
    paragStyleRef body = parStyle("texte");
    body->dxFirst = 24;
    body->dyLine = 2;
    body->dyAfter = 8;
    return layText(
        {
            {{{"The Lighthouse", face("Georgia", 26, true, false, false, blue)}}, title},
            {{{"Once upon a time, a keeper named ", face("Verdana", 15, false, false, false, ink)},
              {"Mara", face("Verdana", 15, true, false, false, red)},
              {" climbed the ", face("Verdana", 15, false, false, false, ink)},
              {"hundred and twelve steps", face("Verdana", 15, false, true, false, ink)},
              {" of her tower every evening, to light the lamp that kept the ", face("Verdana", 15, false, false, false, ink)},
              {"fishing boats", face("Verdana", 15, false, false, true, blue)},
              {" away from the rocks.", face("Verdana", 15, false, false, false, ink)}},
             body},
        },
        380);
}

}  // namespace

TEST(LayoutPicture, StyledParagraphDrawnWithRealFonts) {
    RealMeasuring rm;
    textPresenterRef t = styledStory();
    ASSERT_GE(layoutOf(t, 1)->lineCount(), 3);
    EXPECT_EQ(t->biggestWidth, layoutOf(t, 1)->widthUnwrap);
    for (double w : layoutOf(t, 1)->lnW) EXPECT_LE(w, 380);

    plat::PictureRef pic = plat::Picture::NewPicture(420, 260, 32);
    ASSERT_TRUE(pic);
    bGraphicsRef g = bGraphics::make();
    g->use(pic, nullptr);
    // A selection over "Mara" under the text, and a caret after "time,".
    textLocatorRef a = textLocator::make(), b = textLocator::make(), caret = textLocator::make();
    const int32_t mara = 15 + 34;  // title and its CR, then the first run
    t->char2Loc(mara, a);
    t->char2Loc(mara + 4, b);
    t->char2Loc(15 + 18, caret);
    EXPECT_GT(b->x, a->x);
    EXPECT_EQ(a->y, b->y);
    t->drawSelection(g, 20, 20, plat::Color(255, 230, 120), a, b);
    t->draw(g, 20, 20, 0);
    t->drawCaret(g, 20, 20, true, plat::Color(0, 0, 0), caret);

    // Ink inside the text's box, none below it.
    int inked = 0, below = 0;
    plat::GraphicsRef pg = pic->Graphics();
    for (int y = 0; y < 260; y += 2)
        for (int x = 0; x < 420; x += 2) {
            plat::Color c = pg->Pixel(x, y);
            if (c.r < 200 || c.g < 200 || c.b < 200) {
                if (y < 20 + t->height) ++inked;
                else ++below;
            }
        }
    EXPECT_GT(inked, 300);
    EXPECT_EQ(below, 0);
    // The title is centred: its line starts right of the left edge.
    textLocatorRef title = textLocator::make();
    t->char2Loc(1, title);
    EXPECT_GT(title->x, 60);

    if (const char* path = std::getenv("JUX_TEXT_PNG")) {
        std::vector<uint8_t> bytes = pic->encodePNG();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
    }
}

TEST(LayoutPicture, RealFontCaretsRoundTrip) {
    RealMeasuring rm;
    textPresenterRef t = styledStory();
    const int32_t end = t->length() + 1;
    for (int32_t ch = 1; ch <= end; ++ch) {
        textLocatorRef l = textLocator::make(), back = textLocator::make();
        t->char2Loc(ch, l);
        t->loc2char(l->x, l->y + l->h / 2, back);
        // A position after a wrapped line's last character is drawn at the
        // start of the next line; every other position comes back.
        if (back->ch != ch) {
            textLocatorRef prev = textLocator::make();
            t->char2Loc(ch - 1, prev);
            EXPECT_NE(prev->wrapLine, l->wrapLine) << ch << " x " << l->x << " back " << back->ch << " bx " << back->x;
        }
    }
}

// Words measured once and added up break every line as measuring each piece whole does.
TEST(LayoutPicture, WordWidthsBreakLikeWholeMeasures) {
    RealMeasuring rm;
    const std::string hyphens =
        "A well-known, twenty-two-year-old sea-captain -- the so-called \"keeper\" -- re-lit the "
        "lamp; AVA WAY Tyrannosaurus LT Yo. pneumonoultramicroscopicsilicovolcanoconiosis end. "
        "Il cria : « Viens ici ! » Elle dit : « Non ! » Pourquoi ? » Puis ; rien.";
    std::string longParagraph;
    for (int i = 0; i < 60; ++i) longParagraph += (i % 7 ? "evening " : "To-morrow, ") + std::to_string(i) + " ";
    auto layouts = [&](bool reference) {
        paragCalculator::referenceMeasuring = reference;
        std::vector<std::vector<double>> out;
        for (double width : {60.0, 151.0, 233.5, 380.0}) {
            for (double zoom : {1.0, 1.5}) {
                textPresenterRef t = styledStory();
                t->paste(t->length() + 1, 0, "\r" + hyphens + "\r" + longParagraph + "\r\fNew page-break", nullptr);
                bGContextRef c = bGContext::make();
                c->z = zoom;
                t->setCtx(c);
                t->setWidth(width);
                for (const paragObjRef& p : t->chops) {
                    paragPresenterRef pp = textPresenter::presenterOf(*p);
                    EXPECT_EQ(textPresenter::lengthOf(*p, *pp), p->length());
                    std::vector<double> v(pp->lnW);
                    for (int32_t k : pp->segAT) v.push_back(k);
                    for (int32_t k : pp->segLON) v.push_back(k);
                    for (int32_t k : pp->lnWRAP) v.push_back(k);
                    out.push_back(v);
                }
            }
        }
        paragCalculator::referenceMeasuring = false;
        return out;
    };
    const auto fast = layouts(false), ref = layouts(true);
    ASSERT_EQ(fast.size(), ref.size());
    for (size_t i = 0; i < fast.size(); ++i) {
        if (fast[i] == ref[i]) continue;
        std::string a, b;
        for (double v : fast[i]) a += plat::Str(v) + " ";
        for (double v : ref[i]) b += plat::Str(v) + " ";
        ADD_FAILURE() << "layout " << i << "\nfast " << a << "\nref  " << b;
    }
}

// One text laid out again after a zoom, then after one of its run styles was
// changed in place: the widths the text measured before are never taken for
// the new measures, and every line breaks as measuring each piece whole does.
TEST(LayoutPicture, ATextLaidOutAgainAfterAZoomOrAStyleChangeBreaksLikeWholeMeasures) {
    RealMeasuring rm;
    auto layouts = [&](bool reference) {
        paragCalculator::referenceMeasuring = reference;
        std::vector<std::vector<double>> out;
        auto keep = [&out](const textPresenterRef& t) {
            for (const paragObjRef& p : t->chops) {
                paragPresenterRef pp = textPresenter::presenterOf(*p);
                std::vector<double> v(pp->lnW);
                for (int32_t k : pp->lnWRAP) v.push_back(k);
                out.push_back(v);
            }
        };
        textPresenterRef t = styledStory();
        t->setCtx(bGContext::make());
        t->setWidth(233.5);
        keep(t);
        bGContextRef zoomed = bGContext::make();
        zoomed->z = 1.5;
        t->setCtx(zoomed);
        keep(t);
        const textStyleRef& style = t->chops[1]->tString[0]->tStyle;
        style->tSize = 21;
        style->tBold = true;
        t->recalcWrapOrWidth();
        keep(t);
        paragCalculator::referenceMeasuring = false;
        return out;
    };
    const auto fast = layouts(false), ref = layouts(true);
    ASSERT_EQ(fast.size(), ref.size());
    for (size_t i = 0; i < fast.size(); ++i) EXPECT_EQ(fast[i], ref[i]) << "layout " << i;
    // The style change moved the breaks: the three layouts are not all alike.
    const size_t n = fast.size() / 3;
    EXPECT_NE(std::vector<std::vector<double>>(fast.begin() + long(n), fast.begin() + long(2 * n)),
              std::vector<std::vector<double>>(fast.begin() + long(2 * n), fast.end()));
}
