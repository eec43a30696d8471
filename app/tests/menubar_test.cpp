// The application's menu bar: the tree as built, its accessors, the
// dispatch of commands (window first, by name without regard to case, with
// the index), and the application's enabling.
#include "ShellFixture.h"

#include <sstream>

#include "platform/gui/Window.h"

namespace shellTest {
namespace {

using MenuBar = ShellFixture;

// One line an item: its depth, name, index, caption, shortcut, automatic
// enabling; separators as "-".
void dump(const plat::MenuItemRef& menu, int depth, std::ostringstream& out) {
    // Walks the menu depth first: an item's line is followed at once by its children, two spaces
    // further in. FileMenu at depth 0 has no indent, FileOpenRecent at depth 1 has two spaces and
    // RecentMenuList at depth 2 has four. An item without children ends the recursion, because the
    // loop then has nothing to visit.
    for (const auto& it : menu->items()) {
        out << std::string(size_t(depth) * 2, ' ');
        // A separator gets only its name and a dash, and the continue skips both the caption and
        // the recursion. Several separators share the name UntitledItem, so position in the dump
        // is what tells them apart.
        if (it->isSeparator()) {
            out << it->name() << " -\n";
            continue;
        }
        out << it->name();
        // Zero is a real index and must be printed, as in ZoneGo[0]; a negative one means the item
        // has none and leaves the brackets out.
        if (it->index() >= 0) out << "[" << it->index() << "]";
        out << " \"" << it->text() << "\"";
        if (!it->keyboardShortcut().empty()) out << " " << it->keyboardShortcut();
        // This is the automatic enabling flag of the item, not whether it can be picked at the
        // moment. The last test of the file looks at the latter.
        out << (it->autoEnable() ? " on" : " off") << "\n";
        dump(it, depth + 1, out);
    }
}

// Compared byte for byte with what dump writes, so indentation, trailing spaces inside captions
// and the final newline all count. The text starts right after the opening delimiter because a
// line break there would become part of the string.
const char* const kTree = R"tree(FileMenu "&Fichier" off
  FileNew "&Nouveau" Cmd+N on
  FileOpen "&Ouvrir..." Cmd+O on
  FileOpenRecent "Ouvrir une histoire récente" off
    RecentMenuList "(aucun)" on
  fx1 -
  FileClose "&Fermer" Cmd+W off
  FileSave "Enregi&strer" Cmd+S off
  FileSaveas "Enregistrer so&us..." off
  fx3 -
  FileImport "&Importer" off
    FileImportRecords[0] "Fiches Personnages, objets, lieux..." on
    FileImportRecords[1] "Fiches Lexique et stratégies..." on
  FichierExporter "Exporter" on
    ExporterSousTXT "Au format texte (.TXT)..." on
    ExporterSousPNG "Au format image (.PNG)..." off
    ExporterSousHTML "Au format web (.HTML)..." off
  fx2 -
  FilePageSetup "&Mise en pages..." off
  FilePrint "Im&primer..." Cmd+P off
  FileQuit "&Quitter" Cmd+Q on
EditMenu "&Édition" off
  EditUndo "&Annuler" Cmd+Z off
  EditRedo "&Rétablir" Cmd+Shift+Z off
  ez1 -
  EditCut "Co&uper" Cmd+X on
  EditCopy "Co&pier" Cmd+C on
  EditPaste "Co&ller" Cmd+V on
  EditDuplicate "Dupli&quer" Cmd+D on
  EditClear "Effac&er" off
  UntitledItem -
  EditCopySpecial "Copier tout, converti en" on
    EditCopySpecialText "Format texte" off
    EditCopySpecialImage "Format image" off
  ez2 -
  EditSelectAll "&Tout sélectionner" Cmd+A off
  EditDeselect "&Désélectionner" Cmd+Shift+A off
  ez3 -
  SearchText "Chercher..." Cmd+F on
  SearchTextNext "Chercher &suivant" Cmd+G on
  ez4 -
  CompterLesMots "Compter les mots..." Cmd+M on
FormatMenu "F&ormat" on
  StylePlaintext "&Normal" Cmd+T on
  StyleBold "&Gras" Cmd+B on
  StyleItalic "&Italique" Cmd+I on
  StyleUnderline "&Souligné" Cmd+U on
  fz2 -
  EditInsertPageBreak "Insérer un saut de &page" Cmd+/ on
  fz1 -
  EditApplyStyleChapter "Appliquer le style &Chapitre" on
  EditApplyStyleCitation "Appliquer le style &Extrait" on
  EditApplyStyleMainText "Appliquer le style &Texte" on
  fz -
  FormatModifyStyles "&Modifier les styles..." off
viewMenu "En&vironnement" on
  ZoneGo[0] "Agend&a de travail" on
  ZoneGo[1] "Projet de &récit" on
  ZoneGo[2] "&Personnages, objets, lieux" on
  ZoneGo[3] "&Lexique et stratégies" on
  ZoneGo[4] "Plan de l'&histoire" on
  ZoneGo[5] "&Manuscrit" on
  ZoneGo[6] "Mise en pages et p&ublication" on
WindowMenu "Fe&nêtres" on
  WindowMenuList "(aucune histoire ouverte)" off
HelpMenu "Ai&de" on
  HelpAskTip "Demander conseil à Bavik" Cmd+H on
  helpAskPDFlist "Consulter l'index des PDF" on
  helpAskIndex "Consulter l'index des conseils" on
  az1 -
  HelpOpenPDF "Ouvrir le guide d'utilisation (PDF)" on
  UntitledItem -
  AppleAboutMe "À propos de Jux! Durizi... " off
  HelpGoWeb "Visiter www.example.org" on
  HelpGoWebJux "Visiter HOST" on
  UntitledItem -
  HelpAutoVerifyUpdate "Vérification automatique des mises à jour" off
  HelpUpdateSoftware "Mettre à jour le logiciel..." off
)tree";

// The English edition: the same tree in English.
const char* const kEnglishTree = R"tree(FileMenu "&File" off
  FileNew "&New" Cmd+N on
  FileOpen "&Open..." Cmd+O on
  FileOpenRecent "Open Recent" off
    RecentMenuList "(none)" on
  fx1 -
  FileClose "&Close" Cmd+W off
  FileSave "&Save" Cmd+S off
  FileSaveas "Save &As..." off
  fx3 -
  FileImport "&Import" off
    FileImportRecords[0] "Characters, Places and Objects Cards..." on
    FileImportRecords[1] "Vocabulary and Strategies Cards..." on
  FichierExporter "Export" on
    ExporterSousTXT "As Text (.TXT)..." on
    ExporterSousPNG "As Picture (.PNG)..." off
    ExporterSousHTML "As Web Page (.HTML)..." off
  fx2 -
  FilePageSetup "Page Set&up..." off
  FilePrint "&Print..." Cmd+P off
  FileQuit "&Quit" Cmd+Q on
EditMenu "&Edit" off
  EditUndo "&Undo" Cmd+Z off
  EditRedo "&Redo" Cmd+Shift+Z off
  ez1 -
  EditCut "Cu&t" Cmd+X on
  EditCopy "&Copy" Cmd+C on
  EditPaste "&Paste" Cmd+V on
  EditDuplicate "Dup&licate" Cmd+D on
  EditClear "Cl&ear" off
  UntitledItem -
  EditCopySpecial "Copy All, Converted To" on
    EditCopySpecialText "Text Format" off
    EditCopySpecialImage "Picture Format" off
  ez2 -
  EditSelectAll "Select &All" Cmd+A off
  EditDeselect "&Deselect" Cmd+Shift+A off
  ez3 -
  SearchText "Find..." Cmd+F on
  SearchTextNext "Find &Next" Cmd+G on
  ez4 -
  CompterLesMots "Word Count..." Cmd+M on
FormatMenu "F&ormat" on
  StylePlaintext "&Plain" Cmd+T on
  StyleBold "&Bold" Cmd+B on
  StyleItalic "&Italic" Cmd+I on
  StyleUnderline "&Underline" Cmd+U on
  fz2 -
  EditInsertPageBreak "Insert Page Brea&k" Cmd+/ on
  fz1 -
  EditApplyStyleChapter "Apply &Chapter Style" on
  EditApplyStyleCitation "Apply &Excerpt Style" on
  EditApplyStyleMainText "Apply &Text Style" on
  fz -
  FormatModifyStyles "&Modify Styles..." off
viewMenu "&Workspace" on
  ZoneGo[0] "Work &Schedule" on
  ZoneGo[1] "Narrative &Project" on
  ZoneGo[2] "&Characters, Places and Objects" on
  ZoneGo[3] "&Vocabulary and Strategies" on
  ZoneGo[4] "Story&line" on
  ZoneGo[5] "&Manuscript" on
  ZoneGo[6] "Page Set&up and Publishing" on
WindowMenu "W&indow" on
  WindowMenuList "(no open story)" off
HelpMenu "&Help" on
  HelpAskTip "Ask Bavik for Advice (in French)" Cmd+H on
  helpAskPDFlist "Browse the PDF Index (in French)" on
  helpAskIndex "Browse the Advice Index (in French)" on
  az1 -
  HelpOpenPDF "Open the User's Guide (PDF)" on
  UntitledItem -
  AppleAboutMe "About Jux! Writing... " off
  HelpGoWeb "Visit www.example.org" on
  HelpGoWebJux "Visit HOST" on
  UntitledItem -
  HelpAutoVerifyUpdate "Check for Updates Automatically" off
  HelpUpdateSoftware "Update the Software..." off
)tree";

// Parameter 0 runs against the English tree and 1 against the French one. Names, order, indexes,
// shortcuts and flags agree in both; the captions differ.
TEST_P(MenuBar, TheTreeIsTheOneOfTheTableInEachLanguage) {
    std::ostringstream out;
    // The bar itself is the root and gets no line of its own: dump prints only what a menu holds,
    // so the top menus come out at depth 0.
    dump(drelMenubar::drelMenubar(), 0, out);
    std::string want = GetParam() == 0 ? kEnglishTree : kTree;
    // HOST occurs once in each tree, and its four characters give way to the address of the
    // edition. If the word were dropped from a tree, find would return npos and replace would
    // throw std::out_of_range.
    want.replace(want.find("HOST"), 4, GetParam() == 0 ? "writing.example.org" : "durizi.example.org");
    EXPECT_EQ(out.str(), want);
    EXPECT_EQ(drelMenubar::drelMenubar(), drelMenubar::drelMenubar());  // built once
    // The item kinds.
    EXPECT_NE(std::dynamic_pointer_cast<plat::QuitMenuItem>(drelMenubar::item("FileQuit")), nullptr);
    // This accessor is checked here for a result only; the table of the next test leaves it out
    // and adds it to its count.
    EXPECT_NE(drelMenubar::AppleAboutMe(), nullptr);
}

// Pairs each accessor with the name its item must carry, so one wired to a neighbour's item fails
// on the name even though it returns something.
TEST_P(MenuBar, EveryAccessorFindsItsItem) {
    using namespace drelMenubar;
    const std::pair<const char*, plat::MenuItemRef (*)()> accessors[] = {
        {"FileOpenRecent", FileOpenRecent}, {"FileClose", FileClose}, {"FileSave", FileSave},
        {"FileSaveas", FileSaveas}, {"FileImport", FileImport}, {"ExporterSousTXT", ExporterSousTXT},
        {"ExporterSousPNG", ExporterSousPNG}, {"ExporterSousHTML", ExporterSousHTML},
        {"FilePageSetup", FilePageSetup}, {"FilePrint", FilePrint}, {"EditMenu", EditMenu}, {"EditUndo", EditUndo},
        {"EditRedo", EditRedo}, {"EditCut", EditCut}, {"EditCopy", EditCopy}, {"EditPaste", EditPaste},
        {"EditDuplicate", EditDuplicate}, {"EditClear", EditClear}, {"EditCopySpecialText", EditCopySpecialText},
        {"EditCopySpecialImage", EditCopySpecialImage}, {"EditSelectAll", EditSelectAll},
        {"EditDeselect", EditDeselect}, {"SearchText", SearchText}, {"SearchTextNext", SearchTextNext},
        {"CompterLesMots", CompterLesMots}, {"FormatMenu", FormatMenu}, {"StyleBold", StyleBold},
        {"StyleItalic", StyleItalic}, {"StyleUnderline", StyleUnderline},
        {"EditInsertPageBreak", EditInsertPageBreak}, {"EditApplyStyleChapter", EditApplyStyleChapter},
        {"EditApplyStyleCitation", EditApplyStyleCitation}, {"EditApplyStyleMainText", EditApplyStyleMainText},
        {"FormatModifyStyles", FormatModifyStyles}, {"viewMenu", viewMenu},
        {"HelpAutoVerifyUpdate", HelpAutoVerifyUpdate}, {"HelpUpdateSoftware", HelpUpdateSoftware},
    };
    for (const auto& [name, accessor] : accessors) {
        plat::MenuItemRef it = accessor();
        // The assertion stops the test on a missing item, since the next line dereferences it.
        ASSERT_NE(it, nullptr) << name;
        EXPECT_EQ(it->name(), name);
    }
    // The table has 37 rows, and AppleAboutMe makes 38. A row added or removed has to change this
    // number too.
    EXPECT_EQ(std::size(accessors) + 1, 38u);  // and AppleAboutMe
    // Taking the bar away shows that an accessor looks its item up in the current application bar
    // at each call and keeps no earlier result. It comes last because the lookups above need the
    // bar.
    plat::setApplicationMenuBar(nullptr);
    EXPECT_EQ(FileSave(), nullptr);  // no bar: no item
}

TEST_P(MenuBar, WithoutThePdfFolderTheHelpMenuLosesItsPdfIndex) {
    plat::MenuBarRef bar = drelMenubar::drelMenubar();
    drelMenubar::dropPdfIndexItem(bar);
    // The second call finds the item already gone and must leave its neighbours alone; removing by
    // position would take helpAskIndex here.
    drelMenubar::dropPdfIndexItem(bar);  // only that item ever goes
    plat::MenuItemRef help = bar->child("HelpMenu");
    // The Help menu is built with 12 entries, its separators included, so 11 remain. Positions
    // count from 0: helpAskIndex moves from 2 to 1, into the place of the removed item.
    EXPECT_EQ(help->count(), 11);
    EXPECT_EQ(help->item(1)->text(), GetParam() == 0 ? "Browse the Advice Index (in French)" : "Consulter l'index des conseils");
    EXPECT_EQ(bar->find("helpAskPDFlist"), nullptr);
}

// Picks items against a story's window and reads the log that the handlers leave in handled(),
// which holds a handler's name and the index it was given.
TEST_P(MenuBar, CommandsGoToTheWindowByNameWithTheirIndex) {
    kivDocumentRef d = globApp::documentNew();
    ASSERT_NE(d, nullptr);
    plat::Window* w = d->theWindow().get();
    // The item and the handler spell the name with different case, and the log shows the handler's
    // spelling. The index -1 stands for an item without one and reaches the handler unchanged.
    EXPECT_TRUE(plat::testing::pickMenuItem("StylePlaintext", -1, w));  // served by "StylePlainText"
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(plat::testing::pickMenuItem("ZoneGo", i, w));
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(plat::testing::pickMenuItem("FileImportRecords", i, w));
    // The whole log is compared, so order and number matter: one style, seven zones from 0 to 6
    // and two imports make ten entries, and a command handled twice would show as an eleventh.
    std::vector<std::string> want = {"StylePlainText -1"};
    for (int i = 0; i < 7; ++i) want.push_back("ZoneGo " + std::to_string(i));
    want.push_back("FileImportRecords 0");
    want.push_back("FileImportRecords 1");
    EXPECT_EQ(handled(), want);
    // The window's handler comes before the application's; New is the
    // application's and makes a second story.
    plat::applicationMenuHandlers().add("ZoneGo", [](int) { return handled().push_back("app zone"), true; });
    EXPECT_TRUE(plat::testing::pickMenuItem("ZoneGo", 3, w));
    // Both handlers answer to ZoneGo by now. Had the application's run, whether alone or after the
    // window's, the last entry would be "app zone".
    EXPECT_EQ(handled().back(), "ZoneGo 3");
    EXPECT_TRUE(plat::testing::typeShortcut("Cmd+N", w));
    EXPECT_EQ(globApp::documentList.size(), 2u);
}

TEST_P(MenuBar, TheApplicationsEnablingFollowsTheFrontStory) {
    // Asks without naming a window, so the answer has to come from the application's own view of
    // which story is in front.
    auto enabled = [](const char* name) { return plat::testing::menuItemEnabled(name, -1, nullptr); };
    const char* documentItems[] = {"FileImport", "FileClose", "FileSaveas", "FilePageSetup", "FilePrint",
                                   "SearchText", "SearchTextNext"};
    // The hook captures this variable by reference, so setting it further down changes the hook's
    // answer without installing it again.
    bool splash = false;
    shellHooks::splashVisible = [&] { return splash; };
    // No story.
    for (const char* n : documentItems) EXPECT_FALSE(enabled(n)) << n;
    EXPECT_FALSE(enabled("FileSave"));
    for (const char* n : {"FileNew", "FileOpen", "FileQuit", "HelpGoWeb", "HelpGoWebJux", "HelpOpenPDF",
                          "HelpAutoVerifyUpdate", "HelpUpdateSoftware", "AppleAboutMe"})
        EXPECT_TRUE(enabled(n)) << n;
    EXPECT_FALSE(enabled("FileOpenRecent"));  // an empty recent list
    // The exports, left on by the last story's own enabling, are off.
    const char* exports[] = {"FichierExporter", "ExporterSousTXT", "ExporterSousPNG", "ExporterSousHTML"};
    // Each export is first switched on by hand. The following line can then pass only if asking
    // for the state works it out afresh and turns them off, not because they happened to be off
    // already.
    for (const char* n : exports) plat::applicationMenuBar()->find(n)->setEnabled(true);
    for (const char* n : exports) EXPECT_FALSE(enabled(n)) << n;
    splash = true;
    // The same item was on a few lines above, with the splash hidden; only the hook's answer has
    // changed since.
    EXPECT_FALSE(enabled("AppleAboutMe"));

    // An unchanged story, then a changed one.
    auto d = std::static_pointer_cast<TestStory>(globApp::documentNew());
    d->theWindow()->show();
    for (const char* n : documentItems) EXPECT_TRUE(enabled(n)) << n;
    // A new story without changes has nothing to save, while FileSaveas, in the list just checked,
    // is already on. The edit below is what turns FileSave on.
    EXPECT_FALSE(enabled("FileSave"));
    d->edit();
    EXPECT_TRUE(enabled("FileSave"));
    // Behind the find window it still counts.
    plat::Window find("find", 300, 200);
    find.show();
    // Confirms the premise of the next two checks: the front window is one that belongs to no
    // story, so the enabling has to look past it to the story behind.
    EXPECT_EQ(plat::Window::frontToBack().front(), &find);
    EXPECT_TRUE(enabled("FileSave"));
    EXPECT_TRUE(enabled("FileClose"));
    shellHooks::recentCount = [] { return 1; };
    // It was off while the recent list was empty; a count of one is enough to turn it on.
    EXPECT_TRUE(enabled("FileOpenRecent"));
}

// The five tests each run twice, with 0 for English and 1 for French, which is how GetParam() is
// read throughout.
INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuBar, ::testing::Values(0, 1));

}  // namespace
}  // namespace shellTest
