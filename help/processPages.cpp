// The pages on the writing process. Every text of a help page is French, in
// both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

using family = helpPageBuilder::family;

// Builds the three pages on the writing process: why it helps, its six steps, and planning one's
// time. Each maker fills its own builder and returns the finished page. The first two link to each
// other, and the second is the way in to the steps, since each of its rows links to one step's
// page. Printable sheets are offered inside pdfBlock, so the rest of a page has to read whole
// without them.
hyperPresenterRef makeC0_01() {
    helpPageBuilder b("C0-01", "I0-0", family::advice);
    b.title("Pourquoi un processus d’écriture ?");
    b.body("Le processus d’écriture est là pour t’aider et te guider tout au long de ton projet. À chaque "
           "étape, il t’indique précisément les tâches à accomplir : tu sais ainsi toujours où tu en es dans "
           "ton travail et ce qu’il te reste à faire pour atteindre ton but.");
    b.spacer();
    b.pageLinkParagraph("C0-02", "Le processus d’écriture en six étapes");
    b.pdfBlock([&] { b.pdfLinkParagraph("A0 Processus.pdf", "Imprimer l’aide-mémoire : Processus.PDF"); });
    return b.finish();
}

hyperPresenterRef makeC0_02() {
    helpPageBuilder b("C0-02", "I0-0", family::advice);
    b.title("Le processus d’écriture en six étapes");
    b.body("Écrire une histoire n’est pas un travail facile. Heureusement, il existe une démarche à suivre :");
    struct step {
        const char* code;
        const char* caption;
        const char* gloss;
    };
    const step steps[] = {
        {"C1-01", "Planifier", "  (se préparer)"},
        {"C2-01", "Rédiger", "  (écrire)"},
        {"C3-01", "Réviser", "  (améliorer son histoire)"},
        {"C4-01", "Corriger", "  (vérifier l’orthographe et la grammaire)"},
        {"C5-01", "Publier", "  (mettre en pages, imprimer…)"},
        {"C6-01", "Évaluer", "  (réfléchir à ce qui a été réalisé)"},
    };
    // Only the caption is a link; the dash and the gloss are plain runs with their spacing inside
    // the strings, which gives "-  Planifier  (se préparer)". The rows follow the table, and the
    // title counts them: six.
    for (const step& s : steps) b.runs(2).text("-  ", none).page(s.code, s.caption, 2).text(s.gloss, 8);
    b.spacer();
    b.pageLinkParagraph("C0-01", "Pourquoi un processus d’écriture ?");
    b.pdfBlock([&] { b.pdfLinkParagraph("A0 Processus.pdf", "Imprimer l’aide-mémoire : Processus.PDF"); });
    return b.finish();
}

hyperPresenterRef makeC0_03() {
    helpPageBuilder b("C0-03", "I0-0", family::advice);
    b.title("La gestion du temps");
    b.body("Pour produire une bonne histoire, il faut prévoir assez de temps pour toutes les étapes du "
           "processus d’écriture.");
    b.runs(1)
        .text("Utilise l’écran ", none)
        .view("Zon6", "Agenda de travail", 7)
        .text(" pour y planifier les tâches de chaque étape. Ensuite, chaque fois que tu travailles à ton "
              "histoire, consulte ton agenda et note où tu en es : tu ne découvriras pas à la dernière minute "
              "que le temps te manque.",
              none);
    // This offer is a paragraph of its own, so it starts its own runs inside the block instead of
    // adding to the sentence above.
    b.pdfBlock([&] {
        b.runs(1)
            .text("Tu peux aussi imprimer la feuille ", 1)
            .pdf("F0-1 Agenda.pdf", "Agenda.PDF", 13)
            .text(" si tu préfères planifier ton travail sur papier.", 1);
    });
    return b.finish();
}

}  // namespace globBulle
