// What the story says of itself, read from its narrative project sheet, and
// the focus point that the product's views show.
#include "docframe/kivObject.h"
#include "product/drelTargetSprite.h"
#include "product/globDrelLook.h"
#include "product/globDrelTexts.h"
#include "text/label/textMetrics.h"
#include "story/drelDocument.h"

// Reads the story's facts from the project sheet and paints the focus-point banner. Field lookups
// go through projectSheet, which is null when titleView is unset or of another class; they then
// give an empty or null result. The banner takes its text from targetFieldValue instead, and can
// mark its area on a second surface for hits.
projectSheetABLE* drelDocument::projectSheet() const { return dynamic_cast<projectSheetABLE*>(titleView.get()); }

std::string drelDocument::storyInfo(const std::string& key, bool placeholder) {
    projectSheetABLE* sheet = projectSheet();
    std::string value = sheet ? sheet->findFieldValue(key) : std::string();
    // A missing sheet and an empty field end alike here: with placeholder set, the key's MU text
    // comes back in braces, otherwise an empty string.
    if (value.empty() && placeholder) return "{" + globDrel::MU(key) + "}";
    return value;
}

std::string drelDocument::storyTitle(bool placeholder) { return storyInfo("tplTit", placeholder); }
std::string drelDocument::storyAuthor(bool placeholder) { return storyInfo("tplNom", placeholder); }
std::string drelDocument::storyGenre(bool placeholder) { return storyInfo("tplTypReci", placeholder); }

plat::PictureRef drelDocument::storyImage(const std::string& key) {
    projectSheetABLE* sheet = projectSheet();
    return sheet ? sheet->findFieldPicture(key) : nullptr;
}

namespace {

// Keeps a surface's transform away while the banner draws in canvas pixels.
class untransformed {
public:
    explicit untransformed(const bGraphicsRef& g) : g_(g), saved_(g ? g->Context() : nullptr) {
        if (g_) g_->useContext(nullptr);
    }
    ~untransformed() {
        if (g_) g_->useContext(saved_);
    }
    // A copy would put the saved context back a second time, when its own life ends.
    untransformed(const untransformed&) = delete;
    untransformed& operator=(const untransformed&) = delete;

private:
    bGraphicsRef g_;
    bGContextRef saved_;
};

}  // namespace

void drelDocument::drawTarget(const bGraphicsRef& g, const bGraphicsRef& hit) {
    if (!g || !g->graphics()) return;
    textMetricsRef text = globDrel::theTargetMetrics ? globDrel::theTargetMetrics : textMetrics::make();
    // theTargetMetrics, when set, is shared and takes this story's text, so recalc must run before
    // the sizes below are read.
    text->tData = targetFieldValue;
    text->recalc();
    textMetricsRef label = textMetrics::make(globDrel::MU("dsMire"), text);
    label->setForecolor(globDrel::theTargetColor);
    label->recalc();
    const int32_t w = g->width(), top = globDrel::topPanelHeight;
    // With w 800, a text of 300 and a label of 60, x is 220 and the text begins at 280.
    const int32_t h = text->height, a = text->ascent, f = label->width;
    // Label and text centred together; a text wider than the surface starts
    // left of its edge, nothing is cut.
    const int32_t x = (w - text->width - f) / 2;
    {
        untransformed plain(g);
        g->setForeColor(globDrel::theTargetColorLT);
        g->fillRect(0, top, w, h + 2);
        g->setPen(1);
        g->setForeColor(plat::Color(34, 34, 34));
        // The frame runs from -2 to w + 2, so its upright sides fall off the surface and only its
        // horizontal lines show.
        g->drawRect(-2, top - 1, w + 4, h + 3);
        label->draw(g, x, top + a);
        text->draw(g, x + f, top + a);
    }
    if (hit && hit->graphics() && globDrel::theTargetSprite && globDrel::theTargetSprite->CLKID) {
        untransformed plain(hit);
        // The same rectangle as the visible band, in the sprite's own colour, keeps the two
        // surfaces in step.
        hit->setForeColor(globDrel::theTargetSprite->CLKID->c);
        hit->fillRect(0, top, w, h + 2);
    }
}

std::string drelDocument::fieldValue(const uiSpriteRef& field) {
    projectSheetABLE* sheet = projectSheet();
    return sheet && field ? sheet->fieldValue(field) : std::string();
}

uiSpriteRef drelDocument::findProjectField(const std::string& name) {
    projectSheetABLE* sheet = projectSheet();
    return sheet ? sheet->findSheetField(name) : nullptr;
}

bool drelDocument::activateProjectSheet(const uiEventRef& ev) {
    if (!titleView) return false;
    for (size_t i = 1; i < views.size(); ++i)
        if (views[i] == titleView) return viewOnlyActivate(ev, int32_t(i), bVContext::kKeepPage) != nullptr;
    return false;
}

void drelDocument::showProjectCard(const uiEventRef& ev, int32_t index) {
    if (projectSheetABLE* sheet = projectSheet()) sheet->showCard(ev, index);
}

// Does not bring the sheet forward: activateProjectSheet does that, and showProjectCard picks the
// card.
void drelDocument::selectAndOpenEditor(const uiEventRef& ev, const uiSpriteRef& field) {
    auto object = std::dynamic_pointer_cast<kivObject>(field);
    if (titleView && object) titleView->selectAndOpenEditor(ev, object, false);
}
