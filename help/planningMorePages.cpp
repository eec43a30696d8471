// The planning pages on the characters and the plan of the story. Every
// text of a help page is French, in both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

using family = helpPageBuilder::family;

// Builds four independent help pages: getting to know the characters, the narrative scheme, a
// story's past and future, and the use of a plan. Each maker fills a local builder and returns
// what finish() gives; the makers pass nothing to one another. The builder is filled from top to
// bottom, so the order of the statements is the order on the page. A paragraph that mixes styles
// or holds a link is put together from runs, and offers of sheets to print stay inside pdfBlock.
hyperPresenterRef makeC1_24() {
    helpPageBuilder b("C1-24", "I0-1", family::advice);
    b.title("Connaître ses personnages");
    b.body("Le secret pour bien présenter tes personnages, c’est d’apprendre à les connaître. Tu dois les "
           "connaître encore mieux que tes lecteurs !");
    b.runs(1)
        .text("Remplis une ", none)
        .view("Zon3a", "fiche personnage", 7)
        .text(" pour chaque personnage important de ton histoire. Ces fiches t’aideront à les faire agir selon "
              "leur personnalité et à les rendre crédibles.",
              none);
    // The spacer is inside the block with the link it sets off, so a page without the sheet does
    // not end in an empty gap.
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("F1-4 Personnage.PDF", "Imprimer les feuilles : Le personnage et les émotions.PDF");
    });
    return b.finish();
}

hyperPresenterRef makeC1_25() {
    helpPageBuilder b("C1-25", "IG-3", family::advice);
    b.title("Le schéma narratif");
    const char* stages[][2] = {
        {"Situation initiale : ", "Le contexte de départ de l’histoire."},
        {"Déclencheur : ", "L’événement qui vient perturber la situation initiale."},
        {"Péripéties : ",
         "L’action de l’histoire. Comment le héros réagit-il ? Rencontre-t-il quelqu’un ? Reçoit-il de l’aide ? "
         "Doit-il surmonter des obstacles ?…"},
        {"Dénouement : ", "La résolution du conflit, le résultat des péripéties."},
        {"Situation finale : ", "Le résultat à long terme ou la morale de l’histoire."},
    };
    // Each pair becomes one paragraph of two runs, in table order. The label carries the blank
    // that parts it from its text, "Déclencheur : " then "L’événement…", so a new label must end
    // in a space too.
    for (const auto& stage : stages) b.runs(1).text(stage[0], 6).text(stage[1], 4);
    b.spacer();
    b.pageLinkParagraph("C1-26", "Le plan");
    b.pdfBlock([&] { b.pdfLinkParagraph("A1 Schema.PDF", "Imprimer l’aide-mémoire : Schéma.PDF"); });
    return b.finish();
}

hyperPresenterRef makeC1_27() {
    helpPageBuilder b("C1-27", "IG-3", family::advice);
    b.title("Le passé et le futur de mon histoire");
    b.body("Pour arriver à une histoire crédible, l’auteur doit avoir imaginé toute une histoire autour de son "
           "récit, en explorant son passé, son présent et son futur.");
    // Here it is the second run that brings the blank: "PASSÉ :" is followed by " Que s’est-il
    // passé…".
    b.runs(1).text("PASSÉ :", 6).text(" Que s’est-il passé lorsque le héros de mon histoire fréquentait l’école ?", 4);
    b.runs(1).text("PRÉSENT :", 6).text(" Pourquoi agit-il de cette façon maintenant ?", 4);
    b.runs(1).text("FUTUR :", 6).text(" Que va-t-il se passer demain s’il ne change pas d’idée ?", 4);
    return b.finish();
}

hyperPresenterRef makeC1_28() {
    helpPageBuilder b("C1-28", "I0-7", family::advice);
    b.title("Pour écrire, il faut savoir où on s’en va");
    // Nicolas Boileau, L’Art poétique (1674), chant I.
    b.runs(1)
        .text("Nicolas Boileau, un auteur célèbre, a dit un jour : ", 1)
        .text("« Ce que l’on conçoit bien s’énonce clairement, et les mots pour le dire arrivent aisément. »", 5);
    b.body("Cette phrase signifie :");
    b.item("• que ton histoire doit d’abord être claire dans ta tête", 7, 4);
    b.item("• que de cette façon, les mots te viendront plus facilement quand tu devras l’écrire.", 7, 4);
    b.body("Pour y arriver, n’oublie pas de commencer par l’étape de la planification, et prends le temps "
           "d’élaborer le plan de ton histoire avant de commencer à l’écrire.");
    return b.finish();
}

}  // namespace globBulle
