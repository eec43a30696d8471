/*
 * Turns the edited text into the lines of the statistics. calculerLesStatistiques takes a copy of
 * the selection or the whole text, flattens it with asciiForCounting, then runs
 * calculerUneStatistique on that one string with each pattern in turn; unfinishedSentence adds a
 * last sentence left without its mark. The patterns name only ASCII letters, so the conversion has
 * to come first: an accented letter left as UTF-8 bytes would break its word. No state is kept
 * between calls.
 */
#include "app/wordCount.h"

#include <algorithm>
#include <cctype>

#include "canvas/ui.h"
#include "canvas/uiCanvas.h"
#include "editing/uiTextEditor.h"
#include "foundation/trace.h"
#include "platform/loop/EventLoop.h"
#include "platform/base/RegEx.h"
#include "platform/base/Strings.h"
#include "platform/core/TextStreams.h"
#include "product/globDrelTexts.h"
#include "story/storyHooks.h"
#include "text/layout/textPresenter.h"
#include "text/model/paragObj.h"
#include "text/model/paragStyle.h"
#include "text/model/textObj.h"

namespace globDrel {

// The elided words are tried first: in "l'ami" the first branch takes "l'" and the second then
// takes "ami", two words. "aujourd'hui" begins with a letter the first branch refuses, so the
// second takes it whole. The lookbehind lets a point or a comma join digits only, as in "3.5".
const char* const kWordPattern =
    "(?:[LlDdJjMmTtSsNnCc]|[Qq]u|[Jj]usqu|[Ll]orsqu|[Pp]uisqu|[Qq]uoiqu)'(?=[A-Za-z0-9])"
    "|[A-Za-z0-9]+(?:[-'][A-Za-z0-9]+|(?<=[0-9])[.,][0-9]+)*";
// The group (?>...) is atomic: a quote it has taken is not given back. In "« Super ! » dit-il",
// made ASCII, it takes the quote after "!", and the small "d" then refuses the match. An ordinary
// group would step back, find a space and a quote after "!", and count an end there.
const char* const kSentencePattern =
    "[A-Za-z0-9](?:[ \\t]*[\"')\\]])*[ \\t]*[.!?]+"
    "(?>(?:\\s*[\"')\\]](?![A-Za-z0-9]))*)"
    "(?=\\s+[^a-z\\s]|\\s*$)";

namespace {

// One code point from UTF-8 at i (advanced); a broken byte counts as one
// character of its own.
char32_t nextCodePoint(const std::string& s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // n is the number of bytes that follow the lead byte, -1 for a byte that cannot lead. 0xC3 >>
    // 5 is 6, so n is 1.
    const int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (n == 0) {
        ++i;
        return b;
    }
    if (n < 0 || i + size_t(n) >= s.size()) {  // a broken lead byte, or cut short
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's own bits, to which each following byte adds six. For é, 0xC3 0xA9:
    // 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t c = b & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
        const auto t = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((t >> 6) != 2) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a start of its own.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (t & 0x3F);
    }
    i += size_t(n) + 1;
    return c;
}

// The base letters of a Latin-1 letter or of a Latin ligature, null when it
// is none of them.
const char* baseOf(char32_t c) {
    static const char* const latin1[64] = {  // U+00C0 .. U+00FF
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
        "D", "N", "O", "O", "O", "O", "O", "x", "O", "U", "U", "U", "U", "Y", "TH", "ss",
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
        "d", "n", "o", "o", "o", "o", "o", "x", "o", "u", "u", "u", "u", "y", "th", "y"};
    if (c >= 0xC0 && c <= 0xFF) return latin1[c - 0xC0];
    switch (c) {
        // These four are two letters each, and extendedBase has room for one: it holds an x in
        // their places, so baseOf must be asked first.
        case 0x132: return "IJ";
        case 0x133: return "ij";
        case 0x152: return "OE";
        case 0x153: return "oe";
        default: break;
    }
    return nullptr;
}

// The base letter of U+0100 .. U+017F, 0 outside.
char extendedBase(char32_t c) {
    static const char extA[] =
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIixxJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoxxRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
    // 129 is the 128 letters and the closing zero.
    static_assert(sizeof extA == 129, "one letter for each of U+0100 .. U+017F");
    return c >= 0x100 && c <= 0x17F ? extA[c - 0x100] : 0;
}

// 1 when words follow the text's last ".", "!" or "?" (or the text holds
// words and none of them): the last sentence, finished without its mark.
int32_t unfinishedSentence(const std::string& ascii) {
    const size_t lastMark = ascii.find_last_of(".!?");
    // In "Il dort. Elle lit" the last mark is at 7, so the scan starts at 8 and finds the "E".
    const size_t from = lastMark == std::string::npos ? 0 : lastMark + 1;
    for (size_t i = from; i < ascii.size(); ++i)
        if (std::isalnum(static_cast<unsigned char>(ascii[i]))) return 1;
    return 0;
}

}  // namespace

std::string asciiForCounting(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    // nextCodePoint moves i on by at least one byte whatever it reads, so the loop ends.
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = nextCodePoint(utf8, i);
        if (c < 0x80) {
            out += char(c);
            continue;
        }
        // These cases come before the ranges below, which would turn the curly apostrophes and the
        // dashes into "#" and cut their words.
        switch (c) {
            case 0x2019: case 0x2018: case 0x201B: case 0x2032: out += '\''; continue;
            case 0x00AB: case 0x00BB: case 0x201C: case 0x201D: case 0x201E: case 0x2039: case 0x203A:
                out += '"';
                continue;
            case 0x2013: case 0x2014: case 0x2010: case 0x2011: case 0x2212: out += '-'; continue;
            case 0x2026: out += "..."; continue;
            case 0x00A0: case 0x202F: case 0x2007: out += ' '; continue;
            default: break;
        }
        if (c >= 0x2000 && c <= 0x200B) {  // the typographic spaces
            out += ' ';
            continue;
        }
        if ((c >= 0x2000 && c <= 0x206F) || (c >= 0x2190 && c <= 0x2BFF) || (c >= 0x1F000 && c <= 0x1FAFF) ||
            c == 0xA1 || c == 0xA7 || c == 0xB6 || c == 0xB7 || c == 0xBF) {
            out += '#';
            continue;
        }
        if (const char* base = baseOf(c)) {
            out += base;
            continue;
        }
        const char letter = extendedBase(c);
        // A broken byte, read as 0xFFFD, ends up here too and counts as a letter.
        out += letter ? letter : 'x';
    }
    return out;
}

int32_t calculerUneStatistique(const std::string& text, const std::string& pattern,
                               const std::function<void(const std::string&)>& onError) {
    trace::put("SOURCE[" + text + "]");
    trace::put("PATTERN[" + pattern + "]");
    try {
        plat::RegEx expression(pattern);
        std::optional<plat::RegExMatch> m = expression.search(text);
        if (!m) return 0;
        int32_t count = 1;
        int64_t last = m->startByte;
        for (;;) {
            m = expression.searchAgain();
            // A match that does not start after the last one ends the count; a pattern that
            // matched nothing at the same place could otherwise loop without end.
            if (!m || m->startByte < last + 1) break;
            ++count;
            last = m->startByte;
            plat::yieldToEventLoop();
        }
        return count;
    } catch (const plat::RegExError& e) {
        if (onError) onError(e.what());
        ui::beepError();
        // Negative, so that a caller can tell an error from a count of 0.
        return -999;
    }
}

std::string wordStatistics::figures() const {
    const std::string eol = plat::EndOfLine;
    return lines[0] + eol + lines[1] + eol + lines[2] + eol + lines[3];
}

wordStatistics calculerLesStatistiques(uiCanvas* canvas, const std::function<void(const std::string&)>& onError) {
    wordStatistics s;
    // Null for a null canvas, for no focused editor and for an editor of another kind alike.
    auto editor = canvas ? std::dynamic_pointer_cast<uiTextEditor>(canvas->theEditor) : nullptr;
    if (!editor || !editor->src) {
        s.header = MU("wordcount01");
        s.lines[0] = MU("wordcount02");
        return s;
    }
    const bool manuscript = dynamic_cast<manuscriptPageABLE*>(editor->owner().get()) != nullptr;
    textObjRef counted;
    if (editor->isSomethingSelected()) {
        counted = editor->directCopy();
        s.header = MU("wordcount03");
    } else {
        counted = editor->src;
        s.header = MU("wordcount04");
    }
    // An empty text stands in for a missing one, so the steps below need no null test.
    if (!counted) counted = textObj::make();
    const int32_t paragraphs = int32_t(counted->chops.size());
    int32_t chapters = 0;
    if (manuscript) {
        for (const paragObjRef& p : counted->chops) {
            if (p && p->pStyle && p->pStyle->name == "chapitre") ++chapters;
            plat::yieldToEventLoop();
        }
    }
    const std::string plain = asciiForCounting(counted->xtractData("") + " ");
    const int32_t words = calculerUneStatistique(plain, kWordPattern, onError);
    const int32_t sentences = calculerUneStatistique(plain, kSentencePattern, onError);
    s.lines[0] = MU("wordcount05") + std::to_string(words);
    // "Il dort. Elle lit" has one sentence end and one unfinished sentence, so 2. An error stays
    // -999 instead of becoming -998.
    s.lines[1] = MU("wordcount06") + std::to_string(sentences < 0 ? sentences : sentences + unfinishedSentence(plain));
    s.lines[2] = MU("wordcount07") + std::to_string(paragraphs);
    if (manuscript) s.lines[3] = MU("wordcount08") + std::to_string(chapters);
    return s;
}

}  // namespace globDrel
