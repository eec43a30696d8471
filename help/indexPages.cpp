// The master index and the step index pages: the top of the help tree.
// Every text of a help page is French, in both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

using family = helpPageBuilder::family;

hyperPresenterRef makeI00() {
    helpPageBuilder b("I00", "", family::top);
    b.spacer();
    b.body("Tu trouveras tous les conseils rangés dans les catégories suivantes :");
    b.entry("I0-0", "Le processus d’écriture");
    b.entry("I0-1", "Étape 1 : La planification");
    b.entry("I0-2", "Étape 2 : La rédaction");
    b.entry("I0-3", "Étape 3 : La révision");
    b.entry("I0-4", "Étape 4 : La correction");
    b.entry("I0-5", "Étape 5 : La publication");
    b.entry("C6-01", "Étape 6 : L’évaluation");
    b.entry("I0-7", "Le coin des experts");
    b.pdfBlock([&] {
        b.spacer();
        b.entry("PI-0", "Consulter l'index des PDF");
    });
    return b.finish();
}

hyperPresenterRef makeI0_0() {
    helpPageBuilder b("I0-0", "I00", family::index);
    b.title("Le processus d’écriture");
    b.spacer();
    b.entry("C0-01", "Pourquoi un processus d’écriture ?");
    b.entry("C0-02", "Le processus d’écriture en six étapes");
    b.entry("C0-03", "La gestion du temps");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeI0_1() {
    helpPageBuilder b("I0-1", "I00", family::index);
    b.title("Étape 1 : La planification");
    b.spacer();
    b.leadIn("Pour bien préparer ton histoire, tu peux consulter le conseil sur la planification :");
    b.entry("C1-01", "La planification");
    b.largeSpacer();
    b.leadIn("Tu peux aussi lire les conseils de chacune des sous-étapes suivantes :");
    b.entry("IG-1", "Définir son projet de récit", "a) ");
    b.entry("C1-24", "Définir les personnages", "b) ");
    b.entry("IG-3", "Élaborer le plan de l'histoire", "c) ");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeI0_2() {
    helpPageBuilder b("I0-2", "I00", family::index);
    b.title("Étape 2 : La rédaction");
    b.spacer();
    b.entry("C2-01", "La rédaction");
    b.entry("C2-02", "Suivre son plan tout en rédigeant");
    b.spacer();
    b.entry("C2-03", "Ne pas perdre une bonne idée !");
    b.entry("C2-05", "La panne d’idées");
    b.spacer();
    b.entry("C2-07", "Les portraits et les descriptions");
    b.entry("C2-08", "Les dialogues : quelques conseils");
    b.entry("C2-09", "Les dialogues : les règles d’écriture");
    b.spacer();
    b.entry("C2-10", "Les mots de relation…");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeI0_3() {
    helpPageBuilder b("I0-3", "I00", family::index);
    b.title("Étape 3 : La révision");
    b.spacer();
    b.entry("C3-01", "La révision");
    b.entry("C3-04", "Pendant la révision");
    b.entry("C3-05", "La révision par les pairs");
    b.spacer();
    b.entry("C3-02", "Une bonne histoire");
    b.entry("C3-06", "Besoin d’originalité ?");
    b.spacer();
    b.entry("C3-07", "J’ai fini ?");
    return b.finish();
}

hyperPresenterRef makeI0_4() {
    helpPageBuilder b("I0-4", "I00", family::index);
    b.title("Étape 4 : La correction");
    b.spacer();
    b.entry("C4-01", "La correction");
    b.entry("C4-02", "Pendant la correction");
    b.entry("C4-03", "Le mot exact");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeI0_5() {
    helpPageBuilder b("I0-5", "I00", family::index);
    b.title("Étape 5 : La publication");
    b.spacer();
    b.entry("C5-01", "La publication");
    b.entry("C5-02", "Comment choisir un titre");
    b.entry("C5-03", "Suggestions de diffusion");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeI0_6() {
    helpPageBuilder b("I0-6", "I00", family::index);
    b.title("Étape 6 : L’évaluation");
    b.spacer();
    b.entry("C6-01", "L’évaluation");
    b.spacer();
    return b.finish();
}

hyperPresenterRef makeI0_7() {
    helpPageBuilder b("I0-7", "I00", family::index);
    b.title("Le coin des experts");
    b.spacer();
    b.entry("C1-04", "Les tempêtes d’idées !");
    b.entry("C1-05", "Dessiner ses idées");
    b.entry("C2-06", "Prendre une pause...");
    b.spacer();
    b.entry("C2-04", "Pour imaginer… il faut travailler !");
    b.entry("C3-08", "Pour imaginer… il faut se multiplier !");
    b.entry("C1-28", "Pour écrire, il faut savoir où on s’en va");
    b.spacer();
    b.entry("C2-11", "Construire des phrases complexes");
    b.entry("C3-03", "Conditions gagnantes");
    b.entry("C4-04", "Régler un problème de grammaire");
    b.spacer();
    b.entry("C6-02", "Ton cerveau au travail");
    b.spacer();
    return b.finish();
}

}  // namespace globBulle
