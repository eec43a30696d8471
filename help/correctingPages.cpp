// The advice pages of the fourth step of writing, correcting. Every text of
// a help page is French, in both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

using family = helpPageBuilder::family;

hyperPresenterRef makeC4_01() {
    helpPageBuilder b("C4-01", "I0-4", family::advice);
    b.title("La correction");
    b.body("Tout le monde fait des erreurs. C’est maintenant le temps de les démasquer et de les corriger !");
    b.body("Le meilleur moyen est d’imprimer ton histoire et de la relire très attentivement. Vérifie :");
    // The four items read as one sentence: semicolons after the first three, a full stop after the
    // last. An item added at the end has to take over the full stop.
    b.item("• l’orthographe des mots ;", 7, 4);
    b.item("• les règles d’accord et de grammaire ;", 7, 4);
    b.item("• la ponctuation et les majuscules ;", 7, 4);
    b.item("• le vocabulaire.", 7, 4);
    // The spacer is inside the block, so whatever pdfBlock decides applies to the gap and the
    // links together. The block uses the local builder by reference and must have run before this
    // function returns.
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("A0 Processus.PDF", "Imprimer l’aide-mémoire : Processus.PDF");
        b.pdfLinkParagraph("G4-1 Correction.PDF", "Imprimer la grille de vérification : Correction.PDF");
    });
    return b.finish();
}

hyperPresenterRef makeC4_02() {
    helpPageBuilder b("C4-02", "I0-4", family::advice);
    b.title("Pendant la correction");
    b.body("Pendant que tu corriges, garde ceci en tête :");
    b.item("• Prends le temps de bien regarder chaque lettre des mots pour repérer les fautes de frappe.", 7, none);
    b.item("• Commence par encercler ou surligner tous les mots que tu veux vérifier.", 7, none);
    // "Zon4a" is the view name that bulleBoy::follow looks up in the story, and "Lexique" is what
    // the reader sees. The wording can change freely, the name cannot. The full stop is a run of
    // its own, to keep it out of the link.
    b.runs(7).text("• Tu peux créer des fiches ", none).view("Zon4a", "Lexique", 7).text(".", none);
    // This block holds a view link and no PDF link, yet the whole bullet still depends on
    // pdfBlock.
    b.pdfBlock([&] {
        b.runs(7)
            .text("• Tu peux créer des fiches ", none)
            .view("Zon4b", "Stratégies", 7)
            .text(" pour garder les règles de grammaire que tu dois souvent consulter.", none);
    });
    return b.finish();
}

hyperPresenterRef makeC4_03() {
    helpPageBuilder b("C4-03", "I0-4", family::advice);
    b.title("Le mot exact");
    b.body("Chaque mot a un pouvoir d’évocation précis, qui fait naître des images et des sensations dans le "
           "cerveau du lecteur. Trouver le mot exact, c’est comme cadrer une photo et faire la mise au point avec "
           "l’objectif.");
    // The spaces around the link belong to the plain runs before and after it. Without them the
    // words would touch.
    b.runs(1)
        .text("Utilise des listes de synonymes et des dictionnaires pour trouver le mot qui convient le mieux à ton "
              "but. Tu peux ensuite créer des fiches ",
              none)
        .view("Zon4a", "Lexique", 7)
        .text(" pour rassembler les variantes que tu découvres.", none);
    return b.finish();
}

hyperPresenterRef makeC4_04() {
    // This page names I0-7 as its index, where the other three of this step name I0-4, so the
    // index button leads elsewhere from here.
    helpPageBuilder b("C4-04", "I0-7", family::advice);
    b.title("Régler un problème de grammaire");
    b.body("Appliquer une règle de grammaire, c’est comme obéir à la loi : il faut comprendre la règle pour la "
           "suivre. Voici un truc simple :");
    // The step numbers are typed into the texts, so inserting a step means renumbering those after
    // it.
    b.item("1) Choisis une règle de grammaire.", 7, none);
    b.item("2) Joue le rôle d’un détective et cherche les indices liés à l’application de cette règle.", 7, none);
    b.item("3) Construis un petit schéma qui montre comment appliquer la règle, illustré d’exemples.", 7, none);
    b.item("4) Sers-toi de ce schéma pour vérifier chaque application de cette règle dans ton texte.", 7, none);
    return b.finish();
}

}  // namespace globBulle
