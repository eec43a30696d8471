#pragma once
// The checker of an idea folder "haz": the bank files of one edition and their
// pictures, judged by the rules the bank readers rely on (UTF-8 without BOM,
// lines cut at CR only, at most two columns, picture names found with their
// exact case, labels that name fields of the target sheet, whole records) and
// by the content rules of the delivered banks (how many cards, how long a
// text may be so that it stays on its card, pictures at the size of their
// card window). The build runs it on the folder it delivers; the tests run it
// on the sources of both editions.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace hazBankCheck {

// The card backs that show bank pictures and captions: "card4five" (the fans
// of tale cards and word trios) is 200 x 280, "card4three" (a sudden event)
// 260 x 340. A picture window is the back's width less 16 by its height less
// 28; a caption ends 20 pixels before the back's right edge and must begin
// inside its frame, 8 pixels from the left edge.
inline constexpr int32_t kFanBackWidth = 200;
inline constexpr int32_t kFanBackHeight = 280;
inline constexpr int32_t kEventBackWidth = 260;
inline constexpr int32_t kEventBackHeight = 340;
inline constexpr int32_t kFanWindowWidth = kFanBackWidth - 16;
inline constexpr int32_t kFanWindowHeight = kFanBackHeight - 28;
inline constexpr int32_t kEventWindowWidth = kEventBackWidth - 16;
inline constexpr int32_t kEventWindowHeight = kEventBackHeight - 28;
// The caption's writing font and size on those cards.
inline constexpr const char* kCaptionFont = "Times New Roman";
inline constexpr int32_t kCaptionSize = 17;
// Cover pictures are portrait, large enough for the printed cover.
inline constexpr int32_t kCoverWidth = 1200;
inline constexpr int32_t kCoverHeight = 1600;

enum class FileKind { Cards, Labels, Records };

// One bank file of an edition and what its content must hold.
struct BankFile {
    std::string base;       // the base name: the file is base + ".u8"
    FileKind kind = FileKind::Cards;
    int32_t minCards = 0;   // cards (or records) at least
    int32_t maxChars = 0;   // longest text, in characters (0: no limit)
    int32_t maxWidth = 0;   // widest text in the caption font, in pixels (0: no limit)
    bool pictures = false;  // every line names a picture; otherwise none does
    int32_t pictureWidth = 0;
    int32_t pictureHeight = 0;
    std::string labelsBase;                 // Records: the labels file read before it
    std::vector<std::string> labels;        // Labels: the labels, in order
    std::vector<std::string> templateLabels;  // Labels: the labels of the target sheet's fields
};

// The nineteen files of the edition of the language (0 English, 1 French),
// in reading order, their base names taken from the text table (which must
// be loaded).
std::vector<BankFile> editionFiles(int32_t language);

enum class PictureForm {
    Svg,  // sources: every picture p.png is drawn as p.svg in one shared folder
    Png,  // delivered: p.png lies in the picture folder named after its bank file
};

struct Layout {
    std::filesystem::path banks;     // the folder of the ".u8" files
    std::filesystem::path pictures;  // Svg form: the shared picture folder
    PictureForm form = PictureForm::Png;
    int32_t language = 0;
    // When not empty, only the bank files of these base names are read (a
    // records file needs its labels file named too); what the folder holds is
    // still checked whole.
    std::set<std::string> only;
};

struct Result {
    std::vector<std::string> problems;  // "file: line n: what is wrong", in file order
    std::map<std::string, int32_t> cards;  // base name -> cards (or labels, records) read
    bool ok() const { return problems.empty(); }
};

// Checks the folder. In the Png form it also checks that the folder holds
// exactly the edition's files and their picture folders, nothing else.
Result check(const Layout& layout);

// The lines of a bank file, cut at CR and at nothing else, as the readers cut
// them: a final CR gives a last, empty line; an empty text gives no line.
std::vector<std::string> splitAtCR(const std::string& bytes);

}  // namespace hazBankCheck
