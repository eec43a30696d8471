// The three categories of the index of the printable sheets (its root is an
// index page). The category pages always carry every sheet; only the master
// index and the Help menu depend on the PDF folder. Every text of a help page is French,
// in both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

namespace {

using family = helpPageBuilder::family;

struct sheet {
    const char* file;     // nullptr: a spacer
    const char* caption;
};

hyperPresenterRef sheetIndex(const char* code, const char* title, std::initializer_list<sheet> sheets) {
    helpPageBuilder b(code, "PI-0", family::index);
    b.title(title);
    b.spacer();
    for (const sheet& s : sheets) {
        if (!s.file) b.spacer();
        else b.runs(1).pdf(s.file, s.caption, 13);
    }
    return b.finish();
}

}  // namespace

hyperPresenterRef makePI_1() {
    return sheetIndex("PI-1", "Les feuilles de travail",
                      {{"F0-1 Agenda.PDF", "Agenda de travail.PDF"},
                       {nullptr, nullptr},
                       {"F1-1 Sujet.PDF", "Trouver un sujet.PDF"},
                       {"F1-2 Explorer.PDF", "J’explore mon sujet.PDF"},
                       {"F1-3 Dessiner.PDF", "J’explore en dessinant.PDF"},
                       {nullptr, nullptr},
                       {"F1-4 Personnage.PDF", "Le personnage et les émotions.PDF"},
                       {"F1-5 Peripeties.PDF", "Les événements du récit.PDF"},
                       {nullptr, nullptr},
                       {"F2-1 Description.PDF", "Décrire à l’aide des cinq sens.PDF"}});
}

hyperPresenterRef makePI_2() {
    return sheetIndex("PI-2", "Les grilles de vérification",
                      {{"G1-1 Planification.PDF", "Planification.PDF"},
                       {"G2-1 Redaction.PDF", "Rédaction.PDF"},
                       {"G3-1 Revision.PDF", "Révision.PDF"},
                       {"G3-2 Lecteurs.PDF", "Commentaires des lecteurs.PDF"},
                       {"G4-1 Correction.PDF", "Correction.PDF"},
                       {"G5-1 Publication.PDF", "Publication.PDF"},
                       {"G6-1 Auto-evaluation.PDF", "Auto-évaluation.PDF"},
                       {"G6-2 Enseignant.PDF", "Évaluation de l’enseignant.PDF"}});
}

hyperPresenterRef makePI_3() {
    return sheetIndex("PI-3", "Les aide-mémoire",
                      {{"A0 Processus.PDF", "Le processus d’écriture.PDF"},
                       {"A1 Schema.PDF", "Le schéma narratif.PDF"},
                       {"A2 Relation.PDF", "Répertoire des mots de relation.PDF"},
                       {"A4 Lexique.PDF", "Répertoire des fiches Lexique.PDF"}});
}

}  // namespace globBulle
