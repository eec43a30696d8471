// The shipped text table, read at start-up, in both languages: every row's
// exact text where one is prescribed, no empty or untranslated row, the
// case-blind lookup, missing keys and the reverse lookup of shared texts.
#include <gtest/gtest.h>

#include "store/textHook.h"

#include <fstream>
#include <iterator>
#include <set>

#include "allocationCounter.h"
#include "expectedTexts.h"
#include "platform/io/FolderItem.h"
#include "platform/base/Strings.h"
#include "testkit/TestSupport.h"
#include "product/Edition.h"
#include "product/globDrelTexts.h"

using globDrel::MU;

namespace {

// Language 0 gives the English text and any other number the French one; the suite below passes
// only 0 and 1.
const char* inLanguage(int32_t language, const char* english, const char* french) {
    return language == 0 ? english : french;
}

// Opened in binary mode so that no line ending is translated and a comparison of two files is byte
// for byte. A file that cannot be opened reads as an empty string, which is why the caller first
// asserts that the copied file exists.
std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds the table from the data file of the source tree, the way start-up
// does from the application's folder, and runs the test in one language.
class ShippedTable : public ::testing::TestWithParam<int32_t> {
protected:
    // Runs once for the whole suite, not once per test. One load serves both languages because
    // each row carries both texts, so a test of this suite must not redefine or clear rows.
    static void SetUpTestSuite() {
        plat::FolderItem::overrideApplicationFolder(JUX_PRODUCT_DATA_DIR);
        std::string why;
        // The table is global to the process and other tests load or empty it too, so the suite
        // fills it itself instead of counting on what it finds there.
        loaded = globDrel::initGlobDrelTranslationDictionary(&why);
        // The outcome is only recorded here. SetUp asserts it, so each test reports the reason for
        // a failed load.
        loadError = why;
        // The override is also global; clearing it lets other tests find the application's own
        // folder again.
        plat::FolderItem::overrideApplicationFolder({});
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so no test works on a table
        // that did not load.
        ASSERT_TRUE(loaded) << loadError;
        // MU called without a language follows this global, so the tests compare MU(key) with
        // inLanguage(lang(), ...).
        globDrel::theApplicationLanguage = GetParam();
    }
    // Puts English back, so that the language of one test does not leak into tests outside this
    // suite.
    void TearDown() override { globDrel::theApplicationLanguage = 0; }
    int32_t lang() const { return GetParam(); }

    // Static because SetUpTestSuite is static and a new fixture object is made for each test; an
    // ordinary member would lose the result of the load.
    static inline bool loaded = false;
    static inline std::string loadError;
};

// The last argument names the two runs English and French in the test report; without it they
// would be numbered 0 and 1.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedTable, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

TEST_P(ShippedTable, HoldsEveryRowWithItsPrescribedText) {
    // A set, so that a key standing in both lists is counted once.
    std::set<std::string> keys;
    for (const ExpectedText& row : kExpectedTexts) keys.insert(row.key);
    for (const char* key : kDeploymentKeys) keys.insert(key);
    // Guards the total below: when either list gains or loses a key this fails first, and both
    // numbers must then change together.
    ASSERT_EQ(keys.size(), 367u);
    // Exactly these rows, the 191 vocabulary and strategy rows, the 64
    // menu captions, the 5 texts of the find window, the 54 texts of the
    // file dialogs and boxes, the 22 of printing and the 8 of the exports, read from their own files.
    EXPECT_EQ(globDrel::dictTranslator.count(), 367 + 191 + 64 + 5 + 54 + 22 + 8);
    // The count alone would not notice one key replaced by another, so each listed key is looked
    // up as well.
    for (const std::string& key : keys) EXPECT_TRUE(globDrel::dictTranslator.has(key)) << key;

    for (const ExpectedText& row : kExpectedTexts) {
        // A null English text marks a row without prescribed wording;
        // RowsWrittenForThisProductAreTranslated checks those rows.
        if (!row.english) continue;
        EXPECT_EQ(MU(row.key), inLanguage(lang(), row.english, row.french)) << row.key;
    }
}

TEST_P(ShippedTable, NoRowIsEmptyOrItsOwnKeyUnlessPrescribed) {
    bool cardRows = false;  // the vocabulary and strategy rows hold the empty lines of their cards
    for (int32_t i = 0; i < globDrel::dictTranslator.count(); ++i) {
        const std::string& key = globDrel::dictTranslator.keyAt(i);
        const std::string& text = MU(key);
        // The order of these three tests matters. "INDEX" ends the skipped stretch before the skip
        // is tried, so it is checked itself; "dsMire" starts the stretch after the skip, so it is
        // checked too and only the rows between the two are passed over. This relies on keyAt
        // giving the rows in their order of definition.
        if (key == "INDEX") cardRows = false;
        if (cardRows) continue;
        if (key == "dsMire") cardRows = true;
        EXPECT_FALSE(text.empty()) << key;
        if (plat::EqualsText(text, key)) {
            // Only rows whose text is prescribed may read as their key ("INDEX", "Bold" in English).
            const ExpectedText* row = nullptr;
            for (const ExpectedText& r : kExpectedTexts)
                if (key == r.key) row = &r;
            // A row found only in the other lists stays null here and fails. The assertion also
            // has to come before the next line, which reads through the pointer.
            ASSERT_NE(row, nullptr) << key;
            EXPECT_NE(row->english, nullptr) << key << " reads as its own key";
        }
    }
}

TEST_P(ShippedTable, RowsWrittenForThisProductAreTranslated) {
    for (const ExpectedText& row : kExpectedTexts) {
        // Takes just the rows that the test of prescribed texts skips. Both languages are asked
        // for explicitly, so the result does not depend on the language of the run; equal texts
        // would mean that one side was left untranslated.
        if (row.english) continue;
        EXPECT_NE(MU(row.key, 0), MU(row.key, 1)) << row.key;
    }
}

TEST_P(ShippedTable, JoinedLabelsReadAsWholeSentences) {
    // The boxes quote names in the edition's marks.
    const auto previousLanguage = fileUtils::languageHook;
    // Must be installed before the array below, because its initialisers already call quotedName.
    // The language is captured by value, so the hook does not refer to the fixture.
    fileUtils::languageHook = [language = lang()] { return language; };
    struct Case {
        std::string joined;
        const char* english;
        const char* french;
    } cases[] = {
        {MU("undoRem") + "3" + MU("undoObj"), "Delete 3 Objects", "Effacer 3 objets"},
        {MU("undoObCut") + "2" + MU("undoObj?"), "Cut 2 Object(s)", "Couper 2 objet(s)"},
        {MU("prPg") + "2" + MU("prOf") + "5", "Page 2 of 5", "Page 2 de 5"},
        {"1" + MU("pg/sh"), "1 page / sheet", "1 page / feuille"},
        {MU("delElas1") + "3" + MU("delElas2"), "Remove 3 elastickers", "Enlever 3 élasticollants"},
        {MU("undo") + MU("undoTyp"), "Undo Insert Text", "Annuler Insérer du texte"},
        {"{" + MU("tplTit") + "}", "{TITLE}", "{TITRE}"},
        {fileUtils::quotedName("a.jux") + MU("dlogNotJUXDoc") + ".",
         "\xE2\x80\x9C" "a.jux\xE2\x80\x9D is not a Jux story.",
         "\xC2\xAB\xC2\xA0" "a.jux\xC2\xA0\xC2\xBB n'est pas une histoire Jux."},
        {MU("wordcount05") + "4", "Word count: ...................... 4", "Nombre de mots : ........................ 4"},
        {MU("wordcount07") + "1", "Paragraph count: ............... 1", "Nombre de paragraphes : ............ 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.joined, inLanguage(lang(), c.english, c.french));
    // This line is reached even when a case fails, since EXPECT_EQ records the failure and goes
    // on; an ASSERT in the loop would leave the hook installed.
    fileUtils::languageHook = previousLanguage;
}

TEST_P(ShippedTable, KeysAreFoundWhateverTheirCase) {
    struct Case {
        const char* asked;
        const char* row;
    } cases[] = {
        {"wp1-1", "WP1-1"}, {"LAYrv", "LAyrv"}, {"LAYcov", "LAYCov"}, {"errHAZ", "errHaz"},
        {"MESSshouldSave", "MESSshouldsave"}, {"ro styleMenu", "ro stylemenu"}, {"z3newno", "z3newNo"},
        {"Undo", "undo"}, {"left", "Left"}, {"CENTERED", "Centered"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MU(c.asked), MU(c.row)) << c.asked;
        // A missing key comes back as it was asked, so a text that differs from the asked spelling
        // shows that a row was really found.
        EXPECT_NE(MU(c.asked), c.asked) << c.asked;
    }
}

TEST_P(ShippedTable, AMissingKeyGivesTheKeyItself) {
    EXPECT_EQ(MU("No Such Key 42"), "No Such Key 42");
    EXPECT_EQ(MU("zon5x"), "zon5x");
    EXPECT_EQ(MU("ÉtÉ"), "ÉtÉ");
    EXPECT_EQ(MU(""), "");
    EXPECT_EQ(MU("", 1), "");
    // Looking up a missing key does not add it.
    EXPECT_EQ(globDrel::dictTranslator.count(), 711);
    // The key given back outlives the argument it came from.
    const std::string* kept;
    {
        std::string temporary = "made-up key";
        // Keeps the address of the returned string. The block then ends the argument's life, so
        // the comparison after it would read a dead string if MU handed back a reference to its
        // argument.
        kept = &MU(temporary);
    }
    EXPECT_EQ(*kept, "made-up key");
}

TEST_P(ShippedTable, ChosenLanguageIsClamped) {
    // A language given explicitly wins over the application's: -1 is raised to 0 and 7 lowered to
    // 1, with the same result in both runs of the suite.
    EXPECT_EQ(MU("zon1", -1), "Narrative Project");
    EXPECT_EQ(MU("zon1", 0), "Narrative Project");
    EXPECT_EQ(MU("zon1", 1), "Projet de récit");
    EXPECT_EQ(MU("zon1", 7), "Projet de récit");
    EXPECT_EQ(MU("zon5"), inLanguage(lang(), "Manuscript", "Manuscrit"));
    EXPECT_EQ(MU("init02"), inLanguage(lang(), "Loading Libraries", "Chargement des bibliothèques"));
}

TEST_P(ShippedTable, ReverseLookupOfSharedTextsFollowsTheOrderOfDefinition) {
    struct Case {
        const char* text;
        int32_t language;
        // The first matching key in the order of definition, or an empty string when no text of
        // that language matches. "Dislikes" is an English text, so asking for it in French finds
        // nothing.
        const char* key;
    } cases[] = {
        {"Dislikes", 0, "z3 aimpa"},             // also "z3 aimpa2", "z3 aimpa3"
        {"N\u2019aime pas", 1, "z3 aimpa2"},     // the curly apostrophe is a row of its own
        {"N'aime pas", 1, "z3 aimpa"},
        {"Aime pas", 1, "z3 aimpa3"},
        {"Role in the Story", 0, "z3 rol"},
        {"Rôle dans l\u2019histoire", 1, "z3 rol2"},
        {"TOPIC", 0, "tplSuj"},                  // also "z4Bnewlb"
        {"SUJET", 1, "tplSuj"},
        {"Delete ", 0, "undoRem"},               // also "undoObCle"
        {"Modify Image", 0, "undoImaEdit"},      // also "undoLayoutImage"
        {"Writing", 0, "docWrite"},              // also "exportProgress01"
        {"Écriture", 1, "docWrite"},
        {"The strong points in my story", 0, "tpl4a"},  // also "tpl4a2"
        {"Les forces de mon récit :", 1, "tpl4a2"},
        {"Cancel", 0, "B annul"},                // also "bCancel"
        {"cover", 0, "tplIMA1"},                 // case-blind: "COVER" before "Cover"
        {"word", 0, "z4newlb"},                  // case-blind: "WORD" before "word"
        {"Done", 0, "z6 fait"},                  // "done" comes later
        {"No such text", 0, ""},
        {"Dislikes", 1, ""},
        {"Dislikes", 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(globDrel::getTagDictionary(c.text, c.language), c.key) << c.text;
    // The French label with the curly apostrophe leads back to the English wording.
    EXPECT_EQ(MU(globDrel::getTagDictionary("N\u2019aime pas", 1), 0), "Dislikes");
}

TEST_P(ShippedTable, DeploymentAddressesArePlaceholdersOnReservedDomains) {
    auto reserved = [](const std::string& s) {
        return s.find("example.org") != std::string::npos || s.find("example.com") != std::string::npos ||
               s.find(".invalid") != std::string::npos;
    };
    for (const char* key : kDeploymentKeys) {
        EXPECT_TRUE(reserved(MU(key))) << key << ": " << MU(key);
        // A "${" still in the text would mean that a setting of the data file had not been
        // replaced by its value.
        EXPECT_EQ(MU(key).find("${"), std::string::npos) << key;
    }
    EXPECT_NE(MU("JuxURL", 0), MU("JuxURL", 1));
    EXPECT_NE(MU("RecentVersionWEB", 0), MU("RecentVersionWEB", 1));
    auto endsWith = [](const std::string& s, const std::string& e) {
        // The size is compared first because the subtraction is unsigned and would wrap round for
        // a text shorter than the ending.
        return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
    };
    EXPECT_TRUE(endsWith(MU("RecentVersionWEB"), inLanguage(lang(), "/recentversionEN.php", "/recentversion.php")));
    EXPECT_TRUE(endsWith(MU("RecentAppURL"), inLanguage(lang(), "/majZIBB.php", "/majZIBA.php")));
    // rfind with position 0 can match only at the very start, so a result of 0 means that the text
    // begins with these words.
    EXPECT_EQ(MU("printSign").rfind(inLanguage(lang(), "Jux! Writing  -  ", "Jux! Durizi  -  "), 0), 0u);
    EXPECT_EQ(globDrel::theSoftwarePrintSignature(), MU("printSign"));
    EXPECT_EQ(MU("libError").rfind(inLanguage(lang(), " cannot be found. Please reinstall or contact <",
                                              " n'est plus accessible. Veuillez réinstaller le logiciel ou "
                                              "communiquer avec <"),
                                   0),
              0u);
    EXPECT_TRUE(endsWith(MU("libError"), ">."));
    EXPECT_TRUE(endsWith(MU("errHaz"), inLanguage(lang(), "> for more information. Click OK to continue.",
                                                  "> pour plus d'information. Clique sur OK pour continuer.")));
}

TEST_P(ShippedTable, LookupsMakeNoHeapAllocation) {
    const char* keys[] = {"zon5", "ZON5", "init02", "wp1-1", "LAYrv", "ro styleMenu", "prOf", "Modify Style:"};
    MU("never defined");  // a missing key is kept on its first lookup, then no more
    size_t total = 0;
    // Read after the missing key's first lookup, so that the copy kept then is not counted.
    int64_t before = testalloc::newCalls();
    for (int round = 0; round < 1000; ++round) {
        for (const char* key : keys) total += MU(key).size();
        // round % 3 - 1 runs through -1, 0 and 1, so the clamped language is measured along with
        // the two real ones.
        total += MU("never defined").size() + MU("zon1", round % 3 - 1).size();
    }
    EXPECT_EQ(testalloc::newCalls() - before, 0);
    // Using the total also keeps the lookups from being dropped as work without effect.
    EXPECT_GT(total, 0u);
}

TEST(TextTableStartUp, TheBuildCopiesTheDataFileBesideTheApplication) {
    // No folder is overridden here, so this is the place where the built program itself looks for
    // its table.
    plat::FolderItem copied = plat::FolderItem::applicationFolder().Child(globDrel::kTextTableFileName);
    ASSERT_TRUE(copied.Exists()) << copied.NativePath();
    EXPECT_EQ(readAll(copied.path()), readAll(std::filesystem::path(JUX_PRODUCT_DATA_DIR) / "textTable.tsv"));
    std::string why;
    EXPECT_TRUE(globDrel::initGlobDrelTranslationDictionary(&why)) << why;
    // The count must be the same whether the global table was empty or already filled before this
    // load.
    EXPECT_EQ(globDrel::dictTranslator.count(), 711);
}

TEST(TextTableStartUp, AMissingOrDamagedFileIsReportedAndLeavesAnEmptyTable) {
    plat::testing::ScratchAppFolder app;
    std::string why;
    // The scratch folder starts without a data file, so the first load has nothing to read.
    EXPECT_FALSE(globDrel::initGlobDrelTranslationDictionary(&why));
    EXPECT_NE(why.find("textTable.tsv: cannot be read"), std::string::npos) << why;
    // A failed load does not keep rows from an earlier one: the table is empty and MU falls back
    // to the key.
    EXPECT_EQ(globDrel::dictTranslator.count(), 0);
    EXPECT_EQ(MU("zon5"), "zon5");

    {
        // The inner block closes the stream, so the whole file is written before the load reads
        // it.
        std::ofstream out(app.file("textTable.tsv"), std::ios::binary);
        out << "zon5\tManuscript\tManuscrit\nzon6\tWork Schedule\n";
    }
    EXPECT_FALSE(globDrel::initGlobDrelTranslationDictionary(&why));
    EXPECT_EQ(why, "textTable.tsv, line 2: expected a key and two texts separated by tabs, found 2 fields");
    EXPECT_EQ(globDrel::dictTranslator.count(), 0);
    // The fault is reported only through the string passed in; no message box is shown.
    EXPECT_TRUE(plat::testing::shownMessageBoxes().empty());
}

TEST(TextTableStartUp, TheEditionIsEnglishOrFrench) {
    const int32_t edition = globDrel::editionLanguage();
    // The edition depends on the build, so the test checks only that it is one of the two
    // languages.
    EXPECT_TRUE(edition == 0 || edition == 1);
    EXPECT_TRUE(globDrel::isDictionaryExist(0));
    EXPECT_TRUE(globDrel::isDictionaryExist(1));
    EXPECT_FALSE(globDrel::isDictionaryExist(2));
    EXPECT_FALSE(globDrel::isDictionaryExist(-1));
}

}  // namespace
