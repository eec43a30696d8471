// The advice pages of the second step of writing, drafting. Every text of a
// help page is French, in both editions.
#include "help/helpPageBuilder.h"
#include "help/helpPages.h"

namespace globBulle {

using family = helpPageBuilder::family;

hyperPresenterRef makeC2_01() {
    helpPageBuilder b("C2-01", "I0-2", family::advice);
    b.title("La rédaction");
    // The compiler joins neighbouring string pieces with nothing between them, so each piece that
    // ends between two words carries the space itself, as after "imagination,". The same holds for
    // the long texts below.
    b.body("La rédaction est l’étape où tu écris le premier jet de ton histoire. Laisse aller ton imagination, "
           "sans trop te demander si c’est bien écrit.");
    b.body("Sers-toi de ce que tu as fait pendant la planification et développe chacun des événements de ton "
           "plan. Le but est d’écrire toute ton histoire : tu pourras toujours l’améliorer à l’étape suivante.");
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("A0 Processus.PDF", "Imprimer l’aide-mémoire : Processus.PDF");
        // The first text is the file name that reaches openAcrobatPDF when the link is followed,
        // the second is the label. They differ on purpose of use: the name has no accent and must
        // match the file, the label is written for the reader.
        b.pdfLinkParagraph("G2-1 Redaction.pdf", "Imprimer la grille de vérification : Rédaction.PDF");
    });
    return b.finish();
}

hyperPresenterRef makeC2_02() {
    helpPageBuilder b("C2-02", "I0-2", family::advice);
    b.title("Suivre son plan tout en rédigeant");
    // The paragraph is built from runs because the tool's name in the middle is given 5 while the
    // text around it gets none. It is not a link: unlike view and pdf, text is given no
    // destination. Its closing space is part of its own run.
    b.runs(1)
        .text("Pour être sûr de développer toutes les idées de ton plan, utilise l’outil ", none)
        .text("Choisir un élasticollant. ", 5)
        .text("Tu y trouveras tous les événements définis dans ton plan. En les collant le long de ton "
              "manuscrit, tu pourras structurer ton texte et te déplacer rapidement dans ton histoire.",
              none);
    return b.finish();
}

hyperPresenterRef makeC2_03() {
    helpPageBuilder b("C2-03", "I0-2", family::advice);
    b.title("Ne pas perdre une bonne idée !");
    b.body("Écrire des histoires demande une bonne dose d’imagination. Pour la développer, n’aie jamais peur de "
           "rater ton but : des idées qui semblent farfelues peuvent mener à des idées géniales. Écris tout ce "
           "qui te passe par la tête sur les notes du manuscrit, car un seul mot donne souvent naissance à une "
           "idée géniale. Ne risque pas de la perdre !");
    b.spacer();
    // Leads to a page of another step. The code must be in the page directory, since
    // bulleBoy::show ignores one it cannot find and the reader would stay on this page.
    b.pageLinkParagraph("C3-06", "Besoin d’originalité ?");
    return b.finish();
}

hyperPresenterRef makeC2_04() {
    // The index of this page is I0-7, as for C2-06 and C2-11; the other pages of this step name
    // I0-2. The index button uses that code, so changing it changes where the reader lands.
    helpPageBuilder b("C2-04", "I0-7", family::advice);
    b.title("Pour imaginer… il faut travailler !");
    b.body("THOMAS EDISON (1847–1931), l’un des plus grands créateurs de son époque, est l’auteur de cette "
           "phrase célèbre :");
    // The quotation is a paragraph with a single run, which lets it take the 5 that the body calls
    // have no place for.
    b.runs(1).text("« La création, c’est 1 % d’inspiration et 99 % de transpiration ! »", 5);
    return b.finish();
}

hyperPresenterRef makeC2_05() {
    helpPageBuilder b("C2-05", "I0-2", family::advice);
    b.title("La panne d’idées");
    b.body("Voici quelques trucs pour relancer ta machine à idées :");
    b.item("• Relis ton histoire depuis le début.", 2, none);
    // item takes a bullet as one text, so a bullet with a tool name or a link inside it is built
    // with runs instead. Both kinds are given 2 here, and a new bullet should follow suit to match
    // its neighbours.
    b.runs(2)
        .text("• Utilise l’outil ", none)
        .text("Recevoir une idée au hasard ", 5)
        .text("du logiciel et trouve une façon d’intégrer les idées qu’il te propose.", none);
    b.item("• Réécris la dernière phrase de ton texte jusqu’à ce qu’une suite te vienne.", 2, none);
    b.item("• Feuillette des magazines, des livres ou des pages Web en pensant à ton histoire.", 2, none);
    // The PDF bullet is the last of the list, so the bullets before it read as a complete list
    // with or without it. Its full stop is a separate run, outside the link.
    b.pdfBlock([&] {
        b.runs(2)
            .text("• Utilise les feuilles de travail ", none)
            .pdf("F1-2 Explorer.pdf", "J’explore mon sujet.PDF", 13)
            .text(".", none);
    });
    b.spacer();
    b.pageLinkParagraph("C1-04", "Les tempêtes d’idées !");
    return b.finish();
}

hyperPresenterRef makeC2_06() {
    helpPageBuilder b("C2-06", "I0-7", family::advice);
    // The pages with a quotation share one pattern: body introduces the author, then a lone run
    // given 5 holds the words quoted.
    b.title("Prendre une pause…");
    b.body("Les professionnels de l’écriture ont tous compris qu’il peut être payant de prendre une pause et de "
           "laisser son cerveau régler le problème sans y penser consciemment. Le poète Doug King le disait "
           "ainsi : ");
    // The poet's "Learn to pause... or nothing worthwhile will catch up to you."
    b.runs(1).text("« Apprends à t’arrêter… sinon rien de valable ne pourra te rattraper. »", 5);
    return b.finish();
}

hyperPresenterRef makeC2_07() {
    helpPageBuilder b("C2-07", "I0-2", family::advice);
    b.title("Les portraits et les descriptions");
    b.body("Une histoire décrit des personnages, les lieux où ils vivent, les objets qui les entourent et les "
           "actions qu’ils accomplissent. Pour que ton lecteur imagine bien ce que tu écris, utilise les cinq sens : la "
           "vue, l’ouïe, l’odorat, le goût et le toucher.");
    // The whole example is one item, so its three sentences stay in a single paragraph. The last
    // arguments, 7 and 4, are those of the example items in C2-09 and C2-11 as well.
    b.item("Mon chat Filou, roulé en boule sur mes genoux, ronronne doucement. J’enfouis mon nez dans sa longue "
           "fourrure noire, qui sent les branches de sapin et la verdure rapportées de sa dernière sortie. "
           "J’adore la texture de sa fourrure contre mes joues et la vibration de son corps.",
           7, 4);
    b.pdfBlock([&] {
        b.spacer();
        b.pdfLinkParagraph("f2-1 Description.PDF", "Imprimer la feuille : Décrire à l’aide des cinq sens.PDF");
    });
    return b.finish();
}

hyperPresenterRef makeC2_08() {
    helpPageBuilder b("C2-08", "I0-2", family::advice);
    b.title("Les dialogues : quelques conseils");
    b.body("Donne vie à ton histoire en y mettant des dialogues. Voici quelques conseils :");
    b.item("• Lis ton dialogue à voix haute : sonne-t-il vrai ?", 7, 4);
    b.item("• Pense à tes personnages et à leur situation : comment exprimeront-ils ce qu’ils ont à dire ?", 7, 4);
    b.item("• Écoute les gens qui parlent près de toi et porte attention à leur façon de s’exprimer.", 7, 4);
    b.item("• La prochaine fois que tu liras un livre, observe bien comment l’auteur fait parler ses "
           "personnages.",
           7, 4);
    b.spacer();
    // This page and C2-09 link to each other, and every step is pushed on the bubble's back stack.
    // Going from C2-08 to C2-09 and on to C2-08 leaves both on the stack, so the back button shows
    // C2-09 first and then C2-08.
    b.pageLinkParagraph("C2-09", "Les dialogues : les règles d’écriture");
    return b.finish();
}

hyperPresenterRef makeC2_09() {
    helpPageBuilder b("C2-09", "I0-2", family::advice);
    b.title("Les dialogues : les règles d’écriture");
    b.body("Quand tu écris des dialogues, tu dois respecter certaines règles pour que le lecteur sache qui parle.");
    b.body("Tu peux utiliser le tiret, qui marque chaque changement d’interlocuteur :");
    // In both groups of examples the last line takes 7 and the lines before it take 9. A line
    // added at the end of a group should take the 7 and leave 9 to the one before it.
    b.item("— Bonjour, Mathieu !", 9, 4);
    b.item("— Salut, Julie ! Que fais-tu ?", 9, 4);
    b.item("— Je fais mes devoirs.", 7, 4);
    b.body("Tu peux aussi utiliser les guillemets :");
    b.item("Mathieu dit : « J’ai faim, je vais manger. »", 9, 4);
    b.item("« J’ai faim, je vais manger », dit Mathieu.", 9, 4);
    b.item("« J’ai faim, dit Mathieu, je vais manger. »", 7, 4);
    b.spacer();
    b.pageLinkParagraph("C2-08", "Les dialogues : quelques conseils");
    return b.finish();
}

hyperPresenterRef makeC2_10() {
    helpPageBuilder b("C2-10", "I0-2", family::advice);
    b.title("Les mots de relation… Des marqueurs branchés !");
    b.body("Les mots de relation permettent d’enchaîner les phrases et les paragraphes. Ils aident à lier "
           "logiquement les idées et les événements de ton histoire.");
    // The example is cut so that the linking words, "Parce qu’il" and "Désormais", are runs given
    // 15 and the rest is given 4. The runs follow each other directly: the first linking word
    // brings its own space, the second has none because a comma comes next.
    b.runs(7)
        .text("« ", 4)
        .text("Parce qu’il ", 15)
        .text("n’avait pas pris le temps de réfléchir, Simon s’était retrouvé dans une situation embarrassante. ", 4)
        .text("Désormais", 15)
        .text(", il réfléchirait à deux fois avant de dire oui. »", 4);
    b.runs(1)
        .text("Utilise l’outil ", none)
        .text("Mots de relation ", 5)
        .text("du logiciel pour t’aider à faire des liens entre tes idées.", none);
    return b.finish();
}

hyperPresenterRef makeC2_11() {
    helpPageBuilder b("C2-11", "I0-7", family::advice);
    b.title("Construire des phrases complexes");
    b.body("Une des techniques de construction de phrases les plus utilisées par les professionnels de "
           "l’écriture est la suivante :");
    // The numbers typed here are used again in the example below: "Parce que" is 1, "tu" is 2, "as
    // regardé" is 3 and 4, "pourras" is 4. Reordering the steps means changing the numbers in the
    // example too.
    b.item("1) Pense à inclure un mot de relation.", 7, none);
    b.item("2) Privilégie un point de vue (je, tu, il…).", 7, none);
    b.item("3) Choisis un mode sensoriel (voir, entendre, dire, faire, ressentir).", 7, none);
    b.item("4) Conjugue le verbe selon l’époque choisie (présent, passé, futur…).", 7, none);
    b.item("Exemple : Parce que (1) tu (2) as regardé (3, 4) la télévision trois heures aujourd’hui, tu (2) ne "
           "pourras (4) pas la regarder ce soir.",
           7, 4);
    b.spacer();
    // C2-10 has no link to this page, so a reader who follows this one returns with the bubble's
    // back button.
    b.pageLinkParagraph("C2-10", "Les mots de relation… Des marqueurs branchés !");
    return b.finish();
}

}  // namespace globBulle
