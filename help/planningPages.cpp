// The advice pages of the first step of writing, planning. Every text of a
// help page is French, in both editions.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "help/helpPageBuilder.h"
#include "help/helpPages.h"
#include "text/layout/textLocator.h"

namespace globBulle {

using family = helpPageBuilder::family;

// Builds the planning pages, from the three planning tasks through finding, exploring and drawing
// a subject to the plan itself. Each maker fills its own builder and returns the finished page.
// Where a sentence goes on to offer a sheet, its paragraph is kept in a variable so that pdfBlock
// can add runs to it. The table of story types is finished first; alignSecondColumn then measures
// the laid-out links through xBeforeRun and widens the gaps in place.
hyperPresenterRef makeC1_01() {
    helpPageBuilder b("C1-01", "I0-1", family::advice);
    b.title("La planification");
    b.body("Une histoire est bien plus facile à écrire quand on s’est bien préparé. Voici ce que tu dois faire :");
    b.item("a) Définis ton projet de récit", 8, 6);
    // The lead-in ends in " : " and the link is the next run of the same paragraph, so the
    // screen's name closes the sentence.
    b.runs(7)
        .text("De quoi ton histoire va-t-elle parler ? À qui s’adresse-t-elle ? Pour y répondre, remplis d’abord "
              "la fiche suivante : ",
              4)
        .view("Zon1", "Projet de récit.", 12);
    b.item("b) Définis tes personnages principaux", 8, 6);
    b.runs(7)
        .text("Pense aux éléments importants de ton histoire et construis leurs fiches descriptives dans les "
              "écrans suivants : ",
              4)
        .view("Zon3a", "Personnages, objets, lieux.", 12);
    b.item("c) Élabore le plan de l’histoire", 8, 6);
    b.runs(7)
        .text("Que va-t-il se passer dans ton histoire, et dans quel ordre ? Écris les événements importants sur "
              "la ligne de temps de l’écran suivant : ",
              4)
        .view("Zon2", "Plan de l’histoire.", 12);
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("A0 Processus.pdf", "Imprimer l’aide-mémoire : Processus.PDF");
        b.pdfLinkParagraph("G1-1 Planification.pdf", "Imprimer la grille de vérification : Planification.PDF");
    });
    return b.finish();
}

hyperPresenterRef makeC1_02() {
    helpPageBuilder b("C1-02", "IG-1", family::advice);
    b.title("Trouver un sujet");
    // Kept by name because the block below adds runs to this same paragraph; a second b.runs(1)
    // would start a new one.
    helpRunParagraph text = b.runs(1);
    text.text("Un bon projet d’écriture commence par un sujet qui te donne envie de travailler fort. Un sujet qui "
              "te tient à cœur, que tu connais ou qui te concerne est beaucoup plus facile à traiter qu’un sujet "
              "qui te laisse indifférent.",
              none);
    b.pdfBlock([&] {
        // The block opens with the space that parts the two sentences and closes with its own full
        // stop. The first sentence has its own, so the paragraph reads whole with or without this
        // part.
        text.text(" Pour t’aider à en trouver un, tu peux utiliser la feuille de travail suivante : ", none)
            .pdf("F1-1 Sujet.pdf", "Trouver un sujet.PDF", 13)
            .text(".", none);
    });
    b.spacer();
    b.pageLinkParagraph("C1-03", "Explorer son sujet");
    return b.finish();
}

hyperPresenterRef makeC1_03() {
    helpPageBuilder b("C1-03", "IG-1", family::advice);
    b.title("Explorer son sujet");
    b.body("Tu auras peut-être besoin d’explorer ton sujet avant de commencer à écrire. Par exemple, pour une "
           "histoire de pirates, tu pourrais chercher des renseignements précis sur les navires et sur les "
           "pirates célèbres.");
    helpRunParagraph text = b.runs(1);
    text.text("Tu en sais peut-être déjà assez et tu veux seulement dresser la liste des idées que tu vas "
              "aborder.",
              none);
    b.pdfBlock([&] {
        text.text(" Pour t’aider à explorer ton sujet, tu peux utiliser la feuille de travail suivante : ", none)
            .pdf("F1-2 Explorer.pdf", "J’explore mon sujet.PDF", 13)
            .text(".", none);
    });
    b.spacer();
    b.pageLinkParagraph("C1-04", "Les tempêtes d’idées !");
    return b.finish();
}

hyperPresenterRef makeC1_04() {
    helpPageBuilder b("C1-04", "I0-7", family::advice);
    b.title("Les tempêtes d’idées !");
    b.body("Une fois leur sujet choisi, beaucoup d’auteurs font une tempête d’idées : ils couvrent une feuille "
           "de mots, sans se demander si ces mots ont un lien avec leur premier choix, puis ils essaient de regrouper "
           "ces mots. De temps en temps, une idée géniale en sort !");
    helpRunParagraph text = b.runs(1);
    text.text("Tu peux toi aussi essayer cette technique", none);
    // Here the optional words sit in the middle of a sentence. Without them it reads "essayer
    // cette technique et regarder ensuite…". pdfBlock must run its callback before it returns, or
    // the ending added below would land ahead of the sheet.
    b.pdfBlock([&] {
        text.text(" ou, si tu préfères, imprimer la feuille de travail suivante : ", none)
            .pdf("F1-2 Explorer.pdf", "J’explore mon sujet.PDF", 13);
    });
    text.text(" et regarder ensuite si quelques idées géniales peuvent enrichir ton histoire.", none);
    b.spacer();
    // C1-03 links here and this page links back. The codes are plain strings, so a change to a
    // page's code must be made in each link to it as well.
    b.pageLinkParagraph("C1-03", "Explorer son sujet");
    b.pageLinkParagraph("C1-05", "Dessiner ses idées");
    return b.finish();
}

hyperPresenterRef makeC1_05() {
    helpPageBuilder b("C1-05", "I0-7", family::advice);
    b.title("Dessiner ses idées");
    helpRunParagraph text = b.runs(1);
    text.text("Certains auteurs se servent du dessin pour explorer leurs idées.", none);
    b.pdfBlock([&] {
        text.text(" Tu peux faire de même en imprimant la feuille de travail suivante : ", none)
            .pdf("F1-3 Dessiner.PDF", "J’explore en dessinant.PDF", 13)
            .text(".", none);
    });
    b.body("Cette technique t’aide aussi à définir les personnages principaux, les lieux et les objets de ton "
           "histoire. Les images sont une bonne source d’inspiration : on dit qu’une image vaut mille mots !");
    b.spacer();
    b.pageLinkParagraph("C1-24", "Connaître ses personnages");
    return b.finish();
}

hyperPresenterRef makeC1_06() {
    helpPageBuilder b("C1-06", "IG-1", family::advice);
    b.title("L’intention d’écriture");
    b.runs(1)
        .text("Quand tu choisis un thème ou un sujet, pense aussi à ce que tu veux faire vivre à tes lecteurs. ",
              none)
        .text("As-tu l’intention de les faire rire, frissonner, rêver ou pleurer ?", 6);
    b.body("C’est ce qu’on appelle déterminer son intention d’écriture. Quand tu la connais, tu peux choisir et "
           "organiser tes mots, tes phrases et les événements de ton histoire pour atteindre ce but.");
    b.spacer();
    b.pageLinkParagraph("C1-07", "Le niveau de langage");
    return b.finish();
}

hyperPresenterRef makeC1_07() {
    helpPageBuilder b("C1-07", "IG-1", family::advice);
    b.title("Le niveau de langage");
    b.body("Ton histoire s’adresse-t-elle aux tout-petits, aux lecteurs de ton âge ou aux adultes ? Les mots et "
           "les phrases que tu emploies doivent être compris par tes lecteurs. C’est ce qu’on appelle choisir un "
           "niveau de langage. Il en existe en général trois : ");
    b.item("• le langage familier (Salut, ça va ?) ;", 9, 1);
    b.item("• le langage courant (Bonjour, comment vas-tu ?) ;", 9, 1);
    b.item("• le langage soutenu (Bonjour, madame, comment vous portez-vous ?).", 7, 1);
    b.body("La personnalité de tes personnages influence aussi le niveau de langage qu’ils emploient.");
    b.spacer();
    b.pageLinkParagraph("C1-06", "L’intention d’écriture");
    return b.finish();
}

hyperPresenterRef makeC1_08() {
    helpPageBuilder b("C1-08", "IG-1", family::advice);
    b.title("Garder son objectif principal en tête");
    b.runs(1)
        .text("Pendant que tu écris, tu dois sans cesse te questionner pour atteindre ton but. Si tu as besoin "
              "d’aide pour garder le cap, utilise le champ ",
              none)
        .view("Zon1", "Dans la mire", 7)
        .text(" de ton projet de récit : il t’aide à garder l’œil sur un aspect précis de ton écriture.", none);
    return b.finish();
}

namespace {

// The least gap between the two columns of a table of links.
const char* const kColumnGap = "   ";

// Where the caret before run `run` of paragraph `paragraph` stands, as the
// page is laid out.
double xBeforeRun(textPresenter& text, int32_t paragraph, size_t run) {
    // Turns a run into a character position: the characters before the paragraph, plus one, plus
    // the lengths of the runs ahead of it. With 40 characters before the paragraph and runs of 3,
    // 5 and 3, run 3 is at 40 + 1 + 11 = 52.
    int32_t ch = text.charsBefore(size_t(paragraph)) + 1;
    const paragObj& p = *text.chops[size_t(paragraph)];
    for (size_t i = 0; i < run; ++i) ch += p.tString[i]->length();
    textLocatorRef at = textLocator::make();
    at->setCH(ch);
    // The locator is filled in place from the current layout, so x is only as fresh as the last
    // layout: after a changed gap, relayout comes first.
    text.char2Loc(ch, at);
    return at->x;
}

// Lines up the second links of the rows (paragraphs of four runs: an indent,
// a link, a gap, a link) at one column in the page's own font: each gap
// widened by spaces, then hair spaces for what is left under a space, as
// the page's layout measures them. A table of spaces alone wanders by the
// captions' widths.
void alignSecondColumn(hyperPresenter& page, const std::vector<int32_t>& rows) {
    textPresenter& text = *page.txtPres;
    if (rows.empty()) return;
    // Gives the gap's own text, not a copy, so that += and = change the page. Index 2 relies on
    // the row's fixed order of runs.
    auto gapOf = [&](int32_t paragraph) -> std::string& { return text.chops[size_t(paragraph)]->tString[2]->tData; };
    // A gap changed in place: the text counts its characters again and the
    // page is laid out again.
    auto relayout = [&] {
        text.contentChanged();
        page.recalcWrapOrWidth();
    };
    const std::string hair = "\u200A";
    // The width of a space and of a hair space, from ten of each on the
    // first row.
    const double before = xBeforeRun(text, rows[0], 3);
    // Adds ten fillers to the first row's gap and divides the shift of its second link by ten:
    // from 120 to 160 gives 4 for each. The gap's text is put back but not laid out again; the
    // next measurement does that itself, and `before` still holds because the gap starts from
    // kColumnGap each time.
    auto widthOfTen = [&](const std::string& filler) {
        for (int n = 0; n < 10; ++n) gapOf(rows[0]) += filler;
        relayout();
        const double width = (xBeforeRun(text, rows[0], 3) - before) / 10;
        gapOf(rows[0]) = kColumnGap;
        return width;
    };
    const double space = widthOfTen(" ");
    const double hairWidth = widthOfTen(hair);
    // The last measurement left the layout with ten hair spaces in it; the x of each row is read
    // next and needs the restored gap.
    relayout();
    // Both widths are divisors below. If either filler does not move the link, the rows keep their
    // plain gap, already laid out.
    if (space <= 0 || hairWidth <= 0) return;
    std::vector<double> xs;
    double column = 0;
    // All rows are measured before any gap grows. The column is the rightmost second link, so no
    // gap has to shrink and the widest row gets nothing.
    for (int32_t r : rows) {
        xs.push_back(xBeforeRun(text, r, 3));
        column = std::max(column, xs.back());
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const double missing = column - xs[i];
        // Whole spaces first, then the rest in hair spaces, to the nearest one. With 13 missing, a
        // space of 4 and a hair space of 0.5, that is 3 spaces and 1 / 0.5 = 2 hair spaces. The
        // 1e-6 keeps a quotient such as 2.9999999 from losing a space to rounding.
        const int spaces = int(std::floor(missing / space + 1e-6));
        const int hairs = int(std::lround((missing - spaces * space) / hairWidth));
        std::string& gap = gapOf(rows[i]);
        gap += std::string(size_t(spaces), ' ');
        // A hair space takes several bytes in UTF-8, so it is appended as a string; the
        // count-and-char constructor above can repeat only a single byte.
        for (int h = 0; h < hairs; ++h) gap += hair;
    }
    relayout();
}

}  // namespace

hyperPresenterRef makeC1_09() {
    helpPageBuilder b("C1-09", "IG-1", family::advice);
    b.title("Les types de récits");
    b.body("Le type de récit donne un cadre à ton écriture : on n’écrit pas un récit policier comme une "
           "histoire d’amour. Voici un petit choix de possibilités :");
    struct row {
        const char* leftCode;
        const char* leftCaption;
        const char* rightCode;
        const char* rightCaption;
    };
    const row rows[] = {
        {"C1-10", "Conte de fées", "C1-11", "Conte étiologique"},
        {"C1-12", "Fable", "C1-13", "Nouvelle"},
        {"C1-14", "Récit d’aventures", "C1-15", "Récit policier"},
        {"C1-16", "Récit de science-fiction", "C1-17", "Histoire d’horreur"},
        {"C1-18", "Récit fantastique", "C1-19", "Histoire d’amour"},
        {"C1-20", "Récit de voyage", "C1-21", "Récit autobiographique"},
        {"C1-22", "Journal personnel", "C1-23", "Pièce de théâtre"},
    };
    std::vector<int32_t> paragraphs;
    // The four runs must stay in this order: alignSecondColumn widens run 2 and measures the start
    // of run 3. The gap must start as kColumnGap, since the first row is reset to that. index()
    // keeps the paragraph's number, by which the row is found again later.
    for (const row& r : rows)
        paragraphs.push_back(b.runs(10)
                                 .text("   ", none)
                                 .page(r.leftCode, r.leftCaption, 3)
                                 .text(kColumnGap, none)
                                 .page(r.rightCode, r.rightCaption, 3)
                                 .index());
    // The page is finished before the alignment, which works on the presenter's own text and
    // layout rather than through the builder.
    hyperPresenterRef page = b.finish();
    alignSecondColumn(*page, paragraphs);
    return page;
}

hyperPresenterRef makeC1_26() {
    helpPageBuilder b("C1-26", "IG-3", family::advice);
    b.title("Le plan");
    // Three runs, so that "avant" can have a style of its own; its neighbours carry the spaces.
    b.runs(1)
        .text("Le plan te permet de structurer ton histoire et de noter tes idées ", 1)
        .text("avant", 6)
        .text(" de commencer à écrire. Il te sert ensuite de guide et d’aide-mémoire.", 1);
    b.item("• Essaie d’écrire des idées pour chacune des étapes.", 7, 4);
    b.item("• Pose-toi des questions : pourquoi cela arrive-t-il ? Que se passe-t-il ensuite ?", 7, 4);
    b.item("• Si tu hésites entre plusieurs événements, écris toutes les possibilités.", 7, 4);
    b.item("• Note les autres idées qui te viennent pendant que tu écris ton histoire.", 7, 4);
    b.item("• Tu n’es pas obligé de suivre ton plan à la lettre : tu peux changer d’idée en cours de route.", 7, 4);
    b.spacer();
    b.pageLinkParagraph("C1-25", "Le schéma narratif");
    b.pdfBlock([&] {
        b.pdfLinkParagraph("F1-5 Peripeties.pdf", "Imprimer les feuilles : Les événements du récit.PDF");
    });
    return b.finish();
}

}  // namespace globBulle
