#pragma once
// The line breaker of one laid-out text: breaks one paragraph into lines
// within the text's width (less the paragraph's indents) at the last space
// or hyphen that fits, else inside the word, and writes the lines and their
// segments into the paragraph's layout. Without a width or with wrap off the
// paragraph is one line holding every run whole. Text is measured on the
// shared measuring surface bound to the text's zoom context.
//
// The candidate segments of the line being built (the try) are held in the
// arrays whose names begin with "ess", all indexed alike.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/bGraphics.h"
#include "text/model/paragObj.h"
#include "text/model/textStyle.h"

class textPresenter;
class paragPresenter;
class paragCalculator;
using paragCalculatorRef = std::shared_ptr<paragCalculator>;

// Widths of words and break characters in pixels, one table per measuring
// style (font, size, bold, italic, underline and zoom), as measured on one
// measuring surface. A text's calculator keeps its own; texts laid out
// alike one after the other (the book layout's successive copies of the
// story) may share one, so that a word is measured once for all of them.
struct wordWidths {
    std::unordered_map<std::string, std::unordered_map<std::string, double>> byStyle;
    std::weak_ptr<bGraphics> surface;  // the surface the widths come from
    size_t count = 0;                  // widths held, over every table
    // Every table emptied; the tables stay, so one a calculator is
    // reading stays valid.
    void forget() {
        for (auto& table : byStyle) table.second.clear();
        count = 0;
    }
};
using wordWidthsRef = std::shared_ptr<wordWidths>;

// One edit inside a paragraph whose layout was current, noted by the text
// before the edit is made: characters inserted at a position, or removed
// from it, without a paragraph break. The next layout of that paragraph
// starts a line before the word of the edit and takes the old lines back
// once its lines start where old ones did (paragCalculatorResume.cpp).
struct paragEdit {
    paragObjRef paragraph;              // the paragraph edited
    int32_t at = 0;                     // 1-based position of the edit in the paragraph
    int32_t removed = 0;                // characters removed there, or
    int32_t inserted = 0;               // characters inserted there
    std::vector<textStringRef> runs;    // the paragraph's runs before the edit
    std::vector<int32_t> runLengths;    // and their characters
    size_t index = 0;                   // the paragraph's index in its text
    uint64_t revision = 0;              // the text's content revision before the edit
};

class paragCalculator {
public:
    bGraphicsRef gHelp;              // the measuring surface
    const paragObj* pgo = nullptr;   // the paragraph being laid out; set before each use
    textPresenter* src = nullptr;    // the text owning this calculator (lives as long as it)
    paragPresenter* pgi = nullptr;   // the layout receiving the lines; set before each use
    std::vector<int32_t> essSEG;
    std::vector<double> essA;
    std::vector<double> essH;
    double width = 0;                // width left by the indents
    double height = 0;               // space before + space after
    double dxF = 0;                  // first-line indent
    double dyL = 0;                  // space after every line
    int32_t firstChop = 1;           // where the next line starts in run iSeg
    int32_t lastChop = 0;            // not used
    int32_t iSeg = 0;                // run of the next line's start; while trying, the run added
    double wReste = 0;               // width still free on the line being tried
    std::vector<double> essW;
    std::vector<int32_t> essAT;
    std::vector<int32_t> essLON;
    int32_t tot = -1;                // index of the last run
    int32_t totEss = -1;             // last try segment that goes onto the line
    textStyleRef defsty;             // for runs without a style
    std::vector<double> PERIMEE_essWr;  // retired
    // The last layout stopped on the user's cancel request: its lines are
    // consistent but the rest of the paragraph sits on its last line.
    bool abandoned = false;

    // The word widths measured so far; the text may give a shared store.
    wordWidthsRef widthStore = std::make_shared<wordWidths>();

    // Measure every try as it is built, without the word widths (for
    // comparing the two in tests).
    static bool referenceMeasuring;

    explicit paragCalculator(textPresenter* text) : src(text) {}
    virtual ~paragCalculator() = default;

    virtual void phaz0_noWrap();
    virtual void phaz0_init();
    virtual void phaz10_startNewLine();
    virtual bool phaz11_mustWeChop();
    virtual void phaz12_findWhereToChop();
    virtual void phaz12_noChopNeeded();
    virtual void phaz20_writeTheTry();
    virtual void phaz30_prepareNext();
    virtual void dumpEss() const;
    virtual void calculateFor(const paragObj& paragraph, paragPresenter& layout);
    // Lays pgo out into pgi, replacing what pgi held.
    virtual void phazALL();
    // Lays pgo out again after the edit, pgi holding its layout from before
    // the edit: only the lines the edit can change are broken again when the
    // runs show that edit and nothing else; otherwise phazALL. The lines are
    // those phazALL gives.
    virtual void phazAfterEdit(const paragEdit& edit);

private:
    bool cutCancelled_ = false;
    // One line from the current state (iSeg, firstChop, wReste) written into
    // pgi; true when the paragraph is finished.
    bool layOneLine();
    bool resumeAfterEdit(const paragEdit& edit);
    // The widths of the style last applied (a table of widthStore), kept
    // across layouts; a style is told apart by its measuring settings.
    std::unordered_map<std::string, double>* widths_ = nullptr;
    // The store and measuring settings widths_ was found for: runs that go
    // on in the same style (most of a story) keep the table without building
    // its key again.
    struct StyleInUse {
        std::weak_ptr<wordWidths> store;
        std::string font;
        int32_t size = 0;
        bool bold = false, italic = false, underline = false;
        double z = 0;
    } styleInUse_;
    void useStyleOf(const textString& r);
    double tokenWidth(const std::string& token);
    // The width of a text from its words and spaces, stopping as soon as it
    // passes limit: then the answer is above limit but may fall short of
    // the whole width.
    double spanWidthUpTo(std::string_view text, double limit);
    // Characters of run i, counted once per layout.
    int32_t runChars(int32_t i);
    // The run's text from its character at (1-based), without a copy; the
    // byte offset is found from the last one asked in the same run, since a
    // layout asks for increasing positions.
    std::string_view runTextFrom(int32_t i, int32_t at);
    // Places that cursor: character at of run i begins at that byte.
    void seedCursor(int32_t i, int32_t at, size_t byte);
    std::vector<int32_t> runChars_;
    int32_t cursorRun_ = -1, cursorChar_ = 1;
    size_t cursorByte_ = 0;
    bool cutAtLastFittingBreak(int32_t n);
    // The first character that is not a space in rest (the end of run i)
    // or in the runs after it, and the last one before byte b of run i or in
    // the runs before it; 0 for none. A space between a word and one of
    // these is a break or not by them.
    uint32_t nonSpaceAfter(int32_t i, std::string_view rest) const;
    uint32_t nonSpaceBefore(int32_t i, size_t b) const;
    // Byte offset of a view into run i's text (its size for an empty view).
    size_t byteIn(int32_t i, std::string_view view) const;
    const textStringRef& run(int32_t i) const;
    void applyStyleOf(const textString& r);
    void pushTry(int32_t runIndex, int32_t at, int32_t lon, double w, double a, double h);
    void finishOnOneLine(int32_t startSeg, int32_t startChop);
    void closeEmptySegment();
};
