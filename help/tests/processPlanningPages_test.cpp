// The pages on the writing process, the planning guides, the topic indexes
// and the planning advice: their structure from one table, their HTML
// against golden files, and where their links lead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "HelpTestSupport.h"
#include "PageShapes.h"
#include "help/helpDirectory.h"
#include "help/helpExport.h"
#include "platform/core/Numbers.h"
#include "platform/gfx/Picture.h"
#include "platform/base/Strings.h"
#include "text/model/textUtils.h"

namespace {

using helptest::HelpState;
using namespace pageshapes;

// The rows C0-01, C0-02 and C1-01 offer the same sheet under this one caption. At namespace scope
// the captureless lambdas of the table can name it; a local of pageCases() would have to be
// captured by value, since the lambdas run after that function has returned.
const std::string processPDF = "Imprimer l’aide-mémoire : Processus.PDF";

// Builds a fresh table on each call, one row to a page: its code, an index code, and a function
// that takes the state of the PDF folder and lists the expected paragraphs in order. An entry
// gives a paragraph style and its runs; a run is styled text, or a link written as mode,
// destination, caption and style. A * leaves that stretch of wording free. Rows whose function
// ignores its argument ask for the same page with and without the folder.
std::vector<PageCase> pageCases() {
    std::vector<PageCase> cases;
    // join() adds its third argument only when its second is true: four paragraphs without the
    // folder, five with it, the sheet last. The same 4 and 5 stand in the table of counts further
    // down, so a paragraph added to this page has to be entered in both places.
    cases.push_back({"C0-01", "I0-0", [](bool pdf) {
                         return join({T("Pourquoi un processus d’écriture ?"), P, S,
                                      LP0("C0-02", "Le processus d’écriture en six étapes")},
                                     pdf, {LP2("A0 Processus.pdf", processPDF)});
                     }});
    // One ps2 line for each step, in the order of the process. The two spaces before a gloss
    // belong to the t8 run, not to the caption, so they are no part of the link. Title,
    // introduction, six steps, S and the closing link make the 10 paragraphs counted below.
    cases.push_back({"C0-02", "I0-0", [](bool pdf) {
                         return join({T("Le processus d’écriture en six étapes"), "ps- t-'*:'",
                                      "ps2 t-'-  ' + k0:C1-01:Planifier:ts2 + t8'  (se préparer)'",
                                      "ps2 t-'-  ' + k0:C2-01:Rédiger:ts2 + t8'  (écrire)'",
                                      "ps2 t-'-  ' + k0:C3-01:Réviser:ts2 + t8'  (améliorer son histoire)'",
                                      "ps2 t-'-  ' + k0:C4-01:Corriger:ts2 + t8'  (vérifier l’orthographe et la grammaire)'",
                                      "ps2 t-'-  ' + k0:C5-01:Publier:ts2 + t8'  (mettre en pages, imprimer…)'",
                                      "ps2 t-'-  ' + k0:C6-01:Évaluer:ts2 + t8'  (réfléchir à ce qui a été réalisé)'", S,
                                      LP0("C0-01", "Pourquoi un processus d’écriture ?")},
                                     pdf, {LP2("A0 Processus.pdf", processPDF)});
                     }});
    // The k1 link to the work diary's view is there in both states; the folder adds a second
    // sentence that leads to the sheet, not a link inside the first one.
    cases.push_back({"C0-03", "I0-0", [](bool pdf) {
                         return join({T("La gestion du temps"), P,
                                      "ps1 t-'* ' + k1:Zon6:Agenda de travail:ts7 + t-' *'"},
                                     pdf, {"ps1 t1'* ' + k2:F0-1 Agenda.pdf:Agenda.PDF:ts13 + t1' *.'"});
                     }});
    // The six pages linked here carry IG-1 as their own index code, so the way down and the way
    // back agree. IG-3 is paired in the same manner with C1-25, C1-26 and C1-27. Moving a page to
    // another index means changing both ends.
    cases.push_back({"IG-1", "I0-1", [](bool) {
                         return std::vector<std::string>{
                             T("Définir son projet de récit"), S, E("C1-02", "Trouver un sujet"),
                             E("C1-03", "Explorer son sujet"), S, E("C1-09", "Les types de récits"), S,
                             E("C1-06", "L’intention d’écriture"), E("C1-07", "Le niveau de langage"),
                             E("C1-08", "Garder son objectif principal en tête"), S, S};
                     }});
    cases.push_back({"IG-2", "I0-1", [](bool) {
                         return std::vector<std::string>{T("Définir les personnages"), S,
                                                         E("C1-24", "Connaître ses personnages"), S};
                     }});
    cases.push_back({"IG-3", "I0-1", [](bool) {
                         return std::vector<std::string>{T("Élaborer le plan de l’histoire"), S,
                                                         E("C1-25", "Le schéma narratif"), E("C1-26", "Le plan"),
                                                         E("C1-27", "Le passé et le futur de mon histoire"), S};
                     }});
    cases.push_back({"IL-1", "I00", [](bool) {
                         return std::vector<std::string>{T("L’agenda de travail"), S, E("C0-03", "La gestion du temps"),
                                                         E("C0-01", "Pourquoi un processus d’écriture ?"),
                                                         E("C0-02", "Le processus d’écriture en six étapes"), S};
                     }});
    cases.push_back({"IL-2", "I00", [](bool) {
                         return std::vector<std::string>{
                             T("Le manuscrit"), S, LI, E("C2-02", "Suivre son plan tout en rédigeant"),
                             E("C3-02", "Une bonne histoire"), E("C4-02", "Pendant la correction"), SL, LI,
                             E("I0-2", "La rédaction"), E("I0-3", "La révision"), E("I0-4", "La correction"), S};
                     }});
    cases.push_back({"IS-1", "I00", [](bool) {
                         return std::vector<std::string>{
                             T("La recherche d’idées"), S, E("C1-02", "Trouver un sujet"), S,
                             E("C1-03", "Explorer son sujet"), E("C1-04", "Les tempêtes d’idées !"),
                             E("C1-05", "Dessiner ses idées"), S, E("C2-05", "La panne d’idées"),
                             E("C2-03", "Ne pas perdre une bonne idée !"), S, E("C3-06", "Besoin d’originalité ?"), S};
                     }});
    // The three k1 links come before the two k2 sheets. thePlanningPageShowsItsThreeViewLinks
    // depends on that order: it takes links 0 to 2 of five as the views.
    cases.push_back({"C1-01", "I0-1", [](bool pdf) {
                         return join({T("La planification"), "ps- t-'*:'", "ps8 t6'a) Définis ton projet de récit'",
                                      "ps7 t4'* ' + k1:Zon1:Projet de récit.:ts12",
                                      "ps8 t6'b) Définis tes personnages principaux'",
                                      "ps7 t4'* ' + k1:Zon3a:Personnages, objets, lieux.:ts12",
                                      "ps8 t6'c) Élabore le plan de l’histoire'",
                                      "ps7 t4'* ' + k1:Zon2:Plan de l’histoire.:ts12"},
                                     pdf,
                                     {S, LP2("A0 Processus.pdf", processPDF),
                                      LP2("G1-1 Planification.pdf",
                                          "Imprimer la grille de vérification : Planification.PDF")});
                     }});
    // The folder changes a sentence here instead of adding a paragraph, hence a choice between two
    // entries in place of join(). The page keeps four paragraphs either way, while its sentence
    // grows from one run to four.
    cases.push_back({"C1-02", "IG-1", [](bool pdf) {
                         return std::vector<std::string>{
                             T("Trouver un sujet"),
                             pdf ? "ps1 t-'*' + t-' * ' + k2:F1-1 Sujet.pdf:Trouver un sujet.PDF:ts13 + t-'.'"
                                 : "ps1 t-'*'",
                             S, LP0("C1-03", "Explorer son sujet")};
                     }});
    cases.push_back({"C1-03", "IG-1", [](bool pdf) {
                         return std::vector<std::string>{
                             T("Explorer son sujet"), P,
                             pdf ? "ps1 t-'*' + t-' * ' + k2:F1-2 Explorer.pdf:J’explore mon sujet.PDF:ts13 + t-'.'"
                                 : "ps1 t-'*'",
                             S, LP0("C1-04", "Les tempêtes d’idées !")};
                     }});
    // Both states end the sentence with a run of their own, so the link is set between two runs
    // that are already there: two runs become four. With the link left out the two halves must
    // still join properly, which theSentenceOfTheBrainstormingPageReadsWholeEitherWay checks on
    // the real text.
    cases.push_back({"C1-04", "I0-7", [](bool pdf) {
                         return std::vector<std::string>{
                             T("Les tempêtes d’idées !"), P,
                             pdf ? "ps1 t-'*' + t-' * ' + k2:F1-2 Explorer.pdf:J’explore mon sujet.PDF:ts13 + t-' *'"
                                 : "ps1 t-'*' + t-' *'",
                             S, LP0("C1-03", "Explorer son sujet"), LP0("C1-05", "Dessiner ses idées")};
                     }});
    cases.push_back({"C1-05", "I0-7", [](bool pdf) {
                         return std::vector<std::string>{
                             T("Dessiner ses idées"),
                             pdf ? "ps1 t-'*' + t-' * ' + k2:F1-3 Dessiner.PDF:J’explore en dessinant.PDF:ts13 + t-'.'"
                                 : "ps1 t-'*'",
                             P, S, LP0("C1-24", "Connaître ses personnages")};
                     }});
    cases.push_back({"C1-06", "IG-1", [](bool) {
                         return std::vector<std::string>{T("L’intention d’écriture"), "ps1 t-'* ' + t6'*?'", P, S,
                                                         LP0("C1-07", "Le niveau de langage")};
                     }});
    cases.push_back({"C1-07", "IG-1", [](bool) {
                         return std::vector<std::string>{T("Le niveau de langage"), "ps- t-'*: '", "ps9 t1'• *;'",
                                                         "ps9 t1'• *;'", "ps7 t1'• *.'", P, S,
                                                         LP0("C1-06", "L’intention d’écriture")};
                     }});
    cases.push_back({"C1-08", "IG-1", [](bool) {
                         return std::vector<std::string>{T("Garder son objectif principal en tête"),
                                                         "ps1 t-'* ' + k1:Zon1:Dans la mire:ts7 + t-' *'"};
                     }});
    // Seven rows of two k0 links, fourteen links in all. RealFontPages draws this same page and
    // relies on the left link coming before the right one in each row.
    cases.push_back({"C1-09", "IG-1", [](bool) {
                         // The gap's width follows the font (see RealFontPages).
                         auto row = [](const char* l, const char* lc, int, const char* r, const char* rc) {
                             // The Fable row, for instance, gives "ps10 t-'   ' +
                             // k0:C1-12:Fable:ts3 + t-'*' + k0:C1-13:Nouvelle:ts3". The * accepts
                             // whatever gap the page puts between its columns. Starting from a
                             // std::string is what lets + join the char pointers that follow.
                             return std::string("ps10 t-'   ' + k0:") + l + ":" + lc + ":ts3 + t-'*' + k0:" + r +
                                    ":" + rc + ":ts3";
                         };
                         return std::vector<std::string>{
                             T("Les types de récits"), "ps- t-'*:'",
                             row("C1-10", "Conte de fées", 16, "C1-11", "Conte étiologique"),
                             row("C1-12", "Fable", 26, "C1-13", "Nouvelle"),
                             row("C1-14", "Récit d’aventures", 12, "C1-15", "Récit policier"),
                             row("C1-16", "Récit de science-fiction", 6, "C1-17", "Histoire d’horreur"),
                             row("C1-18", "Récit fantastique", 13, "C1-19", "Histoire d’amour"),
                             row("C1-20", "Récit de voyage", 14, "C1-21", "Récit autobiographique"),
                             row("C1-22", "Journal personnel", 12, "C1-23", "Pièce de théâtre")};
                     }});
    cases.push_back({"C1-26", "IG-3", [](bool pdf) {
                         return join({T("Le plan"), "ps1 t1'* ' + t6'avant' + t1' *'", "ps7 t4'• *'", "ps7 t4'• *'",
                                      "ps7 t4'• *'", "ps7 t4'• *'", "ps7 t4'• *'", S,
                                      LP0("C1-25", "Le schéma narratif")},
                                     pdf,
                                     {LP2("F1-5 Peripeties.pdf",
                                          "Imprimer les feuilles : Les événements du récit.PDF")});
                     }});
    return cases;
}

// Adds nothing to the shared fixture but a suite name; RealFontPages derives from it to swap the
// fake measuring surface for a real one.
class ProcessAndPlanningPages : public ShapeFixture {};

TEST_F(ProcessAndPlanningPages, eachPageHoldsItsParagraphsRunsStylesAndLinks) {
    const std::vector<PageCase> cases = pageCases();
    // Stops the test at once if a row is lost or added, for a missing row would otherwise just go
    // unchecked. The catalogue test below expects the same 19.
    ASSERT_EQ(cases.size(), 19u);
    for (const PageCase& c : cases) checkShape(c);
}

// States the sizes a second time, as plain figures instead of values taken from pageCases().
// C1-01, for example, has 8 paragraphs and gains 3 with the folder: S and two sheets.
TEST_F(ProcessAndPlanningPages, theParagraphCountsFollowThePdfFolder) {
    const std::vector<std::tuple<const char*, size_t, size_t>> counts = {
        {"C0-01", 4, 5}, {"C0-02", 10, 11}, {"C0-03", 3, 4}, {"IG-1", 12, 12}, {"IG-2", 4, 4},
        {"IG-3", 6, 6},  {"IL-1", 6, 6},    {"IL-2", 12, 12}, {"IS-1", 13, 13}, {"C1-01", 8, 11},
        {"C1-02", 4, 4}, {"C1-03", 5, 5},   {"C1-04", 6, 6},  {"C1-05", 5, 5},  {"C1-06", 5, 5},
        {"C1-07", 8, 8}, {"C1-08", 2, 2},   {"C1-09", 9, 9},  {"C1-26", 9, 10}};
    for (auto [code, without, with] : counts) {
        EXPECT_EQ(build(code, false)->txtPres->chops.size(), without) << code;
        EXPECT_EQ(build(code, true)->txtPres->chops.size(), with) << code;
    }
    // Where the folder adds runs to a sentence.
    for (auto [code, at, without, with] : std::vector<std::tuple<const char*, size_t, size_t, size_t>>{
             {"C1-02", 1, 1, 4}, {"C1-03", 2, 1, 4}, {"C1-05", 1, 1, 4}, {"C1-04", 2, 2, 4}}) {
        // Paragraphs are counted from the title at 0. In C1-02 the sentence at 1 goes from one run
        // to four: the text, a lead-in, the link and the full stop. C1-04 has one more paragraph
        // before its sentence, so it is looked up at 2.
        EXPECT_EQ(build(code, false)->txtPres->chops[at]->tString.size(), without) << code;
        EXPECT_EQ(build(code, true)->txtPres->chops[at]->tString.size(), with) << code;
    }
}

// The shape table leaves this wording free, so the sentence is put together here from its runs and
// read as the child sees it, with and without the link in the middle.
TEST_F(ProcessAndPlanningPages, theSentenceOfTheBrainstormingPageReadsWholeEitherWay) {
    for (bool pdf : {false, true}) {
        const paragObjRef& p = build("C1-04", pdf)->txtPres->chops[2];
        std::string sentence;
        for (const textStringRef& r : p->tString) sentence += r->tData;
        // A double space would appear where two runs meet if one ended and the next began with a
        // space.
        EXPECT_EQ(sentence.find("  "), std::string::npos) << sentence;
        EXPECT_EQ(sentence.back(), '.') << sentence;
        // rfind from position 0 can match only at the very start, so this asks whether the
        // sentence begins with these words.
        EXPECT_EQ(sentence.rfind("Tu peux", 0), 0u) << sentence;
    }
}

TEST_F(ProcessAndPlanningPages, theNineteenPagesExportAsTheirGoldenFiles) {
    // HELP_GOLDEN_OUT=<folder> writes what the pages give, to renew the files.
    const char* out = std::getenv("HELP_GOLDEN_OUT");
    for (bool pdf : {false, true}) {
        const std::string flavour = pdf ? "pdf" : "nopdf";
        for (const PageCase& c : pageCases()) {
            hyperPresenterRef page = build(c.code, pdf);
            std::string html = page->exportAsHTML(globBulle::helpLinkPrefix);
            // The button is not part of what exportAsHTML gives; it is added from the page's own
            // index code, so a golden file also changes when a page moves to another index.
            html += globBulle::indexButtonParagraph(page->indexCode);
            // For C0-01 without the folder this is golden/nopdf/C0-01.php under the test data, so
            // the nineteen pages need thirty-eight files.
            const std::filesystem::path file = std::filesystem::path(JUX_TEST_DATA_DIR) / "golden" / flavour /
                                               (std::string(c.code) + ".php");
            if (out) {
                // An ofstream does not create folders, so the one for this flavour has to exist
                // before the file is opened.
                std::filesystem::create_directories(std::filesystem::path(out) / flavour);
                // The temporary stream is closed at the end of this statement, so the file is
                // complete before the golden one is read below. With HELP_GOLDEN_OUT set to the
                // golden folder itself, the comparison therefore reads back the new text; with any
                // other folder it still compares with the old file.
                std::ofstream(std::filesystem::path(out) / flavour / (std::string(c.code) + ".php"), std::ios::binary)
                    << html;
            }
            // If the file cannot be opened nothing is copied, the golden text stays empty and the
            // comparison fails, so a new page fails until both its files exist. Binary mode keeps
            // line ends as they are, here and when writing.
            std::ifstream in(file, std::ios::binary);
            std::stringstream golden;
            golden << in.rdbuf();
            EXPECT_EQ(html, golden.str()) << c.code << " " << flavour;
        }
    }
}

TEST_F(ProcessAndPlanningPages, everyLinkLeadsToAPageAViewOrASheetThatExists) {
    for (const PageCase& c : pageCases()) checkLinks(c.code);
    // PDF links only with the folder.
    for (const PageCase& c : pageCases())
        for (const hyperStringRef& l : links(build(c.code, false))) EXPECT_NE(l->mode, helpLink::pdf) << c.code;
}

TEST_F(ProcessAndPlanningPages, eachBuilderRunsOnceHoweverOftenItsCodeIsAsked) {
    helpCatalog& catalog = *globBulle::bullePages;
    int runs = 0;
    // Wraps the usual page builder in a counter, so that each time the catalogue has to ask for a
    // page is seen, while the pages themselves stay the real ones.
    catalog.dispatcher = [&](const std::string& code) {
        ++runs;
        return globBulle::initHelpPage(code);
    };
    for (const PageCase& c : pageCases()) {
        const int before = runs;
        hyperPresenterRef first = catalog.pageGet(c.code);
        // With the first call this makes seven requests for each page, three of them under the
        // case-folded code. They must all give the same object, not merely an equal page.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(catalog.pageGet(c.code), first) << c.code;
            EXPECT_EQ(catalog.pageGet(plat::CaseFold(c.code)), first) << c.code;
        }
        EXPECT_EQ(runs, before + 1) << c.code;
    }
    // Nineteen entries after 133 requests: the folded spelling of a code must find the existing
    // entry and not make a second one.
    EXPECT_EQ(catalog.pageDict.Count(), 19);
}

}  // namespace

namespace {

// Draws the page in the real interface font on a picture of the bubble's
// text width (saved as HELP_RENDER_OUT-<code>.png when that is set) and
// gives its link runs in order.
std::vector<hyperStringRef> drawForReal(const hyperPresenterRef& page, const std::string& code) {
    // The 32 extra pixels are twice the 16 at which the text is drawn, leaving a margin on both
    // sides of the bubble's text width.
    plat::PictureRef picture = plat::Picture::NewPicture(globBulle::bulleWidthAvailable + 32, 520, 32);
    bGraphicsRef surface = bGraphics::make();
    surface->use(picture, nullptr);
    page->txtPres->draw(surface, 16, 10, 0);
    if (const char* out = std::getenv("HELP_RENDER_OUT")) {
        const std::vector<uint8_t> png = picture->encodePNG();
        std::ofstream(std::string(out) + "-" + code + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    // Collected after the drawing, because the callers read the zones of these links. The cast
    // shares ownership with the page, so the pointers returned are the page's own runs and can be
    // compared with what Loc2Url gives.
    std::vector<hyperStringRef> out;
    for (const paragObjRef& p : page->txtPres->chops)
        for (const textStringRef& r : p->tString)
            if (auto l = std::dynamic_pointer_cast<hyperString>(r)) out.push_back(l);
    return out;
}

class RealFontPages : public ProcessAndPlanningPages {
protected:
    void SetUp() override {
        ProcessAndPlanningPages::SetUp();
        surface = bGraphics::make();
        surface->use(measuringPicture, nullptr);
        textUtils::PRIVbGraphics = surface;  // the fixture puts the fake back
        // The bubble's background is drawn 320 pixels wide at the least, so
        // that each row of the types of story stands on one line.
        HelpState::clear();
        state.library["fond bulle"] = helptest::pictureOfWidth(320, 200);
        globBulle::initBulleLibrary();
    }
    // Eight pixels square is enough, as this picture only gives the surface something to measure
    // on; drawForReal makes its own for the drawing.
    plat::PictureRef measuringPicture = plat::Picture::NewPicture(8, 8, 32);
    bGraphicsRef surface;
};

TEST_F(RealFontPages, theTypesOfStoryStandInTwoColumnsOneRowALine) {
    hyperPresenterRef page = build("C1-09", true);
    const std::vector<hyperStringRef> links = drawForReal(page, "C1-09");
    // Seven rows of two. An assertion, not an expectation, because the loop below indexes up to
    // links[13].
    ASSERT_EQ(links.size(), 14u);
    // Starting values beyond any real position, so the first row sets both ends of the range.
    double least = 1e9, most = -1e9;
    for (size_t row = 0; row < 7; ++row) {
        const hyperStringRef& left = links[2 * row];
        const hyperStringRef& right = links[2 * row + 1];
        // Each row on one line: the right link beside the left one, whole.
        EXPECT_DOUBLE_EQ(left->zone->y(), right->zone->y()) << right->tData;
        // A second zone would mean that the caption had been broken over two lines.
        EXPECT_TRUE(right->zone2->undefined()) << right->tData;
        EXPECT_GT(right->zone->x(), left->zone->x() + left->zone->w()) << right->tData;
        least = std::min(least, right->zone->x());
        most = std::max(most, right->zone->x());
        // A point two pixels inside each link must lead back to that very run, so what is drawn
        // and what can be clicked agree.
        for (const hyperStringRef& l : {left, right})
            EXPECT_EQ(page->Loc2Url(plat::toInt32(l->zone->x() + 2), plat::toInt32(l->zone->y() + 2)), l);
    }
    // The right-hand links start at one column, to the pixel.
    EXPECT_LE(most - least, 1.0) << "right column from x=" << least << " to x=" << most;
    RecordProperty("rightColumnSpread", std::to_string(most - least));
}

TEST_F(RealFontPages, thePlanningPageShowsItsThreeViewLinks) {
    hyperPresenterRef page = build("C1-01", true);
    const std::vector<hyperStringRef> links = drawForReal(page, "C1-01");
    // Three views and, as the folder is present, two sheets.
    ASSERT_EQ(links.size(), 5u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(links[i]->mode, helpLink::view);
        EXPECT_FALSE(links[i]->zone->undefined());
        EXPECT_EQ(page->Loc2Url(plat::toInt32(links[i]->zone->x() + 3), plat::toInt32(links[i]->zone->y() + 3)),
                  links[i]);
    }
}

}  // namespace
