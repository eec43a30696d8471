// The pages on the writing process, the planning guides and the topic
// indexes. Every text of a help page is French, in both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

using family = helpPageBuilder::family;

hyperPresenterRef makeC0_01() {
    helpPageBuilder b("C0-01", "I0-0", family::advice);
    b.title("Pourquoi un processus d’écriture ?");
    b.body("Le processus d’écriture est là pour t’aider et te guider tout au long de ton projet. À chaque "
           "étape, il t’indique précisément les tâches à accomplir : tu sais ainsi toujours où tu en es dans "
           "ton travail et ce qu’il te reste à faire pour atteindre ton but.");
    b.spacer();
    b.pageLinkParagraph("C0-02", "Le processus d’écriture en six étapes");
    b.pdfBlock([&] { b.pdfLinkParagraph("A0 Processus.pdf", "Imprimer l'aide-mémoire : Processus.PDF"); });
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
        {"C5-01", "Publier", "  (mettre en pages, imprimer...)"},
        {"C6-01", "Évaluer", "  (réfléchir à ce qui a été réalisé)"},
    };
    for (const step& s : steps) b.runs(2).text("-  ", none).page(s.code, s.caption, 2).text(s.gloss, 8);
    b.spacer();
    b.pageLinkParagraph("C0-01", "Pourquoi un processus d’écriture ?");
    b.pdfBlock([&] { b.pdfLinkParagraph("A0 Processus.pdf", "Imprimer l'aide-mémoire : Processus.PDF"); });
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
    b.pdfBlock([&] {
        b.runs(1)
            .text("Tu peux aussi imprimer la feuille ", 1)
            .pdf("F0-1 Agenda.pdf", "Agenda.PDF", 13)
            .text(" si tu préfères planifier ton travail sur papier.", 1);
    });
    return b.finish();
}

hyperPresenterRef makeIG_1() {
    helpPageBuilder b("IG-1", "I0-1", family::index);
    b.title("Définir son projet de récit");
    b.spacer();
    b.entry("C1-02", "Trouver un sujet");
    b.entry("C1-03", "Explorer son sujet");
    b.spacer();
    b.entry("C1-09", "Les types de récits");
    b.spacer();
    b.entry("C1-06", "L’intention d’écriture");
    b.entry("C1-07", "Le niveau de langage");
    b.entry("C1-08", "Garder son objectif principal en tête");
    b.spacer();
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeIG_2() {
    helpPageBuilder b("IG-2", "I0-1", family::index);
    b.title("Définir les personnages");
    b.spacer();
    b.entry("C1-24", "Connaître ses personnages");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeIG_3() {
    helpPageBuilder b("IG-3", "I0-1", family::index);
    b.title("Élaborer le plan de l'histoire");
    b.spacer();
    b.entry("C1-25", "Le schéma narratif");
    b.entry("C1-26", "Le plan");
    b.entry("C1-27", "Le passé et le futur de mon histoire");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeIL_1() {
    helpPageBuilder b("IL-1", "I00", family::index);
    b.title("L'agenda de travail");
    b.spacer();
    b.entry("C0-03", "La gestion du temps");
    b.entry("C0-01", "Pourquoi un processus d’écriture ?");
    b.entry("C0-02", "Le processus d’écriture en six étapes");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeIL_2() {
    helpPageBuilder b("IL-2", "I00", family::index);
    b.title("Le manuscrit");
    b.spacer();
    b.leadIn("Pendant que tu écris ton histoire, tu peux consulter les conseils suivants :");
    b.entry("C2-02", "Suivre son plan tout en rédigeant");
    b.entry("C3-02", "Une bonne histoire");
    b.entry("C4-02", "Pendant la correction");
    b.largeSpacer();
    b.leadIn("Tu peux aussi lire les conseils sur les étapes suivantes :");
    b.entry("I0-2", "La rédaction");
    b.entry("I0-3", "La révision");
    b.entry("I0-4", "La correction");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeIS_1() {
    helpPageBuilder b("IS-1", "I00", family::index);
    b.title("La recherche d'idées");
    b.spacer();
    b.entry("C1-02", "Trouver un sujet");
    b.spacer();
    b.entry("C1-03", "Explorer son sujet");
    b.entry("C1-04", "Les tempêtes d’idées !");
    b.entry("C1-05", "Dessiner ses idées");
    b.spacer();
    b.entry("C2-05", "La panne d’idées");
    b.entry("C2-03", "Ne pas perdre une bonne idée !");
    b.spacer();
    b.entry("C3-06", "Besoin d’originalité ?");
    b.spacer();
    return b.finish();
}

}  // namespace globBulle
