// The genre sheets: one page for each type of story the writer may choose,
// reached from the types of story. Every text of a help page is French, in
// both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

namespace {

using family = helpPageBuilder::family;

// A sheet of the types of story: its title, then its body paragraphs.
hyperPresenterRef genreSheet(const char* code, const char* title, std::initializer_list<const char*> bodies) {
    // Parent "C1-09" becomes the page's indexCode, from which the export makes its INDEX link. The
    // constructor already records the page in the catalogue through pageNew, so a direct call to a
    // sheet function replaces the page held under that code, whereas pageGet runs the builder only
    // while the code has no page.
    helpPageBuilder b(code, "C1-09", family::advice);
    b.title(title);
    // Each list element becomes a paragraph of its own. body passes no styles, the builder's
    // constructor having given an advice page paragraph style 1 and character style 1 as its
    // defaults.
    for (const char* body : bodies) b.body(body);
    // finish comes last because it sets the width and recalculates the wrap over the paragraphs
    // added above.
    return b.finish();
}

}  // namespace

hyperPresenterRef makeC1_10() {
    // The code given here must be the one of the directory row that names this function. pageGet
    // looks for the requested code in pageDict, so a page recorded under another code would be
    // built again on each request. The list holds two paragraphs: neighbouring literals join into
    // one string, and only the comma after "de soi." separates them, so dropping that comma would
    // silently merge the two.
    return genreSheet("C1-10", "Conte de fées",
                      {"Le conte de fées est une histoire imaginaire qui se déroule dans un monde merveilleux où la "
                       "magie et le féerique sont acceptés comme allant de soi.",
                       "L’histoire ne se situe à aucune époque précise (il était une fois, il y a bien "
                       "longtemps…). Les personnages sont fortement typés et le héros rencontre des amis et des "
                       "ennemis clairement identifiés."});
}

hyperPresenterRef makeC1_11() {
    // Built step by step, since genreSheet can only add body paragraphs and the questions below
    // need a character style of their own.
    helpPageBuilder b("C1-11", "C1-09", family::advice);
    b.title("Conte étiologique");
    // Paragraph style 1 is the one body text has by default, while character style 4 is size 11
    // instead of 13, so the sample questions stand smaller than the definition that follows.
    b.item("Pourquoi les roses ont-elles des épines ? Pourquoi les poissons vivent-ils dans l’eau ?", 1, 4);
    b.body("Le conte étiologique, qu’on appelle aussi conte des origines ou conte d’invention, est une courte "
           "histoire qui invente un récit pour expliquer l’origine d’un fait de la nature.");
    return b.finish();
}

hyperPresenterRef makeC1_12() {
    helpPageBuilder b("C1-12", "C1-09", family::advice);
    b.title("Fable");
    b.body("La fable est un récit qui met habituellement en scène des animaux et qui se termine par une morale "
           "clairement énoncée. Elle prend souvent un tour poétique ; elle peut être écrite en vers ou en "
           "prose (elle peut rimer ou non).");
    // Adds a paragraph in style 3 without any text run, to part the definition from the examples.
    // It differs from spacer and largeSpacer, which add an empty text in character style 8 with
    // paragraph styles 5 and 6.
    b.emptyParagraph(3);
    b.body("Les fables les plus connues sont celles de Jean de La Fontaine : Le Lièvre et la Tortue, Le Corbeau "
           "et le Renard, La Cigale et la Fourmi…");
    return b.finish();
}

hyperPresenterRef makeC1_13() {
    return genreSheet("C1-13", "Nouvelle",
                      {"La nouvelle est un récit très court, marqué par une fin inattendue. Son action est très "
                       "concentrée, à un moment précis de la vie d’un personnage : ses personnages, ses lieux et "
                       "ses événements sont donc limités."});
}

hyperPresenterRef makeC1_14() {
    return genreSheet("C1-14", "Récit d’aventures",
                      {"Le récit d’aventures met l’accent sur le dépaysement et sur l’action. Le héros, souvent "
                       "accompagné d’un ami, part à l’aventure et affronte une série de situations "
                       "inhabituelles.",
                       "Ainsi, le héros est à la fois sorti de son cadre de référence habituel (le dépaysement) et "
                       "sollicité par une série d’événements (les actions)."});
}

hyperPresenterRef makeC1_15() {
    helpPageBuilder b("C1-15", "C1-09", family::advice);
    b.title("Récit policier");
    b.body("Un récit policier peut prendre différentes formes, mais on y trouve habituellement les éléments "
           "suivants :");
    // runs opens a paragraph in style 7, whose left indent is 20, and text puts one run into it.
    // The bullet is an ordinary character of the string, not something the style supplies, so a
    // new line of the list must bring its own. Character style 1 keeps the list at the size of the
    // body text.
    b.runs(7).text("• un ou plusieurs méfaits ;", 1);
    b.runs(7).text("• un ou plusieurs coupables ;", 1);
    b.runs(7).text("• un ou plusieurs enquêteurs tentant de résoudre l’énigme.", 1);
    return b.finish();
}

hyperPresenterRef makeC1_16() {
    helpPageBuilder b("C1-16", "C1-09", family::advice);
    b.title("Récit de science-fiction");
    // These opening questions are plain body text at size 13, unlike those of makeC1_11, which are
    // set at size 11.
    b.body("Que se passerait-il si les robots devenaient plus puissants que les humains ? Et si l’air de la Terre "
           "devenait irrespirable ?");
    b.emptyParagraph(3);
    b.body("La science-fiction cherche à imaginer ce qui pourrait arriver à l’humanité si… L’auteur peut ainsi "
           "proposer des histoires situées dans des univers dont les règles sont complètement différentes de "
           "celles du monde d’aujourd’hui.");
    return b.finish();
}

hyperPresenterRef makeC1_17() {
    return genreSheet("C1-17", "Histoire d’horreur",
                      {"Les histoires d’horreur suscitent toute une gamme d’émotions liées à la peur. Le récit est "
                       "habituellement rempli de suspense et le lecteur ne cesse d’imaginer le pire pour les "
                       "personnages."});
}

hyperPresenterRef makeC1_18() {
    return genreSheet("C1-18", "Récit fantastique",
                      {"Le récit fantastique met en scène un monde réaliste dans lequel surviennent des éléments "
                       "étranges ou surnaturels. Au début, le héros refuse souvent d’accepter ces faits "
                       "inexplicables.",
                       "Il se distingue du conte de fées et du conte merveilleux, où les éléments magiques sont "
                       "présentés comme allant de soi."});
}

hyperPresenterRef makeC1_19() {
    return genreSheet("C1-19", "Histoire d’amour",
                      {"L’histoire d’amour met l’accent sur les émotions et les sentiments. Ses personnages sont "
                       "bien définis, et leurs pensées et leurs impressions sont bien exposées : leur vie "
                       "intérieure compte autant que les actions qu’ils accomplissent."});
}

hyperPresenterRef makeC1_20() {
    return genreSheet("C1-20", "Récit de voyage",
                      {"Le récit de voyage raconte le voyage du narrateur : ce qu’il a vu, ce qui lui est arrivé et "
                       "ce qu’il a découvert pendant son expédition. Le narrateur partage ses souvenirs avec le "
                       "lecteur et cherche à les lui faire vivre et imaginer. Les descriptions y occupent une "
                       "place importante."});
}

hyperPresenterRef makeC1_21() {
    return genreSheet("C1-21", "Récit autobiographique",
                      {"Dans le récit autobiographique, l’auteur raconte des événements qui lui sont déjà arrivés : "
                       "un morceau de sa vie, avec ses actions, ses pensées et ses sentiments. L’auteur est le "
                       "personnage central."});
}

hyperPresenterRef makeC1_22() {
    // Uses the builder directly for the same reason as makeC1_15: the two points compared at the
    // end are indented run paragraphs, which genreSheet does not make.
    helpPageBuilder b("C1-22", "C1-09", family::advice);
    b.title("Journal personnel");
    b.body("Le journal personnel, ou journal intime, raconte de courtes tranches de la vie de son auteur, "
           "parsemées de commentaires personnels. Il se distingue du récit autobiographique sur deux points "
           "principaux :");
    b.runs(7).text("• il traite d’événements récents, racontés à intervalles réguliers ;", 1);
    b.runs(7).text("• il s’adresse à son auteur et non à un lecteur extérieur.", 1);
    return b.finish();
}

hyperPresenterRef makeC1_23() {
    // One paragraph from three literals. Each literal but the last ends with a space, because
    // joining adds none and the words at the seam would otherwise run together.
    return genreSheet("C1-23", "Pièce de théâtre",
                      {"La pièce de théâtre est faite pour être jouée sur une scène par des comédiens. Son texte est "
                       "donc surtout composé des dialogues entre les personnages, accompagnés de didascalies qui "
                       "décrivent les décors, les déplacements et les gestes des personnages."});
}

}  // namespace globBulle
