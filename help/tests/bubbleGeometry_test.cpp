// Where the bubble draws: its height from the page, the three slices of its
// background, the label, the text and the buttons, the hit areas, and what
// keeps it whole on short or tall pages and without its button picture.
#include "BubbleTestSupport.h"
#include "platform/gfx/Graphics.h"
#include "store/textHook.h"

using namespace helptest;

namespace {

// Records the pictures and strings drawn on it.
class BubbleSurface : public bGraphics {
public:
    struct Picture {
        double x, y, w, h;
        int32_t sx, sy, sw, sh;
    };
    std::vector<Picture> pictures;
    std::vector<std::pair<std::string, std::pair<double, double>>> strings;
    explicit BubbleSurface(int32_t w = 1600, int32_t h = 1000) { use(plat::Picture::NewPicture(w, h, 32), nullptr); }
    void drawPicture(const plat::PictureRef& p, double x, double y, double w, double h, int32_t sx, int32_t sy,
                     int32_t sw, int32_t sh) override {
        pictures.push_back({x, y, w, h, sx, sy, sw, sh});
        bGraphics::drawPicture(p, x, y, w, h, sx, sy, sw, sh);
    }
    void drawPicture(const plat::PictureRef& p, double x, double y) override {
        pictures.push_back({x, y, double(p->Width()), double(p->Height()), 0, 0, p->Width(), p->Height()});
        bGraphics::drawPicture(p, x, y);
    }
    using bGraphics::textSettings;
    bool underlined = false;  // as the drawing left the surface
    void setUnderline(bool v) override {
        underlined = v;
        bGraphics::setUnderline(v);
    }
    void textSettings(const std::string& font, double size, bool bold, bool italic, bool underline) override {
        underlined = underline;
        bGraphics::textSettings(font, size, bold, italic, underline);
    }
    void textSettings(double size, bool bold, bool italic, bool underline) override {
        underlined = underline;
        bGraphics::textSettings(size, bold, italic, underline);
    }
    void drawString(const std::string& text, double x, double y, double wrap) override {
        strings.push_back({text, {x, y}});
        bGraphics::drawString(text, x, y, wrap);
    }
};

}  // namespace

class BubbleGeometry : public BubbleFixture {
protected:
    // The bubble of a story drawn on the recording surface with the
    // character's rest picture at (x0, y0) in canvas pixels.
    void drawAt(const bulleBoyRef& b, int32_t x0, int32_t y0, BubbleSurface& view, const bGraphicsRef& hit) {
        auto who = b->speaker.lock();
        b->keepTrack(bGContext::make());
        who->icon[0]->privX = 0;
        who->icon[0]->privY = 0;
        auto ctx = bGContext::make();
        ctx->sx = x0;
        ctx->sy = y0;
        b->keepTrack(ctx);
        b->draw(uiEvent::make(nullptr), std::shared_ptr<bGraphics>(&view, [](bGraphics*) {}), hit);
    }
};

TEST_F(BubbleGeometry, HeightSlicesLabelAndTextFollowThePage) {
    auto d = story();
    auto b = bubbleOf(d);
    const int32_t W = b->fondBulle->pic->Width(), H = b->fondBulle->pic->Height();
    struct Case {
        const char* name;
        int32_t extraLines;
    };
    for (const Case& c : {Case{"short page", 0}, Case{"long page", 12}}) {
        SCOPED_TRACE(c.name);
        hyperPresenterRef page = testPage("C1-25", c.extraLines);
        b->show("C1-25");
        BubbleSurface view;
        drawAt(b, 1000, 900, view, nullptr);
        const int32_t h = int32_t(page->txtPres->height + std::round(0.8 * H));
        EXPECT_EQ(b->lastHeight, h);
        const int32_t left = 1000 - W + 32, top = 900 - h + 16, M = h - H + 1;
        EXPECT_EQ(b->lastBox.left, left);
        EXPECT_EQ(b->lastBox.top, top);
        EXPECT_EQ(b->lastBox.height, h);
        ASSERT_GE(view.pictures.size(), 4u);
        // Three slices of the full width, adding up to the height, then the buttons.
        const auto& p = view.pictures;
        EXPECT_EQ((std::vector<double>{p[0].x, p[0].y, p[0].w, p[0].h}), (std::vector<double>{double(left), double(top), double(W), 50}));
        EXPECT_EQ((std::vector<int32_t>{p[0].sy, p[0].sh}), (std::vector<int32_t>{0, 50}));
        EXPECT_EQ((std::vector<double>{p[1].y, p[1].h}), (std::vector<double>{double(top + 50), double(M)}));
        EXPECT_EQ((std::vector<int32_t>{p[1].sy, p[1].sh}), (std::vector<int32_t>{50, 1}));
        EXPECT_EQ((std::vector<double>{p[2].y, p[2].h}), (std::vector<double>{double(top + 50 + M), double(H - 51)}));
        EXPECT_EQ((std::vector<int32_t>{p[2].sy, p[2].sh}), (std::vector<int32_t>{51, H - 51}));
        EXPECT_EQ(p[0].h + p[1].h + p[2].h, h);
        // The buttons: centred on the box and on the bottom slice, 2 pixels higher.
        const int32_t bw = b->btnBulle->pic->Width(), bh = b->btnBulle->pic->Height();
        EXPECT_EQ(p[3].x, int32_t(left + W / 2.0 - bw / 2.0));
        EXPECT_EQ(p[3].y, int32_t(top + 50 + M + (H - 51) / 2.0 - bh / 2.0 - 2));
        // The label, centred, 21 below the top.
        ASSERT_FALSE(view.strings.empty());
        EXPECT_EQ(view.strings[0].first, "C1-25");
        EXPECT_EQ(view.strings[0].second.second, top + 21);
        EXPECT_NEAR(view.strings[0].second.first, left + W / 2.0, 30);
        // The text from 18 right of and 31 below the box's corner.
        ASSERT_GE(view.strings.size(), 2u);
        EXPECT_EQ(view.strings[1].first, "Une page d’essai");
        const double firstLine = view.strings[1].second.second;
        EXPECT_GT(firstLine, top + 31);
        EXPECT_LT(firstLine, top + 31 + 20);
        const auto& firstLink = b->drawnLinks.at(0);
        EXPECT_GE(firstLink.zone.x, left + 18);
        EXPECT_LE(firstLink.zone.x + firstLink.zone.w, left + 18 + globBulle::bulleWidthAvailable);
        // The views draw next on the same surface: its text is left plain,
        // though the page ends with an underlined link.
        EXPECT_FALSE(view.underlined);
    }
}

// The English edition says in one line, between the page and the buttons,
// that the pages are French and where its own guide is; the French one
// shows the page alone.
TEST_F(BubbleGeometry, TheEnglishEditionSaysThePagesAreFrench) {
    auto d = story();
    auto b = bubbleOf(d);
    b->show("C1-25");
    const auto previousLanguage = fileUtils::languageHook;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        fileUtils::languageHook = [language] { return language; };
        BubbleSurface view;
        drawAt(b, 1000, 900, view, nullptr);
        const std::string note = fileUtils::MU("bulleInFrench");
        const bool shown = !view.strings.empty() && view.strings.back().first == note;
        EXPECT_EQ(shown, language == 0);
        if (!shown) continue;
        // Below every line of the page, just above the buttons, inside the box.
        const auto& at = view.strings.back().second;
        EXPECT_EQ(at.second, b->lastBox.buttonsY - 3);
        for (size_t i = 1; i + 1 < view.strings.size(); ++i) EXPECT_LT(view.strings[i].second.second, at.second);
        EXPECT_GE(at.first, b->lastBox.left + 18);
    }
    fileUtils::languageHook = previousLanguage;
}

TEST_F(BubbleGeometry, HitBufferHoldsTheBoxTheButtonsAndTheCharacterElsewhere) {
    auto d = story();
    auto b = bubbleOf(d);
    auto who = helperOf(d);
    testPage();
    b->show("C1-25");
    BubbleSurface view;
    auto hitPicture = plat::Picture::NewPicture(1600, 1000, 32);
    hitPicture->Graphics()->setUseOldRenderer(true);
    auto hit = std::make_shared<bGraphics>();
    hit->use(hitPicture, nullptr);
    drawAt(b, 1000, 900, view, hit);
    const auto& box = b->lastBox;
    const int32_t W = b->fondBulle->pic->Width();
    auto colourAt = [&](int32_t x, int32_t y) { return hitPicture->Graphics()->Pixel(x, y); };
    struct Case {
        const char* name;
        int32_t x, y;
        bColorRef owner;
    };
    const int32_t bw = b->btnBulle->pic->Width(), bh = b->btnBulle->pic->Height();
    const std::vector<Case> cases = {
        {"far outside", 5, 5, who->CLKID},
        {"inside the box", box.left + 10, box.top + 10, b->CLKID},
        {"last rows of the box", box.left + W / 2, box.top + box.height - 9, who->CLKID},
        {"row above them", box.left + 10, box.top + box.height - 19, b->CLKID},
        {"back button", box.buttonsX + bw / 4, box.buttonsY + bh / 2, b->btnIndex[0]->CLKID},
        {"index button", box.buttonsX + 3 * bw / 4, box.buttonsY + bh / 2, b->btnIndex[1]->CLKID},
    };
    for (const Case& c : cases) EXPECT_EQ(colourAt(c.x, c.y), c.owner->c) << c.name;
}

TEST_F(BubbleGeometry, ShortTallAndButtonlessBubblesStayWhole) {
    auto d = story();
    auto b = bubbleOf(d);
    const int32_t H = b->fondBulle->pic->Height();
    // No page at all: the last height (200 at first), no text, a trace line.
    {
        texttest::TraceCapture trace;
        BubbleSurface view;
        drawAt(b, 1000, 900, view, nullptr);
        EXPECT_EQ(b->lastBox.height, 200);
        // The empty label alone, and the line of the English edition that
        // says the pages are French.
        EXPECT_EQ(view.strings.size(), fileUtils::applicationLanguage() == 0 ? 2u : 1u);
        EXPECT_NE(std::find(trace.rows.begin(), trace.rows.end(), "<OUPS!> no page is currently selected! <!error>"),
                  trace.rows.end());
    }
    // A page of no height: one middle row.
    helpCatalog& c = *globBulle::bullePages;
    hyperPresenterRef empty = c.pageNew("C1-27", 0, "IG-3");
    b->show("C1-27");
    {
        BubbleSurface view;
        drawAt(b, 1000, 900, view, nullptr);
        EXPECT_EQ(b->lastBox.middleRows, 1);
        EXPECT_EQ(b->lastBox.height, H);
    }
    // Taller than the room above the character, and near the left edge.
    testPage("C1-25", 30);
    b->show("C1-25");
    {
        BubbleSurface view;
        drawAt(b, 10, 100, view, nullptr);
        EXPECT_EQ(b->lastBox.left, 0);
        EXPECT_EQ(b->lastBox.top, 0);
    }
    // Without the button picture: no buttons drawn, nothing fails.
    b->btnBulle = nullptr;
    {
        BubbleSurface view;
        auto hit = std::make_shared<bGraphics>();
        hit->use(plat::Picture::NewPicture(1600, 1000, 32), nullptr);
        drawAt(b, 1000, 900, view, hit);
        EXPECT_EQ(view.pictures.size(), 3u);
    }
}
