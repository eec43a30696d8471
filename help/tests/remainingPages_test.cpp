// The genre sheets, the further planning pages, the drafting, revising,
// correcting, publishing and evaluating pages and the index of the printable
// sheets: their structure from one table, and where their links lead.
#include <gtest/gtest.h>

#include "HelpTestSupport.h"
#include "PageShapes.h"
#include "help/helpDirectory.h"

namespace {

using namespace pageshapes;

// The same kind of table as for the process and planning pages, covering the fifty pages that
// remain. The lambdas run only after this function has returned, so whatever local they use (rest,
// grid, stepSheets, sheet) is captured by value; a reference would dangle by then.
std::vector<PageCase> remainingPageCases() {
    std::vector<PageCase> cases;
    // Adds the row of one story type. The list comes in by value, so putting the title in front
    // changes only this call's copy, and the inner lambda then keeps a copy of its own. cases can
    // be taken by reference because genre is called only while the table is being built.
    auto genre = [&](const char* code, const char* title, std::vector<std::string> rest) {
        rest.insert(rest.begin(), T(title));
        // C1-09 is the page whose seven rows link to these fourteen sheets, so it serves as their
        // index. The bool is ignored: a genre sheet is the same with and without the folder.
        cases.push_back({code, "C1-09", [rest](bool) { return rest; }});
    };
    const std::string bullet = "ps7 t1'• *'";
    genre("C1-10", "Conte de fées", {P, P});
    genre("C1-11", "Conte étiologique", {"ps1 t4'*?'", P});
    // The bare ps3 stands for a paragraph that has a style but no runs listed. It still counts as
    // a paragraph, which is how this page comes to four with its title.
    genre("C1-12", "Fable", {P, "ps3", "ps- t-'* : *…'"});
    genre("C1-13", "Nouvelle", {P});
    genre("C1-14", "Récit d’aventures", {P, P});
    // The three list items are given word for word, where most lists in this table leave the
    // wording to a *. Rewording one of them on the page therefore means changing it here as well.
    genre("C1-15", "Récit policier",
          {"ps- t-'* :'", "ps7 t1'• un ou plusieurs méfaits ;'", "ps7 t1'• un ou plusieurs coupables ;'",
           "ps7 t1'• un ou plusieurs enquêteurs tentant de résoudre l’énigme.'"});
    genre("C1-16", "Récit de science-fiction", {"ps- t-'*?'", "ps3", P});
    genre("C1-17", "Histoire d’horreur", {P});
    genre("C1-18", "Récit fantastique", {P, P});
    genre("C1-19", "Histoire d’amour", {P});
    genre("C1-20", "Récit de voyage", {P});
    genre("C1-21", "Récit autobiographique", {P});
    genre("C1-22", "Journal personnel", {"ps- t-'* :'", "ps7 t1'• *;'", "ps7 t1'• *.'"});
    genre("C1-23", "Pièce de théâtre", {P});

    // The link to the character card's view is in the sentence in both states. The folder adds two
    // paragraphs, S and the sheet, taking the page from 3 to 5.
    cases.push_back({"C1-24", "I0-1", [](bool pdf) {
                         return join({T("Connaître ses personnages"), P,
                                      "ps1 t-'Remplis une ' + k1:Zon3a:fiche personnage:ts7 + t-' *'"},
                                     pdf,
                                     {S, LP2("F1-4 Personnage.PDF",
                                             "Imprimer les feuilles : Le personnage et les émotions.PDF")});
                     }});
    // Only one paragraph is added with the folder, without an S before it: the page already closes
    // with S and a link, and the sheet joins that group. Pages that end in plain text, such as
    // C2-01, add their own S first. The five parts of the story keep a label in t6 and its
    // explanation in t4, with the space between them held by the label.
    cases.push_back({"C1-25", "IG-3", [](bool pdf) {
                         return join({T("Le schéma narratif"),
                                      "ps1 t6'Situation initiale : ' + t4'Le contexte de départ de l’histoire.'",
                                      "ps1 t6'Déclencheur : ' + t4'L’événement qui vient perturber la situation initiale.'",
                                      "ps1 t6'Péripéties : ' + t4'*?…'",
                                      "ps1 t6'Dénouement : ' + t4'La résolution du conflit, le résultat des péripéties.'",
                                      "ps1 t6'Situation finale : ' + t4'Le résultat à long terme ou la morale de l’histoire.'",
                                      S, LP0("C1-26", "Le plan")},
                                     pdf, {LP2("A1 Schema.PDF", "Imprimer l’aide-mémoire : Schéma.PDF")});
                     }});
    // Here the space after the colon opens the second run, where in C1-25 it closes the first. The
    // entries tell these apart, so text moved from one run to the other shows up even though the
    // line reads the same.
    cases.push_back({"C1-27", "IG-3", [](bool) {
                         return std::vector<std::string>{
                             T("Le passé et le futur de mon histoire"), P,
                             "ps1 t6'PASSÉ :' + t4' Que s’est-il passé lorsque le héros de mon histoire fréquentait l’école ?'",
                             "ps1 t6'PRÉSENT :' + t4' Pourquoi agit-il de cette façon maintenant ?'",
                             "ps1 t6'FUTUR :' + t4' Que va-t-il se passer demain s’il ne change pas d’idée ?'"};
                     }});
    cases.push_back({"C1-28", "I0-7", [](bool) {
                         return std::vector<std::string>{T("Pour écrire, il faut savoir où on s’en va"),
                                                         "ps1 t1'* : ' + t5'« *. »'", "ps- t-'Cette phrase signifie :'",
                                                         "ps7 t4'• que *'", "ps7 t4'• que *.'", P};
                     }});
    // Three paragraphs become six: S, the memory aid of the whole process and the checking grid of
    // this step. C4-01 ends with the same group, and stepSheets builds it for C5-01 and C6-01.
    cases.push_back({"C2-01", "I0-2", [](bool pdf) {
                         return join({T("La rédaction"), P, P}, pdf,
                                     {S, LP2("A0 Processus.PDF", "Imprimer l’aide-mémoire : Processus.PDF"),
                                      LP2("G2-1 Redaction.pdf", "Imprimer la grille de vérification : Rédaction.PDF")});
                     }});
    cases.push_back({"C2-02", "I0-2", [](bool) {
                         return std::vector<std::string>{T("Suivre son plan tout en rédigeant"),
                                                         "ps1 t-'* ' + t5'Choisir un élasticollant. ' + t-'*'"};
                     }});
    cases.push_back({"C2-03", "I0-2", [](bool) {
                         return std::vector<std::string>{T("Ne pas perdre une bonne idée !"), P, S,
                                                         LP0("C3-06", "Besoin d’originalité ?")};
                     }});
    // The figures of the saying are fixed here between free stretches, but a * would also let
    // other figures through. theSayingsCarryTheirFiguresAndTheirOneEllipsis counts them in the
    // real text.
    cases.push_back({"C2-04", "I0-7", [](bool) {
                         return std::vector<std::string>{T("Pour imaginer… il faut travailler !"), "ps- t-'* (*)* :'",
                                                         "ps1 t5'« * 1 % * 99 % * ! »'"};
                     }});
    cases.push_back({"C2-05", "I0-2", [](bool pdf) {
                         // What both states share at the top of the page: the title, the
                         // introduction and four bullets, six paragraphs in all.
                         std::vector<std::string> items = {
                             T("La panne d’idées"), "ps- t-'* :'", "ps2 t-'• *'",
                             "ps2 t-'• Utilise l’outil ' + t5'Recevoir une idée au hasard ' + t-'*'", "ps2 t-'• *'", "ps2 t-'• *'"};
                         // Two joins, because the optional bullet belongs in the middle of the
                         // page. The inner one adds it after the other bullets when the folder is
                         // there; the outer one, always true, then closes the page with S and the
                         // link. That gives 6 + 2 = 8 paragraphs, or 6 + 1 + 2 = 9. A single join
                         // could only add the bullet after the closing link.
                         return join(join(items, pdf,
                                          {"ps2 t-'• Utilise les feuilles de travail ' + "
                                           "k2:F1-2 Explorer.pdf:J’explore mon sujet.PDF:ts13 + t-'.'"}),
                                     true, {S, LP0("C1-04", "Les tempêtes d’idées !")});
                     }});
    cases.push_back({"C2-06", "I0-7", [](bool) {
                         return std::vector<std::string>{T("Prendre une pause…"), "ps- t-'* : '",
                                                         "ps1 t5'« *… *. »'"};
                     }});
    cases.push_back({"C2-07", "I0-2", [](bool pdf) {
                         return join({T("Les portraits et les descriptions"), P, "ps7 t4'*'"}, pdf,
                                     {S, LP2("f2-1 Description.PDF",
                                             "Imprimer la feuille : Décrire à l’aide des cinq sens.PDF")});
                     }});
    cases.push_back({"C2-08", "I0-2", [](bool) {
                         return std::vector<std::string>{T("Les dialogues : quelques conseils"), "ps- t-'* :'",
                                                         "ps7 t4'• *'", "ps7 t4'• *'", "ps7 t4'• *'", "ps7 t4'• *'", S,
                                                         LP0("C2-09", "Les dialogues : les règles d’écriture")};
                     }});
    // Two lists, each with its own introduction: the first shows dialogue with dashes, the second
    // with quotation marks. In both, the last item is ps7 where the items before it are ps9, so an
    // example added at the end has to take over the ps7.
    cases.push_back({"C2-09", "I0-2", [](bool) {
                         return std::vector<std::string>{
                             T("Les dialogues : les règles d’écriture"), P, "ps- t-'* :'", "ps9 t4'— * !'",
                             "ps9 t4'— * ?'", "ps7 t4'— *'", "ps- t-'* :'", "ps9 t4'* : « *. »'",
                             "ps9 t4'« * », *.'", "ps7 t4'« *, *, *. »'", S,
                             LP0("C2-08", "Les dialogues : quelques conseils")};
                     }});
    // The linking words stand in runs of their own in t15, which cuts the quotation into five
    // runs. The spaces and punctuation around them stay in the t4 runs, apart from the space that
    // ends the first linking word's run.
    cases.push_back({"C2-10", "I0-2", [](bool) {
                         return std::vector<std::string>{
                             T("Les mots de relation… Des marqueurs branchés !"), P,
                             "ps7 t4'« ' + t15'Parce qu’il ' + t4'*. ' + t15'Désormais' + t4', *. »'",
                             "ps1 t-'Utilise l’outil ' + t5'Mots de relation ' + t-'*'"};
                     }});
    // The numbers in brackets in the example refer back to the four numbered steps above it. If a
    // step is added or moved, the example has to be renumbered with it.
    cases.push_back({"C2-11", "I0-7", [](bool) {
                         return std::vector<std::string>{
                             T("Construire des phrases complexes"), "ps- t-'* :'", "ps7 t-'1) *'",
                             "ps7 t-'2) *…*'", "ps7 t-'3) *'", "ps7 t-'4) *…).'",
                             "ps7 t4'Exemple : * (1) * (2) * (3, 4) * (2) * (4) *'", S,
                             LP0("C2-10", "Les mots de relation… Des marqueurs branchés !")};
                     }});
    // The start of the caption for the checking grids: with "Révision.PDF" it gives "Imprimer la
    // grille de vérification : Révision.PDF". The readers' comments sheet in C3-01 has a shorter
    // opening and is written out in full.
    const std::string grid = "Imprimer la grille de vérification : ";
    cases.push_back({"C3-01", "I0-3", [grid](bool pdf) {
                         return join({T("La révision"), P, "ps- t-'* :'", "ps7 t6'• déplacer ' + t4'*;'",
                                      "ps7 t6'• ajouter ' + t4'*;'", "ps7 t6'• reformuler ' + t4'*;'",
                                      "ps7 t6'• supprimer ' + t4'*.'"},
                                     pdf,
                                     {S, LP2("A0 Processus.PDF", "Imprimer l’aide-mémoire : Processus.PDF"),
                                      LP2("G3-1 Revision.PDF", grid + "Révision.PDF"),
                                      LP2("G3-2 Lecteurs.PDF", "Imprimer la grille : Commentaires des lecteurs.PDF")});
                     }});
    cases.push_back({"C3-02", "I0-3", [grid](bool pdf) {
                         return join({T("Une bonne histoire"), P, "ps9 t6'• Des personnages bien campés'",
                                      "ps7 t4'*'", "ps9 t6'• De l’action'", "ps7 t4'*…'",
                                      "ps9 t6'• Un déroulement logique'", "ps7 t4'*'"},
                                     pdf, {S, LP2("G3-1 Revision.PDF", grid + "Révision.PDF")});
                     }});
    cases.push_back({"C3-03", "I0-7", [](bool) {
                         return std::vector<std::string>{T("Conditions gagnantes"), "ps- t-'*« * »*'",
                                                         "ps7 t4'1) *'", "ps7 t4'2) *'", "ps7 t4'3) *'",
                                                         "ps7 t4'4) *'", "ps7 t4'5) *'"};
                     }});
    cases.push_back({"C3-04", "I0-3", [](bool) {
                         return std::vector<std::string>{T("Pendant la révision"), P, "ps7 t-'• *'", "ps7 t-'• *'",
                                                         "ps7 t-'• *'", "ps7 t-'• *'", "ps7 t-'• *'", S,
                                                         LP0("C3-01", "La révision")};
                     }});
    // As in C1-02, the folder changes the sentence and not the number of paragraphs, which stays
    // at five. The link sits between a lead-in and a run that starts with the full stop, so the
    // text after it carries on as a new sentence.
    cases.push_back({"C3-05", "I0-3", [](bool pdf) {
                         return std::vector<std::string>{
                             T("La révision par les pairs"),
                             pdf ? "ps1 t-'*' + t-' On te recommande d’imprimer la grille ' + "
                                   "k2:g3-2 Lecteurs.pdf:Commentaires des lecteurs.PDF:ts13 + t-'. *'"
                                 : "ps1 t-'*'",
                             P, S, LP0("C3-01", "La révision")};
                     }});
    cases.push_back({"C3-06", "I0-3", [](bool) {
                         return std::vector<std::string>{T("Besoin d’originalité ?"), P, P, S,
                                                         LP0("C2-03", "Ne pas perdre une bonne idée !")};
                     }});
    cases.push_back({"C3-07", "I0-3", [grid](bool pdf) {
                         return join({T("J’ai fini ?"), P, "ps7 t4'• * ?'", "ps7 t4'• * ?'", "ps7 t4'• * ?'"}, pdf,
                                     {S, LP2("G3-1 Revision.PDF", grid + "Révision.PDF")});
                     }});
    cases.push_back({"C3-08", "I0-7", [](bool) {
                         return std::vector<std::string>{T("Pour imaginer… il faut se multiplier !"), "ps- t-'*(*)*'",
                                                         "ps7 t1'1) *RÊVEUR*'", "ps7 t1'2) *RÉALISTE*'",
                                                         "ps7 t1'3) *CRITIQUE*'"};
                     }});
    cases.push_back({"C4-01", "I0-4", [grid](bool pdf) {
                         return join({T("La correction"), P, P, "ps7 t4'• *;'", "ps7 t4'• *;'", "ps7 t4'• *;'",
                                      "ps7 t4'• *.'"},
                                     pdf,
                                     {S, LP2("A0 Processus.PDF", "Imprimer l’aide-mémoire : Processus.PDF"),
                                      LP2("G4-1 Correction.PDF", grid + "Correction.PDF")});
                     }});
    // What the folder adds here is not a sheet but one more bullet, with a k1 link to a second
    // view. A page can therefore differ between the two states without gaining a k2 link.
    cases.push_back({"C4-02", "I0-4", [](bool pdf) {
                         return join({T("Pendant la correction"), P, "ps7 t-'• *'", "ps7 t-'• *'",
                                      "ps7 t-'• Tu peux créer des fiches ' + k1:Zon4a:Lexique:ts7 + t-'.'"},
                                     pdf,
                                     {"ps7 t-'• Tu peux créer des fiches ' + k1:Zon4b:Stratégies:ts7 + t-' *'"});
                     }});
    cases.push_back({"C4-03", "I0-4", [](bool) {
                         return std::vector<std::string>{T("Le mot exact"), P,
                                                         "ps1 t-'* ' + k1:Zon4a:Lexique:ts7 + t-' *'"};
                     }});
    cases.push_back({"C4-04", "I0-7", [](bool) {
                         return std::vector<std::string>{T("Régler un problème de grammaire"), "ps- t-'* :'",
                                                         "ps7 t-'1) *'", "ps7 t-'2) *'", "ps7 t-'3) *'",
                                                         "ps7 t-'4) *'"};
                     }});
    // Makes the closing group of a step: S, the memory aid of the process, then the step's own
    // grid. It holds its own copy of grid, and the rows that use it copy the whole lambda.
    auto stepSheets = [grid](const std::string& file, const std::string& name) {
        return std::vector<std::string>{S, LP2("A0 Processus.PDF", "Imprimer l’aide-mémoire : Processus.PDF"),
                                        LP2(file, grid + name)};
    };
    // Five paragraphs, or 5 + 3 = 8 with the folder. stepSheets is called in both states; join()
    // drops its result when the folder is missing.
    cases.push_back({"C5-01", "I0-5", [stepSheets](bool pdf) {
                         return join({T("La publication"), "ps- t-'* :'", "ps7 t1'• *'", "ps7 t1'• *'",
                                      "ps7 t1'• *'"},
                                     pdf, stepSheets("G5-1 Publication.PDF", "Publication.PDF"));
                     }});
    cases.push_back({"C5-02", "I0-5", [](bool) {
                         return std::vector<std::string>{T("Comment choisir un titre"), P, P};
                     }});
    // Title, introduction, nine free bullets and a fixed last one: 2 + 9 + 1 = 12 paragraphs, the
    // figure in the table of counts. The loop's limit and that figure change together.
    cases.push_back({"C5-03", "I0-5", [](bool) {
                         std::vector<std::string> page = {T("Suggestions de diffusion"), "ps- t-'* :'"};
                         for (int i = 0; i < 9; ++i) page.push_back("ps7 t4'• *'");
                         page.push_back("ps7 t4'• Etc.'");
                         return page;
                     }});
    // The list is followed by one more plain paragraph, so the group from stepSheets has to open
    // with its S here too. The sizes are again 5 and 8.
    cases.push_back({"C6-01", "I00", [stepSheets](bool pdf) {
                         return join({T("L’évaluation"), P, "ps7 t4'• *'", "ps7 t4'• *'", P}, pdf,
                                     stepSheets("G6-1 Auto-evaluation.PDF", "Auto-évaluation.PDF"));
                     }});
    // Each bullet is held to the name of its lobe and the ellipsis after it; the explanation is
    // free. The second one must also contain a quotation.
    cases.push_back({"C6-02", "I0-7", [](bool) {
                         return std::vector<std::string>{T("Ton cerveau au travail"), "ps- t-'*:'",
                                                         "ps7 t-'• Le lobe occipital… *'",
                                                         "ps7 t-'• Le lobe temporal… *« * »*'",
                                                         "ps7 t-'• Le lobe pariétal… *'",
                                                         "ps7 t-'• Le lobe frontal… *'"};
                     }});
    // The entrance to the printable sheets has no title: it opens with S and an introduction. Its
    // first three links lead to PI-1, PI-2 and PI-3, which name PI-0 as their index in return, and
    // the last one leads over to the index of the advice pages.
    cases.push_back({"PI-0", "", [](bool) {
                         return std::vector<std::string>{
                             S, "ps- t-'Tous les PDF sont classés selon les catégories suivantes :'",
                             "ps4 k0:PI-1:Les feuilles de travail:ts11", "ps4 k0:PI-2:Les grilles de vérification:ts11",
                             "ps4 k0:PI-3:Les aide-mémoire:ts11", S, "ps4 k0:I00:Consulter l’index des conseils:ts11"};
                     }});
    // One line of a sheet index: the file F0-1 Agenda.PDF with its caption gives "ps1 k2:F0-1
    // Agenda.PDF:Agenda de travail.PDF:ts13". Unlike the advice pages, the caption names the sheet
    // without an invitation to print it.
    auto sheet = [](const char* file, const char* caption) {
        return std::string("ps1 k2:") + file + ":" + caption + ":ts13";
    };
    // The three index pages ignore the state of the folder and show their k2 links in both.
    // thePdfIndexOffersEachSheetOnce builds them without the folder and depends on this. The S
    // entries only separate groups and add no link.
    cases.push_back({"PI-1", "PI-0", [sheet](bool) {
                         return std::vector<std::string>{
                             T("Les feuilles de travail"), S, sheet("F0-1 Agenda.PDF", "Agenda de travail.PDF"), S,
                             sheet("F1-1 Sujet.PDF", "Trouver un sujet.PDF"),
                             sheet("F1-2 Explorer.PDF", "J’explore mon sujet.PDF"),
                             sheet("F1-3 Dessiner.PDF", "J’explore en dessinant.PDF"), S,
                             sheet("F1-4 Personnage.PDF", "Le personnage et les émotions.PDF"),
                             sheet("F1-5 Peripeties.PDF", "Les événements du récit.PDF"), S,
                             sheet("F2-1 Description.PDF", "Décrire à l’aide des cinq sens.PDF")};
                     }});
    // Eight sheets, in an order that the index test also checks. G6-2 is linked from no other row
    // of the two tables, so this line is the only one there that leads to it.
    cases.push_back({"PI-2", "PI-0", [sheet](bool) {
                         return std::vector<std::string>{
                             T("Les grilles de vérification"), S, sheet("G1-1 Planification.PDF", "Planification.PDF"),
                             sheet("G2-1 Redaction.PDF", "Rédaction.PDF"), sheet("G3-1 Revision.PDF", "Révision.PDF"),
                             sheet("G3-2 Lecteurs.PDF", "Commentaires des lecteurs.PDF"),
                             sheet("G4-1 Correction.PDF", "Correction.PDF"),
                             sheet("G5-1 Publication.PDF", "Publication.PDF"),
                             sheet("G6-1 Auto-evaluation.PDF", "Auto-évaluation.PDF"),
                             sheet("G6-2 Enseignant.PDF", "Évaluation de l’enseignant.PDF")};
                     }});
    // A2 and A4 are likewise linked only from here, as far as the two tables go. A0 and A1 are
    // also offered by advice pages, under captions of another wording.
    cases.push_back({"PI-3", "PI-0", [sheet](bool) {
                         return std::vector<std::string>{
                             T("Les aide-mémoire"), S, sheet("A0 Processus.PDF", "Le processus d’écriture.PDF"),
                             sheet("A1 Schema.PDF", "Le schéma narratif.PDF"),
                             sheet("A2 Relation.PDF", "Répertoire des mots de relation.PDF"),
                             sheet("A4 Lexique.PDF", "Répertoire des fiches Lexique.PDF")};
                     }});
    return cases;
}

// Gives these tests a suite name of their own on the shared fixture.
class RemainingPages : public ShapeFixture {};

// The table is the whole statement of what these pages hold; each row goes through the same check
// as the process and planning pages, so a new page needs a row and no test of its own.
TEST_F(RemainingPages, eachPageHoldsItsParagraphsRunsStylesAndLinks) {
    for (const PageCase& c : remainingPageCases()) checkShape(c);
}

// A choice of 21 pages with their sizes as plain figures, not the whole table: C2-07 or C4-01, for
// instance, are held by their rows alone. Where the two figures are equal, the folder may still
// change a sentence, as it does in C3-05.
TEST_F(RemainingPages, theParagraphCountsFollowThePdfFolder) {
    const std::vector<std::tuple<const char*, size_t, size_t>> counts = {
        {"C1-12", 4, 4}, {"C1-16", 4, 4}, {"C1-15", 5, 5}, {"C1-22", 4, 4}, {"C1-24", 3, 5}, {"C1-25", 8, 9},
        {"C1-27", 5, 5}, {"C1-28", 6, 6}, {"C2-01", 3, 6}, {"C2-05", 8, 9}, {"C2-09", 12, 12},
        {"C3-01", 7, 11}, {"C3-05", 5, 5}, {"C4-02", 5, 6}, {"C5-01", 5, 8}, {"C6-01", 5, 8}, {"C5-03", 12, 12},
        {"PI-0", 7, 7},  {"PI-1", 12, 12}, {"PI-2", 10, 10}, {"PI-3", 6, 6}};
    for (auto [code, without, with] : counts) {
        EXPECT_EQ(build(code, false)->txtPres->chops.size(), without) << code;
        EXPECT_EQ(build(code, true)->txtPres->chops.size(), with) << code;
    }
}

// The two sayings of the experts' corner: the figures of the first (Edison's
// "one per cent inspiration and ninety-nine per cent perspiration"), and the
// one ellipsis character (no full stops standing for one) of the second.
TEST_F(RemainingPages, theSayingsCarryTheirFiguresAndTheirOneEllipsis) {
    // Takes the first run of the last paragraph, which is the whole saying on both pages as long
    // as it stays last and in a single run. at(0) throws on a paragraph without runs, so the test
    // fails there instead of reading past the end. The text is returned as a copy and outlives the
    // page.
    auto saying = [this](const char* code) { return build(code, false)->txtPres->chops.back()->tString.at(0)->tData; };
    // Counts the places where part occurs without overlapping, since each search starts after the
    // previous find: four full stops in a row hold "..." once. part must not be empty, or the
    // search would never move on.
    auto count = [](const std::string& text, const std::string& part) {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    };
    const std::string edison = saying("C2-04");
    // The spaces are part of what is looked for, so the figure has to stand alone: "11 %" or "1%"
    // would not count.
    EXPECT_EQ(count(edison, " 1 % "), 1u) << edison;
    EXPECT_EQ(count(edison, " 99 % "), 1u) << edison;
    // The saying is also known with ten and ninety per cent; neither figure may appear, not even
    // inside a longer number.
    EXPECT_EQ(count(edison, "10"), 0u) << edison;
    EXPECT_EQ(count(edison, "90"), 0u) << edison;
    const std::string pause = saying("C2-06");
    // The ellipsis is a single character but several bytes in UTF-8. Searching for the whole
    // sequence still counts it once, and three full stops are looked for separately.
    EXPECT_EQ(count(pause, "…"), 1u) << pause;
    EXPECT_EQ(count(pause, "..."), 0u) << pause;
    // The shape table leaves the words of this saying free, so its two key verbs are checked here.
    EXPECT_NE(pause.find("arrêter"), std::string::npos) << pause;
    EXPECT_NE(pause.find("rattraper"), std::string::npos) << pause;
}

// Every one of the printable sheets is offered by the PDF index pages.
TEST_F(RemainingPages, thePdfIndexOffersEachSheetOnce) {
    // Gathers the destinations page by page in the order in which the links stand: seven from
    // PI-1, eight from PI-2 and four from PI-3.
    std::vector<std::string> offered;
    for (const char* code : {"PI-1", "PI-2", "PI-3"})
        for (const hyperStringRef& l : links(build(code, false))) offered.push_back(l->dest);
    // Comparing whole lists checks everything at once: a missing sheet, one offered twice, another
    // order or another spelling of a file name all make them differ. helpSheets therefore has to
    // follow the order of the three pages.
    EXPECT_EQ(offered, helpSheets);
}

// Goes by the code alone, so it looks at the links the built page really has and not at those the
// table expects.
TEST_F(RemainingPages, everyLinkLeadsToAPageAViewOrASheetThatExists) {
    for (const PageCase& c : remainingPageCases()) checkLinks(c.code);
}

}  // namespace
