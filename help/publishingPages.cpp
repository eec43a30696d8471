// The advice pages of the last two steps of writing, publishing and
// evaluating. Every text of a help page is French, in both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

using family = helpPageBuilder::family;

namespace {

// The process memo, then the step's check grid, after a spacer.
void stepSheets(helpPageBuilder& b, const char* grid, const char* caption) {
    // The memo is the same for both callers, publishing and evaluating; the grid and its caption
    // are theirs. Spacer and links sit in one block so that the gap comes with the links. The
    // callback captures its surroundings by reference, so it is only good while this call lasts,
    // and the builder must not be finished yet.
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("A0 Processus.PDF", "Imprimer l’aide-mémoire : Processus.PDF");
        b.pdfLinkParagraph(grid, caption);
    });
}

}  // namespace

hyperPresenterRef makeC5_01() {
    helpPageBuilder b("C5-01", "I0-5", family::advice);
    b.title("La publication");
    b.body("Publier, c’est rendre ton histoire plus attrayante pour l’offrir à tes "
           "lecteurs. Pendant cette étape, tu vas :");
    b.item("• soigner la présentation de ton récit ;", 7, 1);
    b.item("• mettre ton livre en pages et ajouter des illustrations ;", 7, 1);
    b.item("• imprimer ton histoire et trouver des moyens de la faire lire.", 7, 1);
    // Called just before finish(), because the builder adds below what is already there and the
    // sheets belong under the list.
    stepSheets(b, "G5-1 Publication.PDF", "Imprimer la grille de vérification : Publication.PDF");
    return b.finish();
}

hyperPresenterRef makeC5_02() {
    helpPageBuilder b("C5-02", "I0-5", family::advice);
    b.title("Comment choisir un titre");
    b.body("La prochaine fois que tu iras à la bibliothèque, regarde les titres des livres : certains sont drôles, "
           "d’autres intrigants, poétiques ou provocants. Lesquels t’attirent le plus ? Pourquoi ? À quoi "
           "t’attends-tu en les lisant ?");
    b.body("En plus d’être accrocheur, le titre doit attirer les lecteurs à qui ton histoire pourrait plaire. Pour "
           "cela, tu peux jouer avec trois éléments : le sujet, le ton du texte et le public.");
    return b.finish();
}

hyperPresenterRef makeC5_03() {
    helpPageBuilder b("C5-03", "I0-5", family::advice);
    b.title("Suggestions de diffusion");
    b.body("Le meilleur récit est toujours celui qu’on peut partager. Voici quelques suggestions :");
    // One item per string, in list order, with the same styles throughout; the list lives until
    // the loop ends, so plain pointers are enough. "Etc." closes the enumeration: a new suggestion
    // goes before it.
    for (const char* item : {"• L’afficher sur un babillard, bien en vue.", "• Faire un recueil de récits en groupe.",
                             "• L’offrir à un magazine ou à un site Web.", "• Le traduire dans une autre langue.",
                             "• S’en servir pour monter un petit spectacle.",
                             "• L’envoyer à des amis ou à sa famille par courriel.",
                             "• En donner un exemplaire à sa bibliothèque.", "• En distribuer des copies individuelles.",
                             "• Le lire à sa famille, à sa classe ou à ses amis.", "• Etc."})
        b.item(item, 7, 4);
    return b.finish();
}

hyperPresenterRef makeC6_01() {
    helpPageBuilder b("C6-01", "I00", family::advice);
    b.title("L’évaluation");
    b.body("Ton travail est terminé. Il te reste à prendre du recul par rapport à ton récit et à réfléchir à ce "
           "que tu viens de réaliser :");
    b.item("• ce qui a bien fonctionné et que tu dois refaire ;", 7, 4);
    b.item("• ce qui a moins bien fonctionné et que tu dois améliorer.", 7, 4);
    b.body("Cette réflexion prépare déjà tes prochains récits.");
    // The sheets come after the closing remark, so that it stays with the list it speaks of.
    stepSheets(b, "G6-1 Auto-evaluation.PDF", "Imprimer la grille de vérification : Auto-évaluation.PDF");
    return b.finish();
}

hyperPresenterRef makeC6_02() {
    helpPageBuilder b("C6-02", "I0-7", family::advice);
    b.title("Ton cerveau au travail");
    b.body("Écrire est une activité très complexe, à laquelle participent les quatre lobes de ton cerveau :");
    // The sentence above promises four lobes and the list has one item for each, so the two change
    // together. Each line is a single item in one style, lobe and role alike, where a paragraph of
    // runs could set them apart.
    b.item("• Le lobe occipital… pour voir les images dans ta tête.", 7, none);
    b.item("• Le lobe temporal… pour « jouer » avec les mots.", 7, none);
    b.item("• Le lobe pariétal… pour bien tracer les lettres des mots et y porter attention.", 7, none);
    b.item("• Le lobe frontal… pour juger si ce que tu écris a du sens.", 7, none);
    return b.finish();
}

}  // namespace globBulle
