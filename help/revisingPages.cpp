// The advice pages of the third step of writing, revising. Every text of a
// help page is French, in both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

using family = helpPageBuilder::family;

// Builds the pages on revising: what it consists of, what makes a good story, habits to keep,
// readers' comments, and ways to find new ideas. Each maker fills its own builder in reading order
// and returns the finished page. C3-04 and C3-05 end with a link to C3-01, the step's first page,
// while C3-06 leads out to C2-03. Sheets to print are offered inside pdfBlock, at the foot of
// C3-01, C3-02 and C3-07; C3-05 instead adds the offer to an open paragraph.
hyperPresenterRef makeC3_01() {
    helpPageBuilder b("C3-01", "I0-3", family::advice);
    b.title("La révision");
    b.body("Réviser, c’est relire ton histoire pour l’améliorer : tu vérifies qu’il y a assez d’action, que "
           "l’histoire se déroule de façon logique et que les phrases sont bien construites.");
    b.body("Pendant la révision, tu auras sans doute à :");
    // Runs rather than item, because item gives its whole line one style and the verb needs 6
    // where the rest has 4. The verb's run ends with the space before the next word.
    b.runs(7).text("• déplacer ", 6).text("des paragraphes et changer l’ordre de certains événements ;", 4);
    b.runs(7).text("• ajouter ", 6).text("des détails et des précisions ;", 4);
    b.runs(7).text("• reformuler ", 6).text("des idées et retravailler des phrases ;", 4);
    b.runs(7).text("• supprimer ", 6).text("des sections et couper les passages trop longs.", 4);
    // The spacer comes with the links; outside the block it would leave a gap under the list when
    // there are none.
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("A0 Processus.PDF", "Imprimer l’aide-mémoire : Processus.PDF");
        b.pdfLinkParagraph("G3-1 Revision.PDF", "Imprimer la grille de vérification : Révision.PDF");
        b.pdfLinkParagraph("G3-2 Lecteurs.PDF", "Imprimer la grille : Commentaires des lecteurs.PDF");
    });
    return b.finish();
}

hyperPresenterRef makeC3_02() {
    helpPageBuilder b("C3-02", "I0-3", family::advice);
    b.title("Une bonne histoire");
    b.body("Pense aux histoires que tu as aimées. Elles contenaient sûrement les ingrédients essentiels "
           "suivants :");
    // Each ingredient is a pair of items: the heading with 9 and 6, then its explanation with 7
    // and 4. The explanation has no bullet, so the order and the styles alone tie it to its
    // heading; keep the two lines together.
    b.item("• Des personnages bien campés", 9, 6);
    b.item("Le lecteur doit pouvoir croire à tes personnages et les imaginer.", 7, 4);
    b.item("• De l’action", 9, 6);
    b.item("Garde ton lecteur en haleine, lance-le sur de fausses pistes, multiplie les rebondissements…", 7, 4);
    b.item("• Un déroulement logique", 9, 6);
    b.item("Ton histoire doit se tenir : les actions arrivent dans le bon ordre et aucune intrigue n’est laissée "
           "en suspens.",
           7, 4);
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("G3-1 Revision.PDF", "Imprimer la grille de vérification : Révision.PDF");
    });
    return b.finish();
}

hyperPresenterRef makeC3_03() {
    helpPageBuilder b("C3-03", "I0-7", family::advice);
    b.title("Conditions gagnantes");
    b.body("Quand on analyse les histoires des écrivains célèbres, on découvre les ingrédients secrets de leurs "
           "« chefs-d’œuvre ». En voici quelques-uns :");
    // The numbers are typed in the strings, so adding or moving a condition means renumbering by
    // hand.
    b.item("1) des idées intéressantes, captivantes et originales ;", 7, 4);
    b.item("2) un texte bien organisé, avec des liens logiques entre les idées ;", 7, 4);
    b.item("3) un ton adapté au contexte de l’histoire ;", 7, 4);
    b.item("4) un vocabulaire riche, qui décrit bien les personnages, les situations et les lieux ;", 7, 4);
    b.item("5) des mots qui saisissent toutes les facettes d’une expérience (ce qu’on voit, entend, fait et "
           "ressent).",
           7, 4);
    return b.finish();
}

hyperPresenterRef makeC3_04() {
    helpPageBuilder b("C3-04", "I0-3", family::advice);
    b.title("Pendant la révision");
    b.body("Pendant la révision, garde ceci en tête :");
    b.item("• Les nouvelles idées sont encore les bienvenues.", 7, none);
    b.item("• Mets-toi à la place de ton lecteur.", 7, none);
    b.item("• N’oublie pas tes objectifs de départ.", 7, none);
    b.item("• Utilise les notes du manuscrit pour garder les passages que tu enlèves.", 7, none);
    b.item("• N’hésite pas à réviser plusieurs fois.", 7, none);
    b.spacer();
    b.pageLinkParagraph("C3-01", "La révision");
    return b.finish();
}

hyperPresenterRef makeC3_05() {
    helpPageBuilder b("C3-05", "I0-3", family::advice);
    b.title("La révision par les pairs");
    // The paragraph stays open under a name so that the block can go on in it.
    helpRunParagraph text = b.runs(1);
    text.text("Demander l’avis d’une autre personne te donne un regard neuf sur ton histoire.", none);
    b.pdfBlock([&] {
        // The sentence about "Cette grille" is in the block too: it would point at nothing without
        // the link before it. The full stop that ends the link's sentence opens the same run.
        text.text(" On te recommande d’imprimer la grille ", none)
            .pdf("g3-2 Lecteurs.pdf", "Commentaires des lecteurs.PDF", 13)
            .text(". Cette grille facilitera la tâche de tes lecteurs.", none);
    });
    // Answers the first sentence above, which speaks of another person's opinion, so it follows on
    // whether or not the grid is offered in between.
    b.body("Mais tu restes le maître de ton texte : c’est à toi de décider ce que tu fais des commentaires que "
           "tu reçois.");
    b.spacer();
    b.pageLinkParagraph("C3-01", "La révision");
    return b.finish();
}

hyperPresenterRef makeC3_06() {
    helpPageBuilder b("C3-06", "I0-3", family::advice);
    b.title("Besoin d’originalité ?");
    b.body("Si ton texte manque d’originalité, transforme des éléments de ton histoire. Fais souffler un vent de "
           "folie et surprends tes lecteurs en détournant le cours normal des choses. Les idées extraordinaires "
           "se trouvent souvent au-delà de ce qu’on a l’habitude de voir, d’entendre, de faire ou de ressentir.");
    b.body("Par exemple, un héros qui doit s’évader de prison pourrait, au lieu d’utiliser ses draps ou une lime, "
           "ensorceler les barreaux avec une flûte.");
    b.spacer();
    b.pageLinkParagraph("C2-03", "Ne pas perdre une bonne idée !");
    return b.finish();
}

hyperPresenterRef makeC3_07() {
    helpPageBuilder b("C3-07", "I0-3", family::advice);
    b.title("J’ai fini ?");
    b.body("On a souvent l’impression que tout est terminé une fois le point final posé. C’est un gros risque ! Tu "
           "as tout intérêt à te poser les questions suivantes :");
    b.item("• Ai-je vraiment fait ce qui était demandé ?", 7, 4);
    b.item("• Ai-je bien révisé ?", 7, 4);
    b.item("• Suis-je satisfait de ce que j’ai écrit ?", 7, 4);
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("G3-1 Revision.PDF", "Imprimer la grille de vérification : Révision.PDF");
    });
    return b.finish();
}

hyperPresenterRef makeC3_08() {
    helpPageBuilder b("C3-08", "I0-7", family::advice);
    b.title("Pour imaginer… il faut se multiplier !");
    b.body("Walt Disney (1901–1966) était passé maître dans l’art d’adopter des points de vue différents, pour "
           "que son public soit satisfait de ce qu’il voyait, entendait et ressentait. Pour bâtir un film, il "
           "jouait tour à tour trois rôles :");
    // The paragraph above announces three roles, and the items number them by hand in their
    // strings; a change to the list touches both.
    b.item("1) le RÊVEUR, qui laisse aller son imagination ;", 7, 1);
    b.item("2) le RÉALISTE, qui planifie le projet ;", 7, 1);
    b.item("3) le CRITIQUE, qui juge si ce qu’il a créé lui convient.", 7, 1);
    return b.finish();
}

}  // namespace globBulle
