#pragma once
// The product's look, shared by every document, view and button: the two
// fonts, the colours, the text metrics, the three roll-over displays, the
// focus-point sprite and the seven named style sets. Set once at start-up
// (initGlobDrel, later initGlobDrelStyles) and read-only afterwards, except
// where a comment says who else writes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/menus/globDrelFont.h"  // theFontSystem, the interface font
#include "canvas/uiSprite.h"
#include "docframe/globDrelView.h"  // margeDragOut and the two panel heights, defined there
#include "foundation/someParams.h"
#include "platform/core/Color.h"
#include "text/label/textMetrics.h"

class drelTargetSprite;

namespace globDrel {

// The story font: the first listed font whose name holds "Times New Roman",
// else "Times", else "Serif", else "System". "System" until initGlobDrel.
extern std::string theFontWriting;

// The document kind of the product.
inline constexpr const char* kDocumentFileExtension = ".jux";
inline constexpr const char* kDocumentFileType = "document/jux";

// Colours.
extern plat::Color tableColor;           // HSB(40, 15, 94): the table under the views
extern plat::Color tableColorDK;         // HSB(42, 18, 88): rules and large titles on the table
extern plat::Color theSelectionColor;    // HSB(55, 50, 100): outer stroke of the selection halo
extern plat::Color theSelectionColorDK;  // HSB(50, 90, 100): inner stroke of the selection halo
extern plat::Color theTargetColorLT;     // HSB(44, 32, 100): fill of the focus-point banner
extern plat::Color theTargetColor;       // HSB(44, 50, 65): the banner's label
extern plat::Color theTargetColorDK;     // HSB(10, 100, 85): the focus-point text

// Sizes and spacings.
extern int32_t tableTitleSize;     // 72
extern int32_t margeDragOut;       // 24
extern int32_t spaceBetweenTools;  // 16

// Heights of a story window's two tool panels; 0 until the first story
// document builds its panels, which sets them again each time.
extern int32_t topPanelHeight;
extern int32_t botPanelHeight;
// The running version ("major.minor.third"), set by the shell.
extern std::string theApplicationVersion;

// Text metrics.
extern textMetricsRef btnWtxtMetrics;    // interface font 12 bold, measured on "annule"
extern textMetricsRef ROzoneMetrics;     // story font 24 bold italic, black
extern textMetricsRef ROtoptoolMetrics;  // story font 16 bold, black (both tool-panel displays)
extern textMetricsRef theTargetMetrics;  // story font 13 bold, theTargetColorDK

// The roll-over displays (sprites of the canvas buttons). Nil while no maker is set.
extern uiSpriteRef ROzoneDisplay;     // place 2, align 1, cx -24, cy 2
extern uiSpriteRef ROtoptoolDisplay;  // place 1, align 0
extern uiSpriteRef RObottoolDisplay;  // place 2, align 0

// The focus-point sprite: the banner's band is painted in its hit colour.
extern std::shared_ptr<drelTargetSprite> theTargetSprite;

// The style sets. The card sheets take styLabel, styLabelLocked, styLocked,
// styOthers and styTitle by reference, and each sheet built writes a "color"
// of its own into styLabel and styLabelLocked; the other sets are separate
// copies that those writes never reach.
extern someParamsRef styLabel;        // "align" 1, "size" 11, "font" interface font
extern someParamsRef styLabelLocked;  // a copy of styLabel, "bold" true
extern someParamsRef styTitle;        // "align" 1, story font, 36, italic, not bold
extern someParamsRef styOthers;       // "align" 1, story font, 14
extern someParamsRef styLocked;       // a copy of styOthers
extern someParamsRef styTarget;       // a copy of styOthers
extern someParamsRef styTargetLabel;  // a copy of styLabelLocked, "color" HSB(15, 100, 60)

// Makes a roll-over display from its metrics, place (0 at the pointer, 1 top
// of the zone, 2 bottom), align (0 centred, 1 starting, 2 ending at the
// pointer) and offsets. Set by the canvas buttons at start-up.
using RollOverDisplayMaker =
    std::function<uiSpriteRef(const textMetricsRef& metrics, int32_t place, int32_t align, int32_t cx, int32_t cy)>;
extern RollOverDisplayMaker rollOverDisplayMaker;

// The list of font names the font choice scans, in order. Set by the shell
// (its installed-font list); unset, defaultFontChoices().
extern std::function<std::vector<std::string>()> fontChoicesHook;
// "Verdana" and "Times New Roman" (names every machine draws through the
// platform's font table), then the installed families.
std::vector<std::string> defaultFontChoices();
// The first listed font whose name contains the name, ignoring case; the
// fallback when none does.
std::string checkIfFontAvailable(const std::string& name, const std::string& fallback);

// Chooses the fonts (with a trace line each) and sets the colours, sizes,
// metrics, roll-over displays and the focus-point sprite. Needs the text
// layer's measuring surface.
void initGlobDrel();
// Builds the seven style sets from the fonts that initGlobDrel chose.
void initGlobDrelStyles();
// A new set holding every key and value of the source, sharing nothing with it.
someParamsRef copyOfStyle(const someParamsRef& source);

}  // namespace globDrel
