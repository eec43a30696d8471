// The manuscript printed through the printer to PDF files: a text that fits
// one printed page takes one sheet, a longer one every sheet it needs and no
// more, each sheet holding some of its text (none only the sheet's frame or
// margin), and every word of it printed.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "ManuscriptTestSupport.h"
#include "testkit/PdfText.h"
#include "testkit/PrinterDouble.h"

namespace manuscriptTest {
namespace {

// The words of the story: "w" and a number, so that no word of the header
// or the footer counts as one.
bool storyWord(const std::string& w) {
    return w.size() == 5 && w[0] == 'w' && std::isdigit(static_cast<unsigned char>(w[1]));
}

std::string number(int n) {
    std::string s = std::to_string(n);
    return "w" + std::string(4 - s.size(), '0') + s;
}

class PrintedSheets : public ManuscriptFixture {
public:
    void SetUp() override {
        language = 1;
        ManuscriptFixture::SetUp();
        plat::testing::clearPrinterDialogs();
    }
    void TearDown() override {
        plat::testing::clearPrinterDialogs();
        ManuscriptFixture::TearDown();
    }
    // The story printed on A4 to a PDF file; the words of each sheet.
    std::vector<std::vector<std::string>> print(const std::string& name) {
        const std::string path = folder.file(name).string();
        plat::testing::answerNextPageSetups(
            {{true, "jux-print 1;paper=A4;orientation=portrait;margins=36,36,36,36;resolution=300", 300}});
        plat::testing::answerNextPrintDialogs({{true, {}, path, 300}});
        canvas->drawRemote();
        view->print(event());
        std::vector<std::vector<std::string>> sheets;
        const auto pages = plat::testing::pdfPageWords(path);
        EXPECT_EQ(plat::testing::pdfPageCount(path), int(pages.size()));
        for (const auto& p : pages) {
            sheets.emplace_back();
            for (const auto& w : p.words) sheets.back().push_back(w.text);
        }
        return sheets;
    }
};

TEST_F(PrintedSheets, OneLineTakesOneSheet) {
    typeStory({"Le petit dragon regarde la mer."});
    const auto sheets = print("one-line.pdf");
    ASSERT_EQ(sheets.size(), 1u) << "a sheet for nothing";
    std::string all;
    for (const std::string& w : sheets[0]) all += w + " ";
    EXPECT_NE(all.find("Le petit dragon regarde la mer."), std::string::npos) << all;
}

TEST_F(PrintedSheets, ALongerTextTakesTheSheetsItNeedsEachWithSomeOfIt) {
    // Texts ending at several places of their last printed page, so that
    // one of them ends just before a page's end.
    for (const int words : {700, 880, 910, 960, 1000}) {
        SCOPED_TRACE(std::to_string(words) + " words");
        std::vector<std::string> paragraphs;
        std::string p;
        for (int n = 1; n <= words; ++n) {
            p += (p.empty() ? "" : " ") + number(n);
            if (n % 12 == 0 || n == words) {
                paragraphs.push_back(p);
                p.clear();
            }
        }
        typeStory(paragraphs);
        const auto sheets = print("long-" + std::to_string(words) + ".pdf");
        ASSERT_GE(sheets.size(), 2u);
        std::set<std::string> printed;
        for (size_t s = 0; s < sheets.size(); ++s) {
            int own = 0;
            for (const std::string& w : sheets[s])
                if (storyWord(w)) {
                    printed.insert(w);
                    ++own;
                }
            EXPECT_GT(own, 0) << "sheet " << s + 1 << " of " << sheets.size() << " holds none of the text";
        }
        EXPECT_EQ(printed.size(), size_t(words)) << "words missing from the print";
    }
}

}  // namespace
}  // namespace manuscriptTest
