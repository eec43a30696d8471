// The index pages: the master index, the step indexes, the topic indexes
// and the root of the printable sheets' index, built from one table. Each is
// a title (none on the two top pages), then lines of links to pages, lead-ins
// and spacers. Every text of a help page is French, in both editions.
#include <string>
#include <vector>

#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

namespace {

using family = helpPageBuilder::family;

// One line of an index page.
struct indexLine {
    // Selects the builder call made by add, and so which of the fields below are read: the two
    // spacers use none of them, a lead-in or a body only text, an entry also code and label.
    enum class kind { entry, spacer, largeSpacer, leadIn, body };
    kind what;
    // The helpers below fill these fields by position. As code, text and label share one type,
    // swapping two of them here would still compile, but captions would be taken for page codes.
    // The defaults are empty strings rather than null because the builder takes std::string, which
    // can't be made from a null pointer.
    const char* code = "";   // an entry's page
    const char* text = "";   // an entry's caption, a lead-in's or a body's text
    const char* label = "";  // an entry's label ("a) "), or none
    // Tested by makeIndexPage, not by add, so a line passed straight to add is built whatever this
    // says.
    bool pdfOnly = false;    // only when the help PDFs are present
};

// Only stores the pointers, so the arguments must outlive the table, as string literals do. The
// code isn't checked against any page: a mistyped one would compile and be stored like the others.
indexLine to(const char* code, const char* caption, const char* label = "") {
    return {indexLine::kind::entry, code, caption, label};
}
// The empty string holds the place of the code, so that the words land in text; label and pdfOnly
// keep their defaults.
indexLine leadIn(const char* text) { return {indexLine::kind::leadIn, "", text}; }
indexLine body(const char* text) { return {indexLine::kind::body, "", text}; }
// Works on its own copy, so withPDF(gap) flags one line of the table and leaves the shared gap
// constant, used by the other pages, unflagged.
indexLine withPDF(indexLine line) {
    line.pdfOnly = true;
    return line;
}
// Each use in the table copies this constant, so one value serves all the pages.
const indexLine gap{indexLine::kind::spacer};
const indexLine wideGap{indexLine::kind::largeSpacer};

// One row of the table: the three arguments of the builder's constructor, then the blocks in the
// order they are shown.
struct indexPage {
    const char* code;
    // Empty for the two top pages. Elsewhere it is "I00", or "I0-1" for the three "IG" pages, and
    // both of these have a row of their own.
    const char* parent;
    family kind;
    // Kept as null rather than "" so that makeIndexPage can leave out the whole title paragraph,
    // not just add an empty one.
    const char* title;  // nullptr: no title
    std::vector<indexLine> lines;
};

// The order of the rows doesn't affect the result, since each code appears once; the order of the
// lines within a row is the order on screen. An entry may lead to another row, as "I0-1" does from
// "I00", or to a page built elsewhere, as "C6-01" does from the same page.
const std::vector<indexPage>& indexTable() {
    // Built at the first call and kept until the program ends, so the reference given out stays
    // valid and later calls cost no copying.
    static const std::vector<indexPage> pages = {
        {"I00", "", family::top, nullptr,
         {gap,
          body("Tu trouveras tous les conseils rangés dans les catégories suivantes :"),
          to("I0-0", "Le processus d’écriture"),
          to("I0-1", "Étape 1 : La planification"),
          to("I0-2", "Étape 2 : La rédaction"),
          to("I0-3", "Étape 3 : La révision"),
          to("I0-4", "Étape 4 : La correction"),
          to("I0-5", "Étape 5 : La publication"),
          to("C6-01", "Étape 6 : L’évaluation"),
          to("I0-7", "Le coin des experts"),
          withPDF(gap),
          withPDF(to("PI-0", "Consulter l’index des PDF"))}},
        {"I0-0", "I00", family::index, "Le processus d’écriture",
         {gap,
          to("C0-01", "Pourquoi un processus d’écriture ?"),
          to("C0-02", "Le processus d’écriture en six étapes"),
          to("C0-03", "La gestion du temps"),
          gap}},
        {"I0-1", "I00", family::index, "Étape 1 : La planification",
         {gap,
          leadIn("Pour bien préparer ton histoire, tu peux consulter le conseil sur la planification :"),
          to("C1-01", "La planification"),
          wideGap,
          leadIn("Tu peux aussi lire les conseils de chacune des sous-étapes suivantes :"),
          to("IG-1", "Définir son projet de récit", "a) "),
          to("C1-24", "Définir les personnages", "b) "),
          to("IG-3", "Élaborer le plan de l’histoire", "c) "),
          gap}},
        {"I0-2", "I00", family::index, "Étape 2 : La rédaction",
         {gap,
          to("C2-01", "La rédaction"),
          to("C2-02", "Suivre son plan tout en rédigeant"),
          gap,
          to("C2-03", "Ne pas perdre une bonne idée !"),
          to("C2-05", "La panne d’idées"),
          gap,
          to("C2-07", "Les portraits et les descriptions"),
          to("C2-08", "Les dialogues : quelques conseils"),
          to("C2-09", "Les dialogues : les règles d’écriture"),
          gap,
          to("C2-10", "Les mots de relation…"),
          gap}},
        {"I0-3", "I00", family::index, "Étape 3 : La révision",
         {gap,
          to("C3-01", "La révision"),
          to("C3-04", "Pendant la révision"),
          to("C3-05", "La révision par les pairs"),
          gap,
          to("C3-02", "Une bonne histoire"),
          to("C3-06", "Besoin d’originalité ?"),
          gap,
          to("C3-07", "J’ai fini ?")}},
        {"I0-4", "I00", family::index, "Étape 4 : La correction",
         {gap,
          to("C4-01", "La correction"),
          to("C4-02", "Pendant la correction"),
          to("C4-03", "Le mot exact"),
          gap}},
        {"I0-5", "I00", family::index, "Étape 5 : La publication",
         {gap,
          to("C5-01", "La publication"),
          to("C5-02", "Comment choisir un titre"),
          to("C5-03", "Suggestions de diffusion"),
          gap}},
        {"I0-6", "I00", family::index, "Étape 6 : L’évaluation",
         {gap,
          to("C6-01", "L’évaluation"),
          gap}},
        {"I0-7", "I00", family::index, "Le coin des experts",
         {gap,
          to("C1-04", "Les tempêtes d’idées !"),
          to("C1-05", "Dessiner ses idées"),
          to("C2-06", "Prendre une pause…"),
          gap,
          to("C2-04", "Pour imaginer… il faut travailler !"),
          to("C3-08", "Pour imaginer… il faut se multiplier !"),
          to("C1-28", "Pour écrire, il faut savoir où on s’en va"),
          gap,
          to("C2-11", "Construire des phrases complexes"),
          to("C3-03", "Conditions gagnantes"),
          to("C4-04", "Régler un problème de grammaire"),
          gap,
          to("C6-02", "Ton cerveau au travail"),
          gap}},
        {"IG-1", "I0-1", family::index, "Définir son projet de récit",
         {gap,
          to("C1-02", "Trouver un sujet"),
          to("C1-03", "Explorer son sujet"),
          gap,
          to("C1-09", "Les types de récits"),
          gap,
          to("C1-06", "L’intention d’écriture"),
          to("C1-07", "Le niveau de langage"),
          to("C1-08", "Garder son objectif principal en tête"),
          gap,
          gap}},
        {"IG-2", "I0-1", family::index, "Définir les personnages",
         {gap,
          to("C1-24", "Connaître ses personnages"),
          gap}},
        {"IG-3", "I0-1", family::index, "Élaborer le plan de l’histoire",
         {gap,
          to("C1-25", "Le schéma narratif"),
          to("C1-26", "Le plan"),
          to("C1-27", "Le passé et le futur de mon histoire"),
          gap}},
        {"IL-1", "I00", family::index, "L’agenda de travail",
         {gap,
          to("C0-03", "La gestion du temps"),
          to("C0-01", "Pourquoi un processus d’écriture ?"),
          to("C0-02", "Le processus d’écriture en six étapes"),
          gap}},
        {"IL-2", "I00", family::index, "Le manuscrit",
         {gap,
          leadIn("Pendant que tu écris ton histoire, tu peux consulter les conseils suivants :"),
          to("C2-02", "Suivre son plan tout en rédigeant"),
          to("C3-02", "Une bonne histoire"),
          to("C4-02", "Pendant la correction"),
          wideGap,
          leadIn("Tu peux aussi lire les conseils sur les étapes suivantes :"),
          to("I0-2", "La rédaction"),
          to("I0-3", "La révision"),
          to("I0-4", "La correction"),
          gap}},
        {"IS-1", "I00", family::index, "La recherche d’idées",
         {gap,
          to("C1-02", "Trouver un sujet"),
          gap,
          to("C1-03", "Explorer son sujet"),
          to("C1-04", "Les tempêtes d’idées !"),
          to("C1-05", "Dessiner ses idées"),
          gap,
          to("C2-05", "La panne d’idées"),
          to("C2-03", "Ne pas perdre une bonne idée !"),
          gap,
          to("C3-06", "Besoin d’originalité ?"),
          gap}},
        {"PI-0", "", family::top, nullptr,
         {gap,
          body("Tous les PDF sont classés selon les catégories suivantes :"),
          to("PI-1", "Les feuilles de travail"),
          to("PI-2", "Les grilles de vérification"),
          to("PI-3", "Les aide-mémoire"),
          gap,
          to("I00", "Consulter l’index des conseils")}}
    };
    return pages;
}

// Appends one block at the end of the page, so calls must come in display order.
void add(helpPageBuilder& b, const indexLine& line) {
    // There is no default case: a kind added to the enum without a case here would leave its lines
    // out of the page with no error at run time.
    switch (line.what) {
        case indexLine::kind::entry: b.entry(line.code, line.text, line.label); break;
        case indexLine::kind::spacer: b.spacer(); break;
        case indexLine::kind::largeSpacer: b.largeSpacer(); break;
        case indexLine::kind::leadIn: b.leadIn(line.text); break;
        case indexLine::kind::body: b.body(line.text); break;
    }
}

}  // namespace

// Looks the code up row by row and builds the page from the first match. For "IG-2" that gives
// four blocks: the title, a spacer, the entry for "C1-24" and a closing spacer.
hyperPresenterRef makeIndexPage(const std::string& code) {
    for (const indexPage& page : indexTable()) {
        // Compares the characters, not the pointers, because code is a std::string.
        if (code != page.code) continue;
        // The builder records its page in the catalogue as soon as it exists, so it is created
        // only once a row has matched; an unknown code leaves the catalogue untouched.
        helpPageBuilder b(page.code, page.parent, page.kind);
        // Comes before the lines because blocks can only be appended. The test also keeps a null
        // pointer from being turned into a std::string.
        if (page.title) b.title(page.title);
        // The withPDF called below is the builder's test for the PDFs, not the helper above that
        // flags a line. Only "I00" has flagged lines: its twelve lines become ten without the
        // PDFs, losing the last spacer together with the link to "PI-0", so no blank is left at
        // the end.
        for (const indexLine& line : page.lines)
            if (!line.pdfOnly || b.withPDF()) add(b, line);
        // Lays the page out, so it must stay after the loop.
        return b.finish();
    }
    // Reached when no row matches, as for "C1-01" or "PI-1", whose pages have functions of their
    // own.
    return nullptr;
}

}  // namespace globBulle
