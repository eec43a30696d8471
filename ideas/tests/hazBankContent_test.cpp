// The idea banks delivered with the program: the sources of both editions and
// the folder the build puts beside the executable pass the bank checker, and
// the checker finds each fault that would make a reader lose or spoil cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "ideas/globDrelHazard.h"
#include "ideas/hazBankCheck.h"
#include "platform/io/FolderItem.h"
#include "testkit/TestSupport.h"
#include "product/Edition.h"
#include "product/globDrelTexts.h"

namespace fs = std::filesystem;
using hazBankCheck::Layout;
using hazBankCheck::PictureForm;

namespace {

// Binary mode keeps CR, LF and CR LF as they stand in the file, which the line-end tests and the
// byte comparison below depend on. A file that cannot be opened reads as an empty string, so a
// wrong path shows up as a failed comparison and not as an error here.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The old content is replaced whole, and binary mode stops a written "\r\n" or "\n" from being
// changed on the way to disk. The stream closes when the function returns, so a check run right
// after it reads the new bytes.
void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Gives the source folder's name for a language number: 0 is "en", and any other number counts as
// "fr".
std::string edition(int32_t language) { return language == 0 ? "en" : "fr"; }

// Puts the problems one below the other for a failure message; with no problems the string is
// empty and the message gains nothing.
std::string allProblems(const hazBankCheck::Result& r) {
    std::string s;
    for (const auto& p : r.problems) s += "\n  " + p;
    return s;
}

// The shipped text table gives the base names and the sheets' field labels.
class HazBanks : public ::testing::Test {
protected:
    // The text table is read once for the suite, with the application folder pointed at the
    // product data for just that call; the empty path afterwards takes the override away again.
    // Success and reason are kept in statics because the tests look at them later, in SetUp.
    static void SetUpTestSuite() {
        plat::FolderItem::overrideApplicationFolder(JUX_PRODUCT_DATA_DIR);
        std::string why;
        loaded = globDrel::initGlobDrelTranslationDictionary(&why);
        loadError = why;
        plat::FolderItem::overrideApplicationFolder({});
    }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to ask for
    // bank names or field labels from a table that was not read.
    void SetUp() override { ASSERT_TRUE(loaded) << loadError; }

    // Both editions share one folder of SVG drawings, while their bank files lie in a folder per
    // language.
    static Layout sources(int32_t language) {
        Layout l;
        l.banks = fs::path(JUX_HAZ_SOURCE_DIR) / edition(language);
        l.pictures = fs::path(JUX_HAZ_SOURCE_DIR) / "pictures";
        l.form = PictureForm::Svg;
        l.language = language;
        return l;
    }
    // The pictures path stays unset here: the built pictures are PNG files in folders beside the
    // bank files, such as banks/tale1/. The language is that of the edition being built, so one
    // build tests one delivered folder.
    static Layout built() {
        Layout l;
        l.banks = JUX_HAZ_BUILT_DIR;
        l.form = PictureForm::Png;
        l.language = globDrel::editionLanguage();
        return l;
    }

    static inline bool loaded = false;
    static inline std::string loadError;
};

// The 19 counts the entries of r.cards, which holds one card count per file under the file's base
// name; it is not a number of cards. A bank file added to or taken from an edition changes this
// number and the one in the next test.
TEST_F(HazBanks, SourcesOfBothEditionsPassTheChecker) {
    for (int32_t language : {0, 1}) {
        SCOPED_TRACE(edition(language));
        const auto r = hazBankCheck::check(sources(language));
        EXPECT_TRUE(r.ok()) << allProblems(r);
        EXPECT_EQ(r.cards.size(), 19u);
    }
}

// The listing looks at the top level only, so the pictures inside the 7 folders do not count as
// files. A stray or forgotten entry in the delivered folder changes one of the two totals.
TEST_F(HazBanks, TheBuiltFolderHoldsItsEditionWholeAndPasses) {
    const Layout l = built();
    const auto r = hazBankCheck::check(l);
    EXPECT_TRUE(r.ok()) << allProblems(r);
    int files = 0, folders = 0;
    // The conditional yields the counter itself, not a copy of its value, so the += adds to either
    // folders or files.
    for (const auto& e : fs::directory_iterator(l.banks)) (e.is_directory() ? folders : files) += 1;
    EXPECT_EQ(files, 19);
    EXPECT_EQ(folders, 7);
    // The delivered folder holds the edition's sources as they stand.
    for (const auto& f : hazBankCheck::editionFiles(l.language)) {
        const std::string name = f.base + ".u8";
        // Compared byte for byte, so a build step that changed line ends or encoding on the way
        // would be caught even if the checker still accepted the result.
        EXPECT_EQ(readAll(l.banks / name), readAll(sources(l.language).banks / name)) << name;
    }
}

// The editions name their files differently (tale1 in one, conte1 in the other), so files are
// paired by their place in editionFiles and not by name. Both lists must therefore keep the same
// order. The sizes are asserted first because the loop uses one index for both lists.
TEST_F(HazBanks, BothEditionsHaveAsManyCardsInEveryBank) {
    const auto en = hazBankCheck::check(sources(0));
    const auto fr = hazBankCheck::check(sources(1));
    const auto enFiles = hazBankCheck::editionFiles(0), frFiles = hazBankCheck::editionFiles(1);
    ASSERT_EQ(enFiles.size(), frFiles.size());
    for (size_t i = 0; i < enFiles.size(); ++i)
        EXPECT_EQ(en.cards.at(enFiles[i].base), fr.cards.at(frFiles[i].base)) << enFiles[i].base;
}

// Pictures and captions are measured for the card backs that show them: the
// backs of the bitmap sources must have those sizes.
TEST_F(HazBanks, TheCardBacksHaveTheSizesThePicturesAreDrawnFor) {
    struct Back {
        const char* name;
        int32_t width, height;
    };
    for (const Back& b : {Back{"card4five", hazBankCheck::kFanBackWidth, hazBankCheck::kFanBackHeight},
                          Back{"card4three", hazBankCheck::kEventBackWidth, hazBankCheck::kEventBackHeight}}) {
        const fs::path svg = fs::path(JUX_BITMAPS_DIR) / (std::string(b.name) + ".svg");
        ASSERT_TRUE(fs::exists(svg)) << svg;
        const std::string text = readAll(svg);
        // Reads a number from the root element's attributes without an XML parser. The search
        // starts at "<svg", and the space before the key keeps "width" from matching inside
        // "stroke-width". For width, the text to skip is a space, 5 letters, an equals sign and a
        // quote, 8 characters or key.size() + 3; atoi then stops at the first character that is no
        // digit. An attribute that is not found gives -1, which matches no back size.
        const auto attr = [&](const std::string& key) {
            const size_t root = text.find("<svg");
            const size_t at = text.find(" " + key + "=\"", root);
            return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + key.size() + 3);
        };
        EXPECT_EQ(attr("width"), b.width) << b.name;
        EXPECT_EQ(attr("height"), b.height) << b.name;
    }
}

// With n carriage returns there are n + 1 lines, so a final CR leaves an empty last line: "a\r"
// gives "a" and "". Empty input is the exception and gives no line at all. An LF is ordinary text,
// so after CR LF it stands at the start of the next line.
TEST(HazBankLines, AreCutAtCarriageReturnsOnly) {
    using V = std::vector<std::string>;
    const struct {
        std::string bytes;
        V lines;
    } cases[] = {
        {"", V{}},
        {"a", V{"a"}},
        {"a\r", V{"a", ""}},
        {"a\nb", V{"a\nb"}},
        {"a\r\nb\r", V{"a", "\nb", ""}},
        {"\r\r", V{"", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(hazBankCheck::splitAtCR(c.bytes), c.lines) << c.bytes;
}

// One fault put into a copy of the English sources, and what the checker says.
struct Fault {
    const char* what;
    const char* file;  // the damaged file, as it is named in the English edition
    // Changes the file's bytes in place, before they are written back to the copy. It is left
    // empty for the missing file, where the report text "missing" tells the loop to delete the
    // file instead.
    std::function<void(std::string&)> damage;
    const char* report;  // part of the problem the checker must give for that file
};

// The assertion makes sure that the text to damage is really there. Without it a changed bank
// source would leave the file undamaged, and the test would fail later with a less telling
// message.
void replaceFirst(std::string& s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    s.replace(at, from.size(), to);
}

// The n-th line (from 0) of a CR-cut file.
std::string& nthLine(std::vector<std::string>& lines, size_t n) { return lines.at(n); }

// The CR goes between lines and not after the last, which makes this the reverse of splitAtCR: "a"
// and "" join to "a\r" again. Lines that were not edited therefore come back with the same bytes.
std::string joinCR(const std::vector<std::string>& lines) {
    std::string s;
    for (size_t i = 0; i < lines.size(); ++i) s += (i ? "\r" : "") + lines[i];
    return s;
}

void editLines(std::string& bytes, const std::function<void(std::vector<std::string>&)>& edit) {
    auto lines = hazBankCheck::splitAtCR(bytes);
    edit(lines);
    bytes = joinCR(lines);
}

class HazBankFaults : public HazBanks {
protected:
    // A new copy of the English bank files is made for the test, so the damage never touches the
    // sources. Without the recursive option the copy takes just the files lying directly in the
    // folder, which is enough since the drawings are kept elsewhere.
    void SetUp() override {
        HazBanks::SetUp();
        fs::copy(sources(0).banks, scratch_.path() / "en");
    }
    // Only the banks path moves to the scratch folder; the pictures are still looked up among the
    // source drawings. That is how a line naming nosuch.png comes to be reported as having no
    // drawing.
    Layout copy() const {
        Layout l = sources(0);
        l.banks = scratch_.path() / "en";
        return l;
    }
    plat::testing::ScratchAppFolder scratch_;
};

TEST_F(HazBankFaults, EveryFaultOfTheSourcesIsReportedWithItsFile) {
    const Fault faults[] = {
        {"a byte order mark", "titles.u8", [](std::string& s) { s.insert(0, "\xEF\xBB\xBF"); }, "byte order mark"},
        {"CR LF line ends", "topics.u8", [](std::string& s) { replaceFirst(s, "\r", "\r\n"); }, "LF"},
        {"a byte that is not UTF-8", "starts.u8", [](std::string& s) { s.insert(5, "\xE9"); }, "not valid UTF-8"},
        {"a line of three columns", "word1.u8", [](std::string& s) { s.insert(0, "a\tb\tc\r"); }, "two tabs"},
        {"a picture name with capitals", "tale3.u8",
         [](std::string& s) { editLines(s, [](auto& l) { nthLine(l, 0) = "A wolf\tWolf.png"; }); }, "lower-case"},
        {"a picture without its drawing", "tale2.u8",
         [](std::string& s) { editLines(s, [](auto& l) { nthLine(l, 1) = "An owl\tnosuch.png"; }); }, "no drawing"},
        {"a tale card without a picture", "tale5.u8",
         [](std::string& s) { editLines(s, [](auto& l) { nthLine(l, 2) = "A deep river"; }); }, "without a picture"},
        {"a cover line without a picture", "images.u8",
         [](std::string& s) { editLines(s, [](auto& l) { nthLine(l, 0) = "A castle"; }); }, "without a picture"},
        {"a picture column in a word bank", "word2.u8", [](std::string& s) { s.insert(0, "wand\twand.png\r"); },
         "picture column"},
        {"a labels file ending with a CR", "charFLD.u8", [](std::string& s) { s += "\r"; }, "ends with a CR"},
        {"a label the sheet lacks", "placFLD.u8", [](std::string& s) { replaceFirst(s, "Atmosphere", "Mood"); },
         "no field of the sheet"},
        {"a record one line short", "obje.u8",
         [](std::string& s) { editLines(s, [](auto& l) { l.erase(l.begin() + 1); }); }, "not a multiple"},
        {"a record without its name", "char.u8",
         [](std::string& s) { editLines(s, [](auto& l) { nthLine(l, 0) = ""; }); }, "without a name"},
        {"a caption wider than its card", "tale1.u8",
         [](std::string& s) { editLines(s, [](auto& l) { nthLine(l, 0) = "WWWWWWWWWWWW\thero_pilot.png"; }); },
         "wider than"},
        {"a title too long for its card", "titles.u8",
         [](std::string& s) { s.insert(0, "A title much too long to stay on its card\r"); }, "longer than 32"},
        {"a word bank of a few words", "word3.u8",
         [](std::string& s) { editLines(s, [](auto& l) { l.resize(10); }); }, "fewer than 60"},
        {"a missing bank file", "actions.u8", [](std::string&) {}, "missing"},
    };
    // One copy serves all the faults in turn: a round damages one file, checks, and puts the good
    // bytes back. The order of the table therefore does not matter.
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        const fs::path file = copy().banks / f.file;
        const std::string good = readAll(file);
        std::string bad = good;
        f.damage(bad);
        if (std::string(f.report) == "missing")
            fs::remove(file);
        else
            writeAll(file, bad);
        // Only the damaged bank is read (with its labels file for records).
        Layout l = copy();
        const std::string base = fs::path(f.file).stem().string();
        l.only = {base};
        // Records cannot be checked without their labels, so for obje.u8 the set becomes obje and
        // objeFLD. For charFLD.u8 the name tried is charFLDFLD.u8, which does not exist, and the
        // labels file is checked alone.
        if (fs::exists(l.banks / (base + "FLD.u8"))) l.only.insert(base + "FLD");
        const auto r = hazBankCheck::check(l);
        bool reported = false;
        for (const auto& p : r.problems)
            reported |= p.rfind(f.file, 0) == 0 && p.find(f.report) != std::string::npos;
        EXPECT_TRUE(reported) << allProblems(r);
        writeAll(file, good);
        // The same layout must pass once the file is restored. This shows that the report came
        // from the damage, and that the next round starts from a sound copy.
        EXPECT_TRUE(hazBankCheck::check(l).ok()) << allProblems(hazBankCheck::check(l));
    }
}

// Faults of a delivered folder: its pictures and what else it holds.
TEST_F(HazBanks, FaultsOfTheBuiltFolderAreReported) {
    plat::testing::ScratchAppFolder scratch;
    const Layout good = built();
    const auto files = hazBankCheck::editionFiles(good.language);
    const std::string tale1 = files[0].base;  // tale1 or conte1
    // Takes the text after the first tab of the first card line: "A\ta.png" gives "a.png". The
    // first line of this bank must have a picture column, since two of the faults below act on
    // that picture's file.
    const std::string firstPicture = [&] {
        const auto lines = hazBankCheck::splitAtCR(readAll(good.banks / (tale1 + ".u8")));
        return lines.at(0).substr(lines.at(0).find('\t') + 1);
    }();
    std::string upper = firstPicture;
    // Turns the first letter into its capital by its distance from 'a', so "hero.png" becomes
    // "Hero.png". This holds just for names that begin with a lower-case letter a to z.
    upper[0] = static_cast<char>(upper[0] - 'a' + 'A');
    const struct {
        const char* what;
        std::function<void(const fs::path&)> damage;
        std::string report;
    } faults[] = {
        {"a picture that is no PNG", [&](const fs::path& d) { writeAll(d / tale1 / firstPicture, "not a png"); },
         "not a readable PNG"},
        {"a picture whose name differs in case",
         [&](const fs::path& d) { fs::rename(d / tale1 / firstPicture, d / tale1 / upper); }, "missing"},
        {"the other edition's file", [&](const fs::path& d) { writeAll(d / "stray.u8", "x"); },
         "no bank of this edition reads"},
        {"a picture folder missing", [&](const fs::path& d) { fs::remove_all(d / tale1); }, "missing"},
    };
    const fs::path dir = scratch.path() / "haz";
    fs::copy(good.banks, dir, fs::copy_options::recursive);
    Layout l = good;
    l.banks = dir;
    // Reading is limited to the first tale bank, yet the stray file must still be reported:
    // looking for files that do not belong goes beyond the banks named here.
    l.only = {tale1};
    for (const auto& f : faults) {
        SCOPED_TRACE(f.what);
        // The folder is removed before it is copied again because fs::copy refuses to write over
        // files that exist, and because a renamed picture would otherwise stay beside the fresh
        // one. The assertion then proves that the folder passes before it is damaged.
        fs::remove_all(dir / tale1);
        fs::remove(dir / "stray.u8");
        fs::copy(good.banks / tale1, dir / tale1);
        ASSERT_TRUE(hazBankCheck::check(l).ok());
        f.damage(dir);
        const auto r = hazBankCheck::check(l);
        bool reported = false;
        for (const auto& p : r.problems) reported |= p.find(f.report) != std::string::npos;
        EXPECT_TRUE(reported) << allProblems(r);
    }
}

// The last step of the check: every bank of the delivered folder read through
// the program's own deck reader, each with as many cards as the checker counts
// (`loaded` = cards - 1, the smallest of the five tale files for the tale
// bank) and none marked damaged; the first card of every bank with pictures
// shows its picture.
TEST_F(HazBanks, EveryBankReadsThroughTheDeckReader) {
    const Layout l = built();
    const auto r = hazBankCheck::check(l);
    ASSERT_TRUE(r.ok()) << allProblems(r);
    const auto files = hazBankCheck::editionFiles(l.language);
    ASSERT_EQ(files.size(), 19u);
    // Card count of the file at place i of the edition's list, so the numbers below follow the
    // order of editionFiles.
    const auto count = [&](size_t i) { return r.cards.at(files[i].base); };
    // The banks in their order, by the files that give their cards.
    const std::vector<int32_t> expected = {
        count(5), count(6), count(7),
        std::min({count(0), count(1), count(2), count(3), count(4)}),
        count(8), count(10), count(12), count(14), count(15), count(16), count(17), count(18)};

    // The deck reader works on program-wide state, so the language and the folder are saved, set
    // for this one call and put back. All of that happens before the first assertion on the banks,
    // because a failed ASSERT leaves the test at once and would skip the restoring.
    const int32_t language = globDrel::theApplicationLanguage;
    const auto folder = globDrel::hazardFolder;
    globDrel::theApplicationLanguage = l.language;
    globDrel::hazMachine.clear();
    plat::FolderItem::overrideApplicationFolder(l.banks.parent_path());
    globDrel::initHasardSystem();
    plat::FolderItem::overrideApplicationFolder({});
    // The list is copied before the global one is emptied, so the banks can be examined after the
    // program's state has been put back.
    const auto banks = globDrel::hazMachine;
    globDrel::hazMachine.clear();
    globDrel::hazardFolder = folder;
    globDrel::theApplicationLanguage = language;

    ASSERT_EQ(banks.size(), expected.size());
    for (size_t b = 0; b < banks.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(banks[b]->badlyDamaged);
        // `loaded` is the index of the last card and not a count: a bank of 12 cards has 11 here.
        EXPECT_EQ(banks[b]->loaded, expected[b] - 1);
    }
    for (size_t b : {size_t(3), size_t(4), size_t(8)}) {
        SCOPED_TRACE(b);
        const auto card = banks[b]->pickOne();
        ASSERT_TRUE(card);
        for (int32_t i = 0; i <= card->uBoundImage(); ++i) EXPECT_TRUE(card->image(i)) << card->text(i);
        // Needed beside the loop above, which runs no round at all when the card has no picture
        // entries (bound -1). Equal bounds mean as many pictures as texts.
        EXPECT_EQ(card->uBoundImage(), card->uBoundText());
    }
    // Bounds are last indexes, so 6 stands for seven field labels, and 2 in the next line for a
    // draw of three texts.
    EXPECT_EQ(banks[5]->fields->uBoundText(), 6);
    EXPECT_EQ(banks[9]->pickOne()->uBoundText(), 2);
}

}  // namespace
