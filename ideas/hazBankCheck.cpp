/*
 * Checks the idea bank files of one language edition and gathers the problems found as lines of
 * text, with a card count per bank. editionFiles describes what each file must hold, and check
 * runs a Checker over that list. A file must be present, readable and valid UTF-8 before it is cut
 * into lines and passed to the test for its kind. The order of the list matters: a labels file
 * comes before the records file that leans on it, because its labels are remembered to tell how
 * many lines make one record.
 */
#include "ideas/hazBankCheck.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "platform/gfx/Graphics.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "product/globDrelTexts.h"

namespace hazBankCheck {

namespace fs = std::filesystem;

namespace {

// Field tags of the three sheet templates (characters, places, objects).
const std::vector<std::string> kCharacterFields = {"z3newlb", "z3 desc", "z3 pho", "z3 sitper",
                                                   "z3 qua", "z3 def", "z3 aim", "z3 aimpa",
                                                   "z3 carpar", "z3 evepas", "z3 rol"};
const std::vector<std::string> kPlaceFields = {"z3newlb", "z3 sitgeo", "z3 desc", "z3 pho",
                                               "z3 atmos", "z3 carpar", "z3 rol"};
const std::vector<std::string> kObjectFields = {"z3newlb", "z3 desc", "z3 pho", "z3 hist",
                                                "z3 carpar", "z3 rol"};

// The language is passed on to MU, so the texts are those of the edition checked.
std::vector<std::string> textsOf(const std::vector<std::string>& keys, int32_t language) {
    std::vector<std::string> out;
    for (const auto& k : keys) out.push_back(globDrel::MU(k, language));
    return out;
}

// A maxChars of 0 means no limit on the length, as the cover bank uses it.
BankFile cards(std::string base, int32_t minCards, int32_t maxChars) {
    BankFile f;
    f.base = std::move(base);
    f.kind = FileKind::Cards;
    f.minCards = minCards;
    f.maxChars = maxChars;
    return f;
}

// Texts shown as a caption of a card: one line that must stay on the card.
BankFile captions(BankFile f, int32_t backWidth) {
    // A back 200 wide would leave 172 pixels for the text. A width above 0 is what turns on the
    // measuring in checkLength.
    f.maxWidth = backWidth - 20 - 8;
    return f;
}

// Takes and returns the description by value, so that the helpers nest:
// withPictures(captions(cards(...))).
BankFile withPictures(BankFile f, int32_t w, int32_t h) {
    f.pictures = true;
    f.pictureWidth = w;
    f.pictureHeight = h;
    return f;
}

// Appends two descriptions, the labels file and then the records file; checkRecords needs the
// labels already read, so this order must stay.
void addRecordBank(std::vector<BankFile>& out, const std::string& base,
                   const std::vector<std::string>& labelKeys,
                   const std::vector<std::string>& templateKeys, int32_t language) {
    BankFile labels;
    labels.base = base + "FLD";
    labels.kind = FileKind::Labels;
    // The exact labels wanted, in order; templateLabels is the wider set of fields the sheet has.
    labels.labels = textsOf(labelKeys, language);
    labels.templateLabels = textsOf(templateKeys, language);
    labels.minCards = static_cast<int32_t>(labelKeys.size());
    out.push_back(labels);
    BankFile records;
    records.base = base;
    records.kind = FileKind::Records;
    records.labelsBase = labels.base;
    records.minCards = 30;
    // Applies to each line of a record, not to the record as a whole.
    records.maxChars = 120;
    out.push_back(records);
}

std::string readBytes(const fs::path& p, bool& ok) {
    // Binary mode keeps CR and LF as they are in the file, which the line tests depend on. An
    // empty file still counts as read.
    std::ifstream in(p, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(const std::string& s) {
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        } else {
            // Reached by a continuation byte with no lead byte before it, and by bytes from 0xF8
            // up.
            return false;
        }
        // The sequence is cut off by the end of the text; without this test the loop below would
        // read past it.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC starts at 0x02, becomes 0x82 and ends
            // as 0x20AC.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // The value must need the length it was written in: C0 80 decodes to 0 in two bytes and is
        // refused as overlong.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// Gives at least one column, even for an empty line, so callers may read cols[0] untested. "a"
// followed by a tab gives "a" and an empty second column.
std::vector<std::string> splitAtTab(const std::string& line) {
    std::vector<std::string> cols;
    size_t start = 0;
    for (;;) {
        const size_t t = line.find('\t', start);
        if (t == std::string::npos) {
            cols.push_back(line.substr(start));
            return cols;
        }
        cols.push_back(line.substr(start, t - start));
        start = t + 1;
    }
}

// A picture name the readers and every file system take alike: lower-case
// ASCII letters, digits, '_' and '-', then ".png"; no folder part.
bool isPlainPictureName(const std::string& name) {
    const std::string ext = ".png";
    // The name must be longer than the ending, so ".png" alone is refused.
    if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    // Adding to i instead of subtracting from the size keeps the unsigned sum from wrapping. A dot
    // or slash before the ending is refused, as in "a.b.png".
    for (size_t i = 0; i + ext.size() < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    }
    return true;
}

// The value of a whole-number attribute of the root element, or -1.
int32_t svgAttribute(const std::string& svg, const std::string& name) {
    const size_t root = svg.find("<svg");
    if (root == std::string::npos) return -1;
    // The search stays within the root's opening tag, so that a width on an inner shape is not
    // taken for the drawing's own.
    const size_t end = svg.find('>', root);
    const std::string tag = svg.substr(root, end == std::string::npos ? std::string::npos : end - root);
    // The blank in front keeps "stroke-width" from matching "width".
    const std::string key = " " + name + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string::npos) return -1;
    size_t i = at + key.size();
    int64_t v = 0;
    size_t digits = 0;
    // At most six digits are read, far below what int32_t holds.
    while (i < tag.size() && tag[i] >= '0' && tag[i] <= '9' && digits < 6) {
        v = v * 10 + (tag[i] - '0');
        ++i;
        ++digits;
    }
    // The closing quote must follow the digits directly: "320" gives 320, while "320px", "12.5"
    // and a seven-digit number give -1.
    if (digits == 0 || i >= tag.size() || tag[i] != '"') return -1;
    return static_cast<int32_t>(v);
}

// One run over one edition. The files share labels_, which carries the labels from checkLabels to
// checkRecords, and measure_, the surface for measuring captions; what is found goes into the
// caller's Result.
class Checker {
public:
    Checker(const Layout& layout, Result& result) : layout_(layout), result_(result) {}

    void run() {
        const auto files = editionFiles(layout_.language);
        for (const auto& f : files) {
            // An empty choice means every file. To check a record bank by itself, its "FLD" file
            // has to be chosen as well, since checkRecords knows only labels read in the same run.
            if (layout_.only.empty() || layout_.only.count(f.base)) checkFile(f);
        }
        // Compares the folder with the whole edition, not with the chosen files. Drawings in SVG
        // form are looked up in another folder, so this applies to the PNG form only.
        if (layout_.form == PictureForm::Png) checkNothingElse(files);
    }

private:
    void problem(const std::string& file, const std::string& what, int32_t line = 0) {
        std::string p = file;
        if (line > 0) p += ": line " + std::to_string(line);
        result_.problems.push_back(p + ": " + what);
    }

    void checkFile(const BankFile& f) {
        const std::string name = f.base + ".u8";
        const fs::path path = layout_.banks / name;
        // With an error code the file test returns false instead of throwing, so a path that
        // cannot be examined is reported as missing.
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            problem(name, "missing");
            return;
        }
        bool ok = false;
        const std::string bytes = readBytes(path, ok);
        if (!ok) {
            problem(name, "cannot be read");
            return;
        }
        if (!isValidUtf8(bytes)) {
            problem(name, "not valid UTF-8");
            return;
        }
        // The mark is itself valid UTF-8 and so passes the test above. Checking goes on, with the
        // mark still part of the first line.
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) problem(name, "begins with a byte order mark");
        const std::vector<std::string> lines = splitAtCR(bytes);
        // These two tests hold for all three kinds of file. Line numbers in the messages start at
        // 1.
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto n = static_cast<int32_t>(i + 1);
            if (lines[i].find('\n') != std::string::npos)
                problem(name, "holds an LF: lines end with CR only", n);
            if (std::count(lines[i].begin(), lines[i].end(), '\t') >= 2)
                problem(name, "has two tabs (three columns give no card)", n);
        }
        switch (f.kind) {
            case FileKind::Cards: checkCards(f, name, lines); break;
            case FileKind::Labels: checkLabels(f, name, bytes, lines); break;
            case FileKind::Records: checkRecords(f, name, lines); break;
        }
    }

    void checkLength(const BankFile& f, const std::string& name, const std::string& text, int32_t line) {
        if (f.maxChars > 0 && plat::Len(text) > f.maxChars)
            problem(name, "text longer than " + std::to_string(f.maxChars) + " characters", line);
        // The test for empty comes first because front() and back() are undefined on an empty
        // string.
        if (!text.empty() && (text.front() == ' ' || text.back() == ' '))
            problem(name, "text begins or ends with a blank", line);
        if (f.maxWidth > 0) {
            const double w = captionWidth(text);
            // The unrounded width is compared, while the message shows it rounded to the nearest
            // pixel.
            if (w > f.maxWidth)
                problem(name, "caption " + std::to_string(static_cast<int>(w + 0.5)) + " pixels wide, wider than " +
                                  std::to_string(f.maxWidth) + " on its card",
                        line);
        }
    }

    // Measured as the card draws it; a surface that cannot be made measures nothing.
    double captionWidth(const std::string& text) {
        // The surface is made at the first caption and kept, so font and size are set once for the
        // whole run.
        if (!measure_) {
            auto pic = plat::Picture::NewPicture(1, 1, 32);
            if (!pic) return 0;
            measure_ = pic;
            auto g = pic->Graphics();
            g->setTextFont(kCaptionFont);
            g->setTextSize(kCaptionSize);
        }
        return measure_->Graphics()->StringWidth(text);
    }

    void checkCards(const BankFile& f, const std::string& name, const std::vector<std::string>& lines) {
        int32_t count = 0;
        std::set<std::string> seen;
        for (size_t i = 0; i < lines.size(); ++i) {
            const auto n = static_cast<int32_t>(i + 1);
            // Blank lines are no cards, but they still count in the line numbers.
            if (lines[i].empty()) continue;
            const auto cols = splitAtTab(lines[i]);
            if (cols.size() > 2) continue;  // reported above
            // Counted before the tests below, so a faulty card still counts towards the minimum.
            ++count;
            checkLength(f, name, cols[0], n);
            if (cols[0].empty()) problem(name, "card without text", n);
            // Only the text column is compared; two cards with one text and different pictures are
            // still reported.
            if (!seen.insert(cols[0]).second) problem(name, "the same text twice", n);
            // A tab with nothing after it gives two columns but no picture: a picture bank reports
            // the missing picture, and a bank without pictures reports the extra column.
            const bool hasPicture = cols.size() == 2 && !cols[1].empty();
            if (f.pictures && !hasPicture) problem(name, "card without a picture", n);
            if (!f.pictures && cols.size() == 2) problem(name, "picture column in a bank without pictures", n);
            if (hasPicture) checkPicture(f, name, cols[1], n);
        }
        result_.cards[f.base] = count;
        if (count < f.minCards)
            problem(name, std::to_string(count) + " cards, fewer than " + std::to_string(f.minCards));
    }

    void checkPicture(const BankFile& f, const std::string& name, const std::string& picture, int32_t line) {
        // Tested before any path is built from the name, so a name with a folder part does not
        // reach the file system.
        if (!isPlainPictureName(picture)) {
            problem(name, "picture name \"" + picture + "\" is not lower-case ASCII ending in .png", line);
            return;
        }
        std::error_code ec;
        // Drawings lie together in one folder, while PNG files lie in a folder named after their
        // bank.
        if (layout_.form == PictureForm::Svg) {
            // The name is known to end in ".png" here, so cutting four characters is sound:
            // "owl.png" looks for "owl.svg".
            const std::string svgName = picture.substr(0, picture.size() - 4) + ".svg";
            const fs::path p = layout_.pictures / svgName;
            if (!fs::is_regular_file(p, ec)) {
                problem(name, "no drawing " + svgName + " for " + picture, line);
                return;
            }
            checkSvg(f, name, svgName, p, line);
            return;
        }
        const fs::path p = layout_.banks / f.base / picture;
        if (!fs::is_regular_file(p, ec)) {
            problem(name, "picture " + f.base + "/" + picture + " missing", line);
            return;
        }
        bool ok = false;
        const std::string bytes = readBytes(p, ok);
        // A file that cannot be read and one that does not decode both end as null and share one
        // message.
        const auto png = ok ? plat::Picture::decodePNG(std::vector<uint8_t>(bytes.begin(), bytes.end())).picture : nullptr;
        if (!png) {
            problem(name, "picture " + f.base + "/" + picture + " is not a readable PNG", line);
            return;
        }
        if (png->Width() != f.pictureWidth || png->Height() != f.pictureHeight)
            problem(name, "picture " + picture + " is " + std::to_string(png->Width()) + " x " +
                              std::to_string(png->Height()) + ", not " + std::to_string(f.pictureWidth) +
                              " x " + std::to_string(f.pictureHeight),
                    line);
    }

    void checkSvg(const BankFile& f, const std::string& name, const std::string& svgName, const fs::path& p,
                  int32_t line) {
        bool ok = false;
        const std::string svg = readBytes(p, ok);
        if (!ok || svg.find("<svg") == std::string::npos || svg.find("</svg>") == std::string::npos) {
            problem(name, "drawing " + svgName + " is not an SVG", line);
            return;
        }
        // A missing or non-numeric size comes back as -1 and is reported here as a wrong size.
        if (svgAttribute(svg, "width") != f.pictureWidth || svgAttribute(svg, "height") != f.pictureHeight)
            problem(name, "drawing " + svgName + " is not drawn at " + std::to_string(f.pictureWidth) + " x " +
                              std::to_string(f.pictureHeight),
                    line);
        // Plain shapes and paths only: nothing the renderer may lack, nothing outside the file.
        for (const char* banned : {"<image", "<text", "<filter", "<foreignObject", "<script", "href=\"http",
                                   "href=\"file", "href=\"data", "url(http"}) {
            // A plain search over the whole text: "<text" also finds "<textPath", and each entry
            // is reported once however often it occurs.
            if (svg.find(banned) != std::string::npos)
                problem(name, "drawing " + svgName + " uses " + banned, line);
        }
    }

    void checkLabels(const BankFile& f, const std::string& name, const std::string& bytes,
                     const std::vector<std::string>& lines) {
        // With a CR at the end, "A" CR "B" CR splits into "A", "B" and an empty third line.
        if (!bytes.empty() && bytes.back() == '\r')
            problem(name, "ends with a CR, which adds an empty label");
        result_.cards[f.base] = static_cast<int32_t>(lines.size());
        // Kept even when the labels are wrong, so that the records are measured against the labels
        // actually in the file.
        labels_[f.base] = lines;
        for (size_t i = 0; i < lines.size(); ++i) {
            // Names each label that is unknown to the sheet; the comparison after the loop also
            // catches a missing label or a changed order.
            if (std::find(f.templateLabels.begin(), f.templateLabels.end(), lines[i]) == f.templateLabels.end())
                problem(name, "label \"" + lines[i] + "\" is no field of the sheet", static_cast<int32_t>(i + 1));
        }
        if (lines != f.labels) {
            std::string want;
            for (const auto& l : f.labels) want += (want.empty() ? "" : ", ") + l;
            problem(name, "labels are not " + want);
        }
    }

    void checkRecords(const BankFile& f, const std::string& name, const std::vector<std::string>& lines) {
        const auto it = labels_.find(f.labelsBase);
        // Past this test the label count is at least 1, which the remainder and the record loop
        // below both need.
        if (it == labels_.end() || it->second.empty()) {
            problem(name, "its labels file " + f.labelsBase + ".u8 is missing or empty");
            return;
        }
        const size_t k = it->second.size();
        size_t filled = 0;
        // Every blank line is left out here, even one inside a record, so this total can be uneven
        // where the loop below finds no short record.
        for (const auto& l : lines) filled += l.empty() ? 0 : 1;
        if (filled % k != 0)
            problem(name, std::to_string(filled) + " lines (blank separators aside), not a multiple of " +
                              std::to_string(k) + " labels");
        // Records as the reader makes them: k lines, then any blank lines are skipped.
        int32_t count = 0;
        std::set<std::string> names;
        size_t i = 0;
        while (i < lines.size()) {
            const auto first = static_cast<int32_t>(i + 1);
            ++count;
            size_t taken = 0;
            // A blank line met here takes the place of a field; only blanks after a full record
            // are separators. A file that opens with a blank line therefore starts with a nameless
            // record.
            for (; taken < k && i < lines.size(); ++taken, ++i) {
                checkLength(f, name, lines[i], static_cast<int32_t>(i + 1));
                if (lines[i].empty())
                    problem(name, taken == 0 ? "record without a name" : "empty field inside a record",
                            static_cast<int32_t>(i + 1));
            }
            if (taken < k) problem(name, "short last record", first);
            // A record's first line is its name. first counts from 1, hence the step back to an
            // index; empty names were reported above and are not compared.
            if (!lines[first - 1].empty() && !names.insert(lines[first - 1]).second)
                problem(name, "the same name twice", first);
            while (i < lines.size() && lines[i].empty()) ++i;
        }
        result_.cards[f.base] = count;
        if (count < f.minCards)
            problem(name, std::to_string(count) + " records, fewer than " + std::to_string(f.minCards));
    }

    // The delivered folder holds the edition's files and picture folders only,
    // and a picture folder only the pictures its bank names.
    void checkNothingElse(const std::vector<BankFile>& files) {
        std::set<std::string> wantFiles, wantFolders;
        for (const auto& f : files) {
            wantFiles.insert(f.base + ".u8");
            if (f.pictures) wantFolders.insert(f.base);
        }
        std::error_code ec;
        // With an error code, a folder that cannot be opened gives an empty listing instead of an
        // exception.
        for (const auto& e : fs::directory_iterator(layout_.banks, ec)) {
            const std::string n = e.path().filename().string();
            if (e.is_directory()) {
                if (!wantFolders.count(n)) problem(n + "/", "a folder no bank of this edition reads");
            } else if (!wantFiles.count(n)) {
                problem(n, "a file no bank of this edition reads");
            }
        }
        // The listing above can only show what is too much, so the wanted picture folders are
        // looked up one by one; wanted files were already tested by checkFile.
        for (const auto& folder : wantFolders) {
            if (!fs::is_directory(layout_.banks / folder, ec)) problem(folder + "/", "picture folder missing");
        }
    }

    // Both are references to the caller's objects, which must outlive the Checker; check keeps
    // them alive for the whole run.
    const Layout& layout_;
    Result& result_;
    // Keyed by the base name of the labels file, "FLD" included, which is what labelsBase holds.
    std::map<std::string, std::vector<std::string>> labels_;
    plat::PictureRef measure_;
};

}  // namespace

std::vector<std::string> splitAtCR(const std::string& bytes) {
    std::vector<std::string> lines;
    // An empty file has no lines at all, not one empty line.
    if (bytes.empty()) return lines;
    size_t start = 0;
    for (;;) {
        const size_t cr = bytes.find('\r', start);
        // CR separates lines and does not end them: text after the last CR is always one more
        // line, empty if the file ends there.
        if (cr == std::string::npos) {
            lines.push_back(bytes.substr(start));
            return lines;
        }
        lines.push_back(bytes.substr(start, cr - start));
        start = cr + 1;
    }
}

// The file names are themselves translated texts, so each language has its own set. The list has
// 19 descriptions, as each of the three record banks adds two.
std::vector<BankFile> editionFiles(int32_t language) {
    using globDrel::MU;
    std::vector<BankFile> out;
    const std::string tale = MU("hzdf conte", language);
    for (int i = 1; i <= 5; ++i)
        out.push_back(withPictures(captions(cards(tale + std::to_string(i), 12, 24), kFanBackWidth), kFanWindowWidth,
                                   kFanWindowHeight));
    // At least 60 cards of at most 32 characters; the two numbers have the same meaning in the
    // other cards calls.
    out.push_back(cards(MU("hzdf titres", language), 60, 32));
    out.push_back(cards(MU("hzdf sujets", language), 60, 48));
    out.push_back(cards(MU("hzdf debuts", language), 40, 260));
    out.push_back(withPictures(cards(MU("hzdf images", language), 16, 0), kCoverWidth, kCoverHeight));
    addRecordBank(out, MU("hzdf pers", language),
                  {"z3newlb", "z3 desc", "z3 sitper", "z3 qua", "z3 def", "z3 aim", "z3 aimpa"},
                  kCharacterFields, language);
    addRecordBank(out, MU("hzdf obje", language), {"z3newlb", "z3 desc", "z3 hist", "z3 carpar"},
                  kObjectFields, language);
    addRecordBank(out, MU("hzdf lieu", language), {"z3newlb", "z3 sitgeo", "z3 desc", "z3 atmos"},
                  kPlaceFields, language);
    out.push_back(withPictures(captions(cards(MU("hzdf actions", language), 24, 28), kEventBackWidth),
                               kEventWindowWidth, kEventWindowHeight));
    const std::string word = MU("hzdf mot", language);
    for (int i = 1; i <= 3; ++i) out.push_back(captions(cards(word + std::to_string(i), 60, 20), kFanBackWidth));
    return out;
}

// The Checker lives for this one call, so no labels carry over from one edition to the next.
Result check(const Layout& layout) {
    Result r;
    Checker(layout, r).run();
    return r;
}

}  // namespace hazBankCheck
