// The user's guide of each edition: the build puts the PDF the Help menu
// opens (the text table's "UserGuidePDF") beside the programs; its source
// names every zone of the edition's Workspace menu, and every picture it
// shows is one of the program's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FolderItem.h"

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

}  // namespace
