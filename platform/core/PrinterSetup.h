#pragma once
// A printer setup: paper, orientation, margins and resolution, and the page
// geometry they give. Its setup string is this program's own strict format,
// "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=72":
// known keys only, bounded length, numbers in range. A paper other than A4,
// Letter, Legal and A5 at their own sizes is written with its size in points
// ("paper=A3:842x1191", "paper=Custom:567x567"). A string that breaks any
// rule gives the default setup (A4, portrait, 36-point margins, 72 dpi).
// The string never names a printer or an output file.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// The pages and copies a print dialog asked for. "All pages" is 1 to
// kLastPage. The caller prints the copies itself, so the printer is always
// sent one.
struct PrintRange {
    static constexpr int32_t kLastPage = 9999;
    int32_t firstPage = 1;
    int32_t lastPage = kLastPage;
    int32_t copies = 1;
};

// Two-sided printing, by the edge the sheet turns on; the odd or even pages
// of a range.
enum class Duplex { None, LongSide, ShortSide };
enum class PageSet { All, Odd, Even };

// What a print dialog chose beyond the range: where the job goes and how its
// pages come out. The program lays out the copies, their order and the page
// set itself; the printer is given the two-sided printing and the pages per
// sheet, and each copy starts on a sheet of its own.
struct PrintChoices {
    std::string printer;     // the printer queue; empty: a PDF file
    std::string outputFile;  // the PDF file, when no queue
    int32_t copies = 1;
    bool collate = true;   // whole copies one after the other; false: each sheet copies times in a row
    bool reverse = false;  // last sheet first
    Duplex duplex = Duplex::None;
    PageSet pageSet = PageSet::All;
    int32_t pagesPerSheet = 1;  // pages the printer puts on one side of a sheet
    // The queue's own job options the dialog set (banner pages, priority,
    // billing, hold), handed on as they stand.
    std::vector<std::pair<std::string, std::string>> queueOptions;
    // False when the printer has no paper of the setup's size.
    bool paperTaken = true;
    // Faces one copy is made a whole number of: the pages on both sides of
    // one sheet.
    int32_t facesPerSheet() const { return (duplex == Duplex::None ? 1 : 2) * (pagesPerSheet > 1 ? pagesPerSheet : 1); }
};

class PrinterSetup;
using PrinterSetupRef = std::shared_ptr<PrinterSetup>;

class PrinterSetup {
public:
    static constexpr size_t kMaxSetupLength = 256;
    static constexpr int32_t kMaxResolution = 2400;

    // A paper: the name the printing system knows it by ("A4", "A3",
    // "Tabloid", "Custom" for a size of the person's own) and its size in
    // points as the paper stands before the orientation turns it.
    struct Paper {
        static constexpr size_t kMaxName = 32;
        static constexpr int32_t kMaxPoints = 14400;  // 200 inches
        std::string name = "A4";
        int32_t width = 595, height = 842;
        static const Paper A4, Letter, Legal, A5;
        bool operator==(const Paper&) const = default;
        // A name of letters, digits, '.', '-' and '_', and a size of 1 to
        // kMaxPoints points each way.
        bool valid() const;
    };

    PrinterSetup() = default;
    static PrinterSetupRef make() { return std::make_shared<PrinterSetup>(); }

    // The setup as a string, and back; false (with the default setup) for a
    // string that breaks a rule.
    std::string setupString() const;
    bool setSetupString(const std::string& text);

    // The largest resolution asked of the printer; -1 for the printer's own.
    int32_t maxHorizontalResolution = -1;
    int32_t maxVerticalResolution = -1;

    Paper paper;
    bool landscape = false;
    int32_t marginLeft = 36, marginTop = 36, marginRight = 36, marginBottom = 36;  // points
    int32_t resolution = 72;  // dots per inch, both directions

    // In dots of the resolution: the paper, and the printable page within it
    // (its left and top edges measured from the paper's).
    int32_t paperWidth() const;
    int32_t paperHeight() const;
    int32_t pageLeft() const;
    int32_t pageTop() const;
    int32_t pageWidth() const;
    int32_t pageHeight() const;
    int32_t horizontalResolution() const { return resolution; }
    int32_t verticalResolution() const { return resolution; }
};

}  // namespace plat
