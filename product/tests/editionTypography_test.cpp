// Each edition's texts read as written in its own language: every text a
// child sees, the rows of the shipped text table, the linking-word tables,
// the idea banks, the trace's boxes, the printable sheets' sources and the
// user's guides (the help pages are checked by the help's own tests). French
// keeps its spaces before ? ! : ; and inside « »; English takes no « », no
// French left behind and no American form; no sentence is left
// untranslated in the French column; the adverb is "every day", never
// "everyday".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/trace.h"
#include "platform/gui/MessageBox.h"
#include "product/globDrelTexts.h"
#include "store/textHook.h"
#include "fileboxes/questionBoxes.h"
#include "fileboxes/fileBoxes.h"
#include "store/fileMessages.h"
#include "testkit/DesktopAnswers.h"
#include "platform/io/FolderItem.h"
#include "product/TextTableFile.h"
#include "product/rewoTable.h"
#include "typographyCheck.h"

namespace {

struct Text {
    std::string where;
    std::string text;
};

std::string typographyReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<globDrel::TextRow> shippedRows() {
    std::vector<globDrel::TextRow> rows;
    std::string error;
    const plat::FolderItem file = plat::FolderItem(JUX_PRODUCT_DATA_DIR).Child("textTable.tsv");
    EXPECT_TRUE(globDrel::readTextTableFile(file, rows, error)) << error;
    EXPECT_GT(rows.size(), 500u);
    return rows;
}

// The boxes the program builds around a name or a path (a story's, a
// picture's, a folder's), in the edition's language, as shown.
std::vector<std::string> builtBoxes(bool french) {
    static const bool loaded = globDrel::initGlobDrelTranslationDictionary(nullptr);
    EXPECT_TRUE(loaded);
    const int32_t previousLanguage = globDrel::theApplicationLanguage;
    const auto previousText = fileUtils::textHook;
    const auto previousHookLanguage = fileUtils::languageHook;
    globDrel::theApplicationLanguage = french ? 1 : 0;
    fileUtils::textHook = [](const std::string& key) { return globDrel::MU(key); };
    fileUtils::languageHook = [] { return globDrel::theApplicationLanguage; };
    plat::testing::clearMessageBoxes();
    const plat::FolderItem story("/nowhere/Sans titre 1.jux"), notes("/nowhere/notes.jux");
    fileUtils::queryDlogNotFound(story, 1);
    fileUtils::queryDlogNotFound(notes, 2);
    fileUtils::queryDlogSave("Sans titre 1");
    fileUtils::queryDlogRevert("Sans titre 1");
    fileMessages::show(fileMessages::storyPictureLeftOutBox(plat::FolderItem("/nowhere/chat.png")));
    fileMessages::pictureMadeSmaller(plat::FolderItem("/nowhere/chat.png"));
    fileMessages::askOwnerChanges(fileMessages::ownerChangesBox(story));
    std::vector<std::string> boxes;
    for (const plat::MessageBoxRequest& box : plat::testing::shownMessageBoxes()) {
        boxes.push_back(box.text);
        boxes.push_back(box.explanation);
    }
    EXPECT_EQ(boxes.size(), 14u);
    boxes.push_back(fileMessages::reasonOfNewFileIn(plat::FolderItem("/nowhere"), EROFS));
    plat::testing::clearMessageBoxes();
    globDrel::theApplicationLanguage = previousLanguage;
    fileUtils::textHook = previousText;
    fileUtils::languageHook = previousHookLanguage;
    return boxes;
}

// Every text of one language: its column of the table and its linking words.
std::vector<Text> textsOf(bool french) {
    std::vector<Text> texts;
    for (const globDrel::TextRow& row : shippedRows())
        texts.push_back({"row " + row.key, french ? row.french : row.english});
    for (const globDrel::rewoSectionRow& section : french ? globDrel::rewoTableFR() : globDrel::rewoTableEN()) {
        const std::string where = "linking words " + std::string(section.name);
        texts.push_back({where, std::string(section.name)});
        texts.push_back({where, std::string(section.description)});
        for (const globDrel::rewoWordRow& word : section.words) {
            texts.push_back({where, std::string(word.word)});
            texts.push_back({where + ": " + std::string(word.word), std::string(word.example)});
        }
    }
    const std::filesystem::path assets = JUX_ASSETS_DIR;
    // The idea banks: one idea a line (lines end with CR), a picture's name
    // after a tab.
    for (const auto& f : std::filesystem::directory_iterator(assets / "haz" / (french ? "fr" : "en"))) {
        std::istringstream lines(typographyReadAll(f.path()));
        int n = 0;
        for (std::string line; std::getline(lines, line, '\r');) {
            ++n;
            texts.push_back({"bank " + f.path().filename().string() + ":" + std::to_string(n), line.substr(0, line.find('\t'))});
        }
    }
    // The trace's boxes, for a reading and a writing error of both causes.
    for (const fileMessages::Cause cause : {fileMessages::Cause::Access, fileMessages::Cause::Other}) {
        const plat::FolderItem file("/nowhere/notes.txt");
        texts.push_back({"trace's read box", fileMessages::readErrorText(file, french ? 1 : 0, "x", cause)});
        texts.push_back({"trace's write box", fileMessages::writeErrorText(file, french ? 1 : 0, "x", cause)});
    }
    // The boxes built around a story's or a folder's name, as each edition
    // shows them.
    for (const std::string& box : builtBoxes(french))
        texts.push_back({"built box", box});
    // The user's guide of the edition; the printable sheets are French in both.
    texts.push_back({"user's guide", typography::htmlText(typographyReadAll(assets / "guide" /
                                                                   (french ? "Guide utilisation Jux.html" : "Jux User's guide.html")))});
    if (french)
        for (const auto& f : std::filesystem::directory_iterator(assets / "pdf"))
            texts.push_back({"sheet " + f.path().filename().string(), typography::htmlText(typographyReadAll(f.path()))});
    return texts;
}

using typography::withoutNames;

// The captions of the commands that open a window (menu items and buttons,
// their access keys left out), which end in "..." as the desktop's menus
// write them; the texts that name them (the guides) name them so.
std::string withoutCommandCaptions(std::string text, bool french) {
    static const std::regex commands(R"(^(mnu.*|bSaveAs|menuStyl\d+|LAYBTN\w+)$)");
    static std::vector<std::string> captions[2];
    std::vector<std::string>& mine = captions[french ? 1 : 0];
    if (mine.empty()) {
        for (const globDrel::TextRow& row : shippedRows())
            if (std::regex_match(row.key, commands)) {
                std::string caption = french ? row.french : row.english;
                caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
                while (!caption.empty() && caption.back() == ' ') caption.pop_back();
                if (caption.size() > 3 && caption.compare(caption.size() - 3, 3, "...") == 0) mine.push_back(caption);
            }
        std::sort(mine.begin(), mine.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    }
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    for (const std::string& caption : mine)
        for (size_t at = text.find(caption); at != std::string::npos; at = text.find(caption, at + 1))
            text.replace(at, caption.size(), " ");
    return text;
}

std::vector<std::string> frenchTypographyFaults(const std::string& text) {
    return typography::frenchFaults(withoutCommandCaptions(text, true));
}

TEST(EditionTypography, FrenchTextsKeepTheirSpacesBeforeMarksAndInsideGuillemets) {
    for (const Text& t : textsOf(true))
        for (const std::string& fault : frenchTypographyFaults(t.text))
            ADD_FAILURE() << t.where << ": " << fault << " in \"" << t.text << "\"";
}

TEST(EditionTypography, TheCheckFindsWhatItLooksFor) {
    struct Case {
        const char* text;
        size_t faults;
    } cases[] = {
        {"Voulez-vous quitter le logiciel ?", 0},
        {"Voulez-vous quitter le logiciel?", 1},
        {"Total : ", 0},
        {"Quantité de styles «chapitre» : ", 2},
        {"Quantité de styles « chapitre » : ", 0},
        {"Visitez https://durizi.example.org/ et Jux! Durizi", 0},
        {"Contactez <support@example.org> ; merci !", 0},
        {"Être = on accorde avec le sujet!", 1},
        {"\"Sans titre 1\" a été modifié.", 2},
        {"«\u00A0Sans titre 1\u00A0» a été modifié.", 0},
        {"le disque est en lecture seule: /home", 1},
        {"Rien à calculer...", 1},
        {"Rien à calculer…", 0},
        {"Nombre de mots : ........ 13", 0},  // dot leaders
    };
    for (const Case& c : cases) EXPECT_EQ(frenchTypographyFaults(c.text).size(), c.faults) << c.text;
}

TEST(EditionTypography, EnglishTextsTakeNoGuillemetsAndNoFrench) {
    // Letters are looked for as whole UTF-8 sequences: a bracket of the
    // regular expression would match their bytes one by one.
    static const char* const accented[] = {"é", "è", "à", "ù", "ç", "ê", "â", "î", "ô", "û", "ë", "ï", "œ", "É", "È", "À", "Ç", "Ê"};
    static const std::regex frenchWords(R"(\b(le|la|les|des|du|une|est|pour|avec|vous)\b)", std::regex::icase);
    for (const Text& t : textsOf(false)) {
        EXPECT_EQ(t.text.find("«"), std::string::npos) << t.where << ": " << t.text;
        EXPECT_EQ(t.text.find("»"), std::string::npos) << t.where << ": " << t.text;
        for (const char* letter : accented) EXPECT_EQ(t.text.find(letter), std::string::npos) << t.where << ": " << t.text;
        // "pour" is English too after "to" (a bank's "It starts to pour").
        static const std::regex toPour(R"(\bto pour\b)", std::regex::icase);
        EXPECT_FALSE(std::regex_search(std::regex_replace(t.text, toPour, " "), frenchWords)) << t.where << ": " << t.text;
    }
}

TEST(EditionTypography, EnglishTextsTakeTheEllipsisAndCurlyQuotes) {
    for (const Text& t : textsOf(false))
        for (const std::string& fault : typography::englishFaults(withoutCommandCaptions(t.text, false)))
            ADD_FAILURE() << t.where << ": " << fault << " in \"" << t.text << "\"";
}

TEST(EditionTypography, EnglishTextsTakeTheBritishForms) {
    for (const Text& t : textsOf(false))
        for (const std::string& form : typography::americanForms(t.text))
            ADD_FAILURE() << t.where << ": the American \"" << form << "\" in \"" << t.text << "\"";
}

TEST(EditionTypography, TheChecksFindTheirFaultsInEveryKindOfSource) {
    EXPECT_EQ(typography::americanForms("A rooster on a sled, in rain boots.").size(), 3u);
    EXPECT_TRUE(typography::americanForms("A cockerel on a sledge, in wellies.").empty());
    EXPECT_TRUE(typography::americanForms("Transportation").size() == 1u);
    EXPECT_EQ(typography::americanForms("Long braids; pickles in the metro, in the back of the bus.").size(), 4u);
    EXPECT_TRUE(typography::americanForms("Long plaits; gherkins on the train, at the back of the bus.").empty());
    EXPECT_EQ(typography::englishFaults("\"Story\" has been modified. Save As...").size(), 2u);
    EXPECT_TRUE(typography::englishFaults("“Story” has been modified. Save As…").empty());
    // A no-break space is a space; a help sheet's file name is a name.
    EXPECT_TRUE(frenchTypographyFaults("Froide\u00A0; scintillante\u202F!").empty());
    EXPECT_TRUE(frenchTypographyFaults("Imprimer la feuille : Les tempêtes d’idées!.PDF").empty());
    EXPECT_EQ(frenchTypographyFaults(typography::htmlText("<p>J’ai fini?</p><p>Nom&nbsp;: <b>x</b>!</p>")).size(), 2u);
}

// French speaks to the child with "tu" in every box and label (the one
// about a story's version too: a child meets it opening an older story);
// only the boxes of the update and the one that asks for a reinstall, read
// by the teacher or the technician, say "vous".
TEST(EditionTypography, FrenchSpeaksToTheChildWithTu) {
    static const std::regex vous(R"(\b(vous|votre|vos|veuillez|voulez)\b)", std::regex::icase);
    static const std::regex forTheGrownUps(
        R"(^(wantToUpApp\d|scolwantToUpApp\d|noNetwork|badNetwork|couldNotConnect|libError)$)");
    for (const globDrel::TextRow& row : shippedRows())
        if (!std::regex_match(row.key, forTheGrownUps)) {
            EXPECT_FALSE(std::regex_search(row.french, vous)) << row.key << ": " << row.french;
        }
    for (const fileMessages::Cause cause : {fileMessages::Cause::Access, fileMessages::Cause::Other}) {
        const plat::FolderItem file("/nowhere/notes.txt");
        EXPECT_FALSE(std::regex_search(fileMessages::readErrorText(file, 1, "x", cause), vous));
        EXPECT_FALSE(std::regex_search(fileMessages::writeErrorText(file, 1, "x", cause), vous));
    }
    for (const std::string& box : builtBoxes(true)) EXPECT_FALSE(std::regex_search(box, vous)) << box;
}

TEST(EditionTypography, NoSentenceIsLeftUntranslatedInTheFrenchColumn) {
    // Rows alike in both columns are names and one-word labels ("Index",
    // "OK", "Zoom"); a sentence alike in both is one left untranslated.
    static const std::regex severalWords(R"(\S+\s+\S+)");
    for (const globDrel::TextRow& row : shippedRows())
        if (row.english == row.french) {
            EXPECT_FALSE(std::regex_search(withoutNames(row.french), severalWords)) << row.key << ": " << row.french;
        }
}

TEST(EditionTypography, TheAdverbIsEveryDayInTwoWords) {
    // The adjective before "life" is one word ("Everyday Life").
    static const std::regex oneWord(R"(\bEveryday\b(?! life))", std::regex::icase);
    for (const Text& t : textsOf(false)) EXPECT_FALSE(std::regex_search(t.text, oneWord)) << t.where << ": " << t.text;
}

}  // namespace
