/*
 * Fills the shared look of the program in two steps. initGlobDrel picks two fonts by searching a
 * list of names, then builds the colours, metrics, roll-over displays and sprite, some of which
 * need those fonts. initGlobDrelStyles must come second, because it writes the chosen font names
 * into its style sets; run earlier, it would store the starting names. Until these steps have run,
 * the metrics, sprites and style sets are nil.
 */
#include "product/globDrelLook.h"

#include "foundation/mathAndGraphics.h"
#include "foundation/trace.h"
#include "platform/gfx/Fonts.h"
#include "platform/base/Strings.h"
#include "product/drelTargetSprite.h"

namespace globDrel {

std::string theFontWriting = "System";

plat::Color tableColor;
plat::Color tableColorDK;
plat::Color theSelectionColor;
plat::Color theSelectionColorDK;
plat::Color theTargetColorLT;
plat::Color theTargetColor;
plat::Color theTargetColorDK;

int32_t tableTitleSize = 0;
int32_t spaceBetweenTools = 0;
std::string theApplicationVersion;

textMetricsRef btnWtxtMetrics;
textMetricsRef ROzoneMetrics;
textMetricsRef ROtoptoolMetrics;
textMetricsRef theTargetMetrics;

uiSpriteRef ROzoneDisplay;
uiSpriteRef ROtoptoolDisplay;
uiSpriteRef RObottoolDisplay;

std::shared_ptr<drelTargetSprite> theTargetSprite;

someParamsRef styLabel;
someParamsRef styLabelLocked;
someParamsRef styTitle;
someParamsRef styOthers;
someParamsRef styLocked;
someParamsRef styTarget;
someParamsRef styTargetLabel;

RollOverDisplayMaker rollOverDisplayMaker;
std::function<std::vector<std::string>()> fontChoicesHook;

namespace {

using mathAndGraphics::HSB;

// Without a maker the display is nil, and nothing here retries later, so rollOverDisplayMaker has
// to be set before initGlobDrel runs.
uiSpriteRef makeRollOver(const textMetricsRef& metrics, int32_t place, int32_t align, int32_t cx, int32_t cy) {
    return rollOverDisplayMaker ? rollOverDisplayMaker(metrics, place, align, cx, cy) : nullptr;
}

textMetricsRef styledMetrics(const std::string& font, int32_t size, bool bold, bool italic, plat::Color colour) {
    textMetricsRef m = textMetrics::make();
    m->textStyle::set(font, size, bold, italic, false, colour);
    return m;
}

}  // namespace

std::vector<std::string> defaultFontChoices() {
    std::vector<std::string> list = {"Verdana", "Times New Roman"};
    // The installed families follow the two fixed names, so a search for "Verdana" stops at the
    // fixed entry whatever is installed.
    for (std::string& family : plat::installedFontFamilies()) list.push_back(std::move(family));
    return list;
}

std::string checkIfFontAvailable(const std::string& name, const std::string& fallback) {
    const std::vector<std::string> list = fontChoicesHook ? fontChoicesHook() : defaultFontChoices();
    // Both sides are case-folded and a partial name is enough: "times" finds "Times New Roman". An
    // empty name would match the first font of the list.
    const std::string wanted = plat::CaseFold(name);
    for (const std::string& font : list)
        if (plat::CaseFold(font).find(wanted) != std::string::npos) return font;
    return fallback;
}

void initGlobDrel() {
    tableColor = HSB(40, 15, 94);
    tableColorDK = HSB(42, 18, 88);
    tableTitleSize = 72;
    theSelectionColor = HSB(55, 50, 100);
    theSelectionColorDK = HSB(50, 90, 100);

    theFontSystem = checkIfFontAvailable("Verdana", "System");
    trace::put("TheFontSystem = " + theFontSystem);
    // The empty fallback marks a failed search, so each next line tries a looser name and only the
    // last falls back to "System". With the default list the first search succeeds, as "Times New
    // Roman" is in it; the others serve a list supplied by fontChoicesHook.
    theFontWriting = checkIfFontAvailable("Times New Roman", "");
    if (theFontWriting.empty()) theFontWriting = checkIfFontAvailable("Times", "");
    if (theFontWriting.empty()) theFontWriting = checkIfFontAvailable("Serif", "System");
    trace::put("theFontWriting = " + theFontWriting);

    margeDragOut = 24;
    btnWtxtMetrics = textUtils::getTextMetrics("annule", theFontSystem, 12, true, false);
    spaceBetweenTools = 16;
    ROzoneMetrics = styledMetrics(theFontWriting, 24, true, true, plat::Color(0, 0, 0));
    ROzoneDisplay = makeRollOver(ROzoneMetrics, 2, 1, -24, 2);
    ROtoptoolMetrics = styledMetrics(theFontWriting, 16, true, false, plat::Color(0, 0, 0));
    ROtoptoolDisplay = makeRollOver(ROtoptoolMetrics, 1, 0, 0, 0);
    RObottoolDisplay = makeRollOver(ROtoptoolMetrics, 2, 0, 0, 0);

    theTargetColorLT = HSB(44, 32, 100);
    theTargetColor = HSB(44, 50, 65);
    theTargetColorDK = HSB(10, 100, 85);
    theTargetMetrics = styledMetrics(theFontWriting, 13, true, false, plat::Color(0, 0, 0));
    theTargetMetrics->setForecolor(theTargetColorDK);
    theTargetSprite = drelTargetSprite::make();
}

// A nil source gives an empty set, not nil, so callers can set values on the result at once.
someParamsRef copyOfStyle(const someParamsRef& source) {
    someParamsRef copy = std::make_shared<someParams>();
    if (source) copy->merge(*source);
    return copy;
}

void initGlobDrelStyles() {
    styLabel = someParams::make("align", 1);
    styLabel->setValue("size", 11);
    styLabel->setValue("font", theFontSystem);

    // The copy is taken after size and font are set, so it holds both; a value added to styLabel
    // below this line would not reach it.
    styLabelLocked = copyOfStyle(styLabel);
    styLabelLocked->setValue("bold", true);

    styTitle = someParams::make("align", 1);
    styTitle->setValue("font", theFontWriting);
    styTitle->setValue("size", 36);
    styTitle->setValue("italic", true);
    styTitle->setValue("bold", false);

    styOthers = someParams::make("align", 1);
    styOthers->setValue("font", theFontWriting);
    styOthers->setValue("size", 14);

    styLocked = copyOfStyle(styOthers);
    styTarget = copyOfStyle(styOthers);

    // Copied from the locked label, so it has size 11, the interface font and bold before it gets
    // its own colour.
    styTargetLabel = copyOfStyle(styLabelLocked);
    styTargetLabel->setValue("color", HSB(15, 100, 60));
}

}  // namespace globDrel
