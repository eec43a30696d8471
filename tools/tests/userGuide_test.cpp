// The user's guide of each edition: the build puts the PDF the Help menu
// opens (the text table's "UserGuidePDF") beside the programs; its source
// names every zone of the edition's Workspace menu, and every picture it
// shows is one of the program's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/io/FolderItem.h"

namespace {

const std::string kAssets = JUX_ASSETS_DIR;
const std::string kData = std::string(JUX_ASSETS_DIR) + "/../product/data";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The English (column 1) or French (column 2) text of a key of a table file.
std::string tableText(const std::string& file, const std::string& key, int column) {
    std::istringstream lines(readAll(kData + "/" + file));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::vector<std::string> cell;
        for (std::string c; std::getline(cells, c, '\t');) cell.push_back(c);
        if (cell.size() == 3 && cell[0] == key) return cell[size_t(column)];
    }
    return {};
}

// A menu caption as shown: without its access-key mark, apostrophes alike.
std::string shown(std::string caption) {
    caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
    return caption;
}

std::string sameApostrophes(std::string text) {
    for (size_t at; (at = text.find("\xE2\x80\x99")) != std::string::npos;) text.replace(at, 3, "'");
    return text;
}

class UserGuide : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(BothEditions, UserGuide, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "English" : "French"; });

TEST_P(UserGuide, ThePdfTheHelpMenuOpensIsBesideTheProgram) {
    const std::string name = tableText("textTable.tsv", "UserGuidePDF", GetParam());
    ASSERT_FALSE(name.empty());
    const plat::FolderItem pdf = plat::FolderItem::applicationFolder().Child(name);
    ASSERT_TRUE(pdf.isRegularFile()) << name;
    EXPECT_EQ(readAll(pdf.NativePath()).substr(0, 5), "%PDF-");
    // Its pictures make it more than a page of text.
    EXPECT_GT(pdf.Length(), 100 * 1024);
}

TEST_P(UserGuide, ItsSourceNamesEveryZoneAndShowsOnlyTheProgramsPictures) {
    const std::string name = tableText("textTable.tsv", "UserGuidePDF", GetParam());
    const std::string source = kAssets + "/guide/" + name.substr(0, name.size() - 4) + ".html";
    const std::string html = readAll(source);
    ASSERT_FALSE(html.empty()) << source;
    const std::string text = sameApostrophes(html);
    for (int zone = 0; zone <= 6; ++zone) {
        const std::string caption = shown(tableText("menus.tsv", "mnuZoneGo" + std::to_string(zone), GetParam()));
        ASSERT_FALSE(caption.empty());
        EXPECT_NE(text.find(caption), std::string::npos) << caption;
    }
    const QStringList folders = {QString::fromStdString(kAssets + "/guide"), QString::fromStdString(kAssets + "/bitmaps"),
                                 QString::fromStdString(kAssets + (GetParam() == 1 ? "/windows/en" : "/windows/fr")),
                                 QString::fromStdString(kAssets + "/windows"),
                                 QString::fromStdString(kAssets + "/haz/pictures")};
    const QRegularExpression img("<img src=\"([^\"]+)\"");
    int pictures = 0;
    for (auto m = img.globalMatch(QString::fromStdString(html)); m.hasNext(); ++pictures) {
        const QString file = m.next().captured(1);
        bool found = false;
        for (const QString& folder : folders) {
            const QString path = QDir(folder).filePath(file);
            if (!QFileInfo::exists(path)) continue;
            found = file.endsWith(".svg") ? QSvgRenderer(path).isValid() : !QImage(path).isNull();
            break;
        }
        EXPECT_TRUE(found) << file.toStdString();
    }
    EXPECT_GE(pictures, 10);
}

// What pdftotext reads on each page of a PDF: the page's height and its
// words with their top and bottom, in points; empty when it cannot run.
struct PdfWord {
    double top, bottom;
    std::string text;
};
struct PdfPage {
    double height = 0;
    std::vector<PdfWord> words;
    std::vector<std::string> lines;
};

std::string run(const QStringList& arguments) {
    QProcess p;
    p.start("pdftotext", arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

std::vector<PdfPage> readPages(const std::string& pdf) {
    std::vector<PdfPage> pages;
    const QString file = QString::fromStdString(pdf);
    const QString boxes = QString::fromStdString(run({"-bbox", file, "-"}));
    const QRegularExpression page("<page width=\"[\\d.]+\" height=\"([\\d.]+)\">(.*?)</page>",
                                  QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression word("yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)<");
    for (auto p = page.globalMatch(boxes); p.hasNext();) {
        const auto m = p.next();
        PdfPage out;
        out.height = m.captured(1).toDouble();
        for (auto w = word.globalMatch(m.captured(2)); w.hasNext();) {
            const auto wm = w.next();
            out.words.push_back({wm.captured(1).toDouble(), wm.captured(2).toDouble(), wm.captured(3).toStdString()});
        }
        const int n = int(pages.size()) + 1;
        std::istringstream text(run({"-f", QString::number(n), "-l", QString::number(n), file, "-"}));
        for (std::string line; std::getline(text, line);)
            if (line.find_first_not_of(" \f") != std::string::npos) out.lines.push_back(line);
        pages.push_back(std::move(out));
    }
    return pages;
}

// Each page holds its own lines once: none drawn again, hidden in the
// margins, from the page before or after, which a search, a copy or a screen
// reader would meet twice. The pages' margins are 18 mm (51 points).
void expectEveryLineOnOnePageOnce(const std::string& pdf) {
    const std::vector<PdfPage> pages = readPages(pdf);
    ASSERT_GE(pages.size(), 2u) << pdf;
    const double margin = 45;
    for (size_t n = 0; n < pages.size(); ++n) {
        ASSERT_FALSE(pages[n].words.empty()) << "page " << n + 1;
        for (const PdfWord& w : pages[n].words) {
            EXPECT_GE(w.top, margin) << "page " << n + 1 << ": " << w.text;
            EXPECT_LE(w.bottom, pages[n].height - margin) << "page " << n + 1 << ": " << w.text;
        }
        if (n == 0) continue;
        for (const std::string& line : pages[n].lines)
            EXPECT_EQ(std::count(pages[n - 1].lines.begin(), pages[n - 1].lines.end(), line), 0)
                << "page " << n + 1 << " again: " << line;
    }
}

bool havePdftotext() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

TEST_P(UserGuide, EveryLineIsOnOnePageOnce) {
    if (!havePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string name = tableText("textTable.tsv", "UserGuidePDF", GetParam());
    expectEveryLineOnOnePageOnce(plat::FolderItem::applicationFolder().Child(name).NativePath());
}

// The guide's text, its tags left out and its spaces and line ends as one space.
std::string guideText(int column) {
    const std::string file = column == 1 ? "Jux User's guide.html" : "Guide utilisation Jux.html";
    std::string html = readAll(kAssets + "/guide/" + file), text;
    bool inTag = false, space = false;
    for (char c : html) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag && (c == ' ' || c == '\n' || c == '\r' || c == '\t')) space = true;
        else if (!inTag) {
            if (space && !text.empty()) text += ' ';
            space = false;
            text += c;
        }
    }
    return text;
}

// The guide names the plan's steps as the plan's own columns do, says (in
// English) that the help pages and the sheets it offers are in French, and
// its PDF names its own edition as its creator.
TEST_P(UserGuide, ItNamesThePlansColumnsTheSheetsLanguageAndItsOwnEdition) {
    const std::string text = guideText(GetParam());
    for (const char* key : {"storyline01", "storyline02", "storyline03", "storyline04", "storyline05"}) {
        const std::string column = tableText("textTable.tsv", key, GetParam());
        ASSERT_GT(column.size(), 3u) << key;
        EXPECT_NE(text.find(column.substr(3)), std::string::npos) << column;
    }
    if (GetParam() == 1) {
        EXPECT_NE(text.find("Bavik’s help pages and the printable sheets are in French."), std::string::npos);
        EXPECT_NE(text.find("These sheets, like the help pages Bavik opens, are in French."), std::string::npos);
    }
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    const std::string name = tableText("textTable.tsv", "UserGuidePDF", GetParam());
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(plat::FolderItem::applicationFolder().Child(name).NativePath())});
    ASSERT_TRUE(info.waitForFinished(60000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch creator = QRegularExpression("^Creator:\\s*(.*)$", QRegularExpression::MultilineOption).match(out);
    ASSERT_TRUE(creator.hasMatch()) << out.toStdString();
    EXPECT_EQ(creator.captured(1).trimmed().toStdString(), tableText("textTable.tsv", "appName", GetParam()));
}

// The booklet's folding is the one its sheets are printed for: each sheet
// folded in two on its own and laid after the one before (a pile folded in
// two would read 1, 2, 5, 6, 7, 8, 3, 4), with both ways of printing it.
TEST_P(UserGuide, ItFoldsTheBookletAsItsSheetsArePrinted) {
    if (!havePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string name = tableText("textTable.tsv", "UserGuidePDF", GetParam());
    std::string text;
    for (const PdfPage& page : readPages(plat::FolderItem::applicationFolder().Child(name).NativePath()))
        for (const PdfWord& w : page.words) text += w.text + " ";
    text = sameApostrophes(text);
    const bool english = GetParam() == 1;
    const std::vector<std::string> told =
        english ? std::vector<std::string>{"Fold each sheet in two on its own", "pages 1 to 4", "pages 5 to 8",
                                           "one after the other", "cover around them", "staple near the fold",
                                           "one side only", "both sides by itself", "back of the cover stays blank"}
                : std::vector<std::string>{"Plie chaque feuille en deux toute seule", "pages 1 à 4", "pages 5 à 8",
                                           "l'une après l'autre", "couverture pliée autour", "agrafe près du pli",
                                           "que d'un côté", "des deux côtés toute seule",
                                           "dos de la couverture reste blanc"};
    for (const std::string& words : told) EXPECT_NE(text.find(words), std::string::npos) << words;
    for (const std::string& words : {std::string("fold the pile in two"), std::string("plie le paquet en deux")})
        EXPECT_EQ(text.find(words), std::string::npos) << words;
    const std::string source = readAll(kAssets + "/guide/" + name.substr(0, name.size() - 4) + ".html");
    EXPECT_NE(source.find("<img src=\"fold booklet.svg\""), std::string::npos);
}

// The booklet's steps name the paper its pages are printed on (an A4
// booklet on A3 sheets), the edge its sheets turn on, with how to put the
// pile back in a one-sided printer, and the screen's own captions; the fold
// picture folds the half with page 4 back, behind page 1 (both outside), as
// the text says, not over it.
TEST_P(UserGuide, ItsBookletStepsNameThePaperTheEdgeAndTheScreensCaptions) {
    const bool english = GetParam() == 1;
    const std::string text = sameApostrophes(guideText(GetParam()));
    const std::vector<std::string> told =
        english ? std::vector<std::string>{"A4 pages is printed on A3 sheets", "by their short edge",
                                           "put them back in the printer the way it takes a sheet",
                                           "Try it with one sheet first", "flip on the short edge"}
                : std::vector<std::string>{"pages A4 s'imprime sur des feuilles A3", "par leur bord court",
                                           "remets-les dans l'imprimante dans le sens où elle prend une feuille",
                                           "Essaie d'abord avec une seule feuille", "réglé sur le bord court"};
    for (const std::string& words : told) EXPECT_NE(text.find(words), std::string::npos) << words;
    const std::string html = sameApostrophes(
        readAll(kAssets + "/guide/" + (english ? "Jux User's guide.html" : "Guide utilisation Jux.html")));
    for (const char* key : {"LAYBTNsetup", "LAYCov", "LAYback", "LAYro", "LAYvo", "LAYall", "LAYBTNprint"}) {
        const std::string caption = sameApostrophes(tableText("textTable.tsv", key, GetParam()));
        ASSERT_FALSE(caption.empty()) << key;
        EXPECT_NE(html.find("<b>" + caption + "</b>"), std::string::npos) << key << ": " << caption;
    }
    EXPECT_EQ(html.find("Dos du livre"), std::string::npos);
    // The fold's arrow: dashed (it goes behind the sheet) and below the
    // sheet, from the half with page 4 to the half with page 1.
    const std::string svg = readAll(kAssets + "/guide/fold booklet.svg");
    const QRegularExpression arrow("<g id=\"fold-arrow\">.*?<path d=\"M([\\d.]+) ([\\d.]+) q([\\d.]+) ([\\d.-]+) "
                                   "([\\d.]+) ([\\d.-]+)\"[^>]*stroke-dasharray",
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression sheet("<rect x=\"([\\d.]+)\" y=\"([\\d.]+)\" width=\"([\\d.]+)\" height=\"([\\d.]+)\"[^>]*/>\\s*"
                                   "<path d=\"M([\\d.]+) ");
    const auto a = arrow.match(QString::fromStdString(svg));
    const auto r = sheet.match(QString::fromStdString(svg), svg.find("<rect", svg.find("<rect") + 1));
    ASSERT_TRUE(a.hasMatch());
    ASSERT_TRUE(r.hasMatch());
    const double sheetBottom = r.captured(2).toDouble() + r.captured(4).toDouble(), fold = r.captured(5).toDouble();
    const double x0 = a.captured(1).toDouble(), y0 = a.captured(2).toDouble();
    const double x1 = x0 + a.captured(5).toDouble(), y1 = y0 + a.captured(6).toDouble();
    EXPECT_GT(std::min(y0, y1), sheetBottom) << "the arrow passes over the sheet: 4 would fold onto 1";
    EXPECT_LT(x0, fold);
    EXPECT_GT(x1, fold);
}

// Long paragraphs that cross the pages' ends, and a table: each moves whole
// to the next page, and nothing is drawn twice.
TEST(HelpPdf, AParagraphOrATableThatWouldCrossAPageMovesWhole) {
    if (!havePdftotext()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::string html = "<html><body>";
    for (int p = 0; p < 30; ++p) {
        html += "<p>Paragraph" + std::to_string(p);
        for (int w = 0; w < 60; ++w) html += " word" + std::to_string(p) + "x" + std::to_string(w);
        html += "</p><table cellpadding=\"12\"><tr><td>Cell" + std::to_string(p) + " one two three four five six</td></tr></table>";
    }
    html += "</body></html>";
    const QString source = folder.filePath("long.html"), pdf = folder.filePath("long.pdf");
    {
        std::ofstream out(source.toStdString(), std::ios::binary);
        out << html;
    }
    QProcess make;
    make.start(QString::fromStdString(plat::FolderItem::applicationFolder().Child("makeHelpPdfs").NativePath()),
               {"--guide", source, pdf, folder.path()});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    expectEveryLineOnOnePageOnce(pdf.toStdString());
    // Nothing was lost on the way: every paragraph and every cell is there.
    std::string text;
    for (const PdfPage& page : readPages(pdf.toStdString()))
        for (const PdfWord& w : page.words) text += w.text + " ";
    for (int p = 0; p < 30; ++p) {
        EXPECT_NE(text.find("Paragraph" + std::to_string(p) + " "), std::string::npos) << p;
        EXPECT_NE(text.find("word" + std::to_string(p) + "x59 "), std::string::npos) << p;
        EXPECT_NE(text.find("Cell" + std::to_string(p) + " "), std::string::npos) << p;
    }
}

}  // namespace
