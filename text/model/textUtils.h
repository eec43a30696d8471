#pragma once
// Services shared by the whole text engine: the measuring surface, the
// shared default styles, UTF-8, four-character codes, wrap and word limits,
// the engine trace, and the style-request functions.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/bGraphics.h"
#include "foundation/someParams.h"
#include "text/model/paragStyle.h"
#include "text/model/textStyle.h"

namespace textUtils {

// The measuring picture: one pixel, made on first use and kept for the run;
// the layers above measure on it too (graphicsHelper).
extern plat::PictureRef PRIVgraphicsHelper;
// The measuring surface: text is measured on it whenever no real surface is
// at hand. Made on first use bound to the measuring picture (start-up may
// bind it to a picture of its own); tests set a fake surface here. Never
// released.
extern bGraphicsRef PRIVbGraphics;
// The shared default styles, created on first use.
extern paragStyleRef PRIVparagStyle;
extern textStyleRef PRIVtextStyle;
// Switch of the engine trace (ptt); a developer's switch, false.
extern bool WANNATEXTTRACES;
// Whether the paragraph walked last was a chapter paragraph (layout and paging).
extern bool presenterWasChapter;
// The user's cancel request, polled by the hit search of a run. Not set:
// never cancelled. The application sets it at start-up.
extern bool (*userCancelled)();
// The platform's background-task yield, called by the long loops once per
// paragraph, run, segment or line. Not set: no yield. The application sets
// it at start-up. Calls are counted down so that a loop step costs one
// decrement; the hook itself runs once every kYieldEvery calls.
extern void (*backgroundYield)();
constexpr int kYieldEvery = 64;
extern int yieldCountdown;
void yieldNow();
inline void yield() {
    if (--yieldCountdown <= 0) yieldNow();
}
// True when the user asked to stop (userCancelled set and answering true).
inline bool cancelRequested() { return userCancelled && userCancelled(); }
// The developer tools' profiler, for the layout pass. Not set: nothing is
// timed. The developer tools set them at start-up.
extern void (*profilerStart)(int32_t track, const std::string& name);
extern void (*profilerWork)(int32_t track, int32_t units);
extern void (*profilerStop)(int32_t track);

// The measuring picture (1 by 1, 8 bits, anti-aliased text), the same for
// the whole run.
plat::PictureRef graphicsHelper();
// The shared measuring surface with its view transform removed (zoom 1):
// a user that needs a zoom sets its transform after the call.
bGraphicsRef bGraphicsHelper();
// The shared default styles themselves, never copies: read them, apply
// them or copy them, never change them.
paragStyleRef getDefaultParagStyle();
textStyleRef getDefaultTextStyle();

// The text as valid UTF-8 (invalid sequences become U+FFFD); a valid text
// comes back unchanged.
std::string asUTF8(const std::string& text);
// c1 * 2^24 + c2 * 2^16 + c3 * 2^8 + c4 with 32-bit wrap-around; a missing
// character counts 0.
int32_t codeFour2int(const std::string& code);
// The four characters of a packed code; a negative value is negated first.
std::string int2codeFour(int32_t value);
// Whether a space before the character is no place to break a line: the
// marks French typography writes after a space and keeps on the line of the
// word before them, ? ! : ; and the closing guillemet.
bool keepsToTheWordBefore(uint32_t c);
// Whether a space after the character is no place to break a line: the
// opening guillemet, kept on the line of the word after it.
bool keepsToTheWordAfter(uint32_t c);
// The first and the last character of the text that is not a space, 0 when
// there is none.
uint32_t firstNonSpace(std::string_view text);
uint32_t lastNonSpace(std::string_view text);
// 1-based position of the last place a line may break after: a hyphen-minus,
// or a space that stands neither before a mark that keeps to the word before
// it nor after one that keeps to the word after it (the spaces between are
// looked through); 0 when there is none. before and after are the characters
// just outside the text that are not spaces (0 for none: the paragraph's
// start or end).
int findWrapChar(std::string_view text, uint32_t before = 0, uint32_t after = 0);
// Start (direction < 0) or end (direction >= 0) of the word at a 1-based
// position; only the space separates words.
int findWordLimit(const std::string& text, int position, int direction);
// The text as HTML character data: "&", "<", ">" and '"' as entities, and
// every character XML 1.0 forbids or asks documents to avoid left out: the
// control characters (all below 32 but tab, line feed and carriage return,
// DEL, the C1 controls), surrogates standing alone and the non-characters
// (U+FFFE, U+FFFF, ...); bytes that are not UTF-8 become U+FFFD
// (htmlFragments.cpp).
std::string escapeHtml(const std::string& text);
// To the trace log when WANNATEXTTRACES is on.
void ptt(const std::string& text);
// The text without the control characters that are no part of a text: C0
// but the tab, the line ends and the page break's form feed, and DEL
// (textObj.cpp, with textObj::dropControlCharacters).
std::string withoutControlCharacters(const std::string& text);

// Style requests. The seven paragraph keys: "dxFirst", "dxLeft", "dxRight",
// "dyBefore", "dyAfter", "dyLine", "align".
const std::vector<std::string>& sixParagStyleTag();
// The base when the request changes nothing that the restrictions allow,
// else the target changed in place (a new copy of the base when the target
// is absent). The base defaults to the target, then to the shared default.
// An absent request raises NilObjectException (unless "ALL" stops first).
textStyleRef someParams2textStyle(const someParamsRef& request, const someParamsRef& restrictions,
                                  const textStyleRef& base, const textStyleRef& target);
paragStyleRef someParams2paragStyle(const someParamsRef& request, const someParamsRef& restrictions,
                                    const paragStyleRef& base, const paragStyleRef& target);

}  // namespace textUtils
