// The French linking words of the palette: twelve sections in palette
// order, each with its description line and picture name, and every word
// with the example sentence that shows it at work, written for young writers
// of 8 to 12. A word written with an ellipsis ("Si… alors") is used by its
// two parts, in that order. UTF-8, with the typographic apostrophe (U+2019)
// and the one-character ellipsis (U+2026).
#include "product/rewoTable.h"

namespace globDrel {
// Named for the edition: both tables are compiled together in a unity build.
namespace rowsFR {

// 0 Lieu
constexpr rewoWordRow kLieu[] = {
    {"Sous", "Sous mon lit vit un petit monstre qui adore les chaussettes."},
    {"Sur", "Sur le toit de l’école, un dragon mangeait un sandwich."},
    {"Devant", "Le chevalier s’arrêta devant la porte du château et frappa trois fois."},
    {"Derrière", "Derrière le vieux chêne se cachait une toute petite porte."},
    {"Au-dessus", "Au-dessus du village, la sorcière volait sur son balai grinçant."},
    {"En dessous", "La glace du lac était épaisse, mais en dessous, les sirènes faisaient la fête."},
    {"En face", "Habiter en face de la mer est pratique pour un homme-grenouille."},
    {"En arrière", "Le pirate regarda en arrière et vit le requin qui le suivait."},
    {"À côté", "À côté de la fusée, un extraterrestre promenait son chien à trois têtes."},
    {"À l’intérieur", "À l’intérieur de la boîte, quelque chose grattait et rigolait."},
    {"Là-bas", "Regarde là-bas : les nuages se sont changés en guimauves géantes !"},
    {"À l’horizon", "À l’horizon, un bateau pirate aux voiles vertes approchait."},
};

// 1 Passé
constexpr rewoWordRow kPasse[] = {
    {"Il était une fois", "Il était une fois un petit nuage qui avait peur de la pluie."},
    {"Il y a longtemps", "Il y a longtemps, les dinosaures jouaient à cache-cache dans cette forêt."},
    {"Autrefois", "Autrefois, les vampires ne se brossaient pas les dents."},
    {"Jadis", "Jadis, les chevaliers portaient des armures qui cliquetaient quand ils riaient."},
    {"Anciennement", "Anciennement pirate, mon grand-père cultive maintenant des roses."},
    {"Dans le passé", "Dans le passé, ce vieux phare guidait les bateaux pendant les tempêtes."},
    {"Auparavant", "Auparavant, le magicien ne faisait disparaître que des lapins."},
    {"Avant", "Avant le lever du soleil, les lutins avaient déjà fini leur travail."},
    {"Hier", "Hier, un perroquet qui parle s’est posé sur ma fenêtre."},
};

// 2 Présent
constexpr rewoWordRow kPresent[] = {
    {"Aujourd’hui", "Aujourd’hui, le géant va chez le dentiste pour la première fois."},
    {"Maintenant", "Maintenant que le coffre est ouvert, les pièces d’or roulent partout."},
    {"En ce moment", "En ce moment, une soucoupe volante atterrit dans la cour de l’école."},
    {"Tout de suite", "Le chien comprit tout de suite que la boîte à biscuits était vide."},
    {"À l’instant", "Le facteur est passé à l’instant avec une lettre de la reine."},
    {"À l’instant même", "À l’instant même où la cloche sonna, le fantôme sortit de la classe."},
    {"Sur-le-champ", "La princesse sauta sur-le-champ sur son vélo pour poursuivre le voleur."},
    {"Au même moment", "Au même moment, à l’autre bout du monde, un pingouin éternua."},
    {"Tout à coup", "Tout à coup, les lumières s’éteignirent et le piano se mit à jouer tout seul."},
    {"Soudainement", "Soudainement, le sol se mit à trembler sous nos pieds."},
    {"Brusquement", "Le robot s’arrêta brusquement au milieu de sa danse."},
    {"Subitement", "Subitement, la statue ouvrit un œil et me fit un clin d’œil."},
};

// 3 Futur
constexpr rewoWordRow kFutur[] = {
    {"Demain", "Demain, nous partirons vers l’île où les perroquets chantent à l’opéra."},
    {"Plus tard", "Plus tard, quand la lune sera pleine, les loups commenceront leur concert."},
    {"Bientôt", "Bientôt, la neige couvrira tout le village comme une grande couverture."},
    {"Prochainement", "Le train pour le pôle Nord partira prochainement : prépare ta valise !"},
    {"À l’avenir", "À l’avenir, des robots promèneront nos chiens et rangeront nos chambres."},
    {"Désormais", "Désormais, je ne donnerai que des légumes à mon monstre de compagnie."},
    {"Dorénavant", "Dorénavant, la sorcière fermera son grimoire à clé."},
    {"Incessamment", "Le volcan va se réveiller incessamment : il faut partir !"},
    {"Au bout de", "Au bout de trois jours de marche, nous arriverons à la cascade."},
};

// 4 Rythme
constexpr rewoWordRow kRythme[] = {
    {"Tous les jours", "Tous les jours, le vieux pêcheur raconte une nouvelle histoire aux mouettes."},
    {"Toutes les fois", "Toutes les fois que j’éternue, mon petit dragon crache du feu."},
    {"Chaque fois", "Chaque fois que la porte grince, le chat saute au plafond."},
    {"Souvent", "La fée oublie souvent où elle a rangé sa baguette."},
    {"De temps en temps", "De temps en temps, la lune descend jouer à la marelle avec nous."},
    {"Parfois", "Parfois, le troll grognon sourit aux enfants."},
    {"Rarement", "Les pirates prennent rarement un bain : leur bateau sent les vieilles chaussettes."},
    {"Occasionnellement", "Occasionnellement, une étoile filante tombe dans le jardin de grand-mère."},
    {"Régulièrement", "L’astronaute salue régulièrement la Terre depuis son hublot."},
    {"Continuellement", "Le perroquet du capitaine parle continuellement, même la nuit."},
    {"Quotidiennement", "Le géant boit quotidiennement une baignoire de lait."},
};

// 5 Ajouter
constexpr rewoWordRow kAjouter[] = {
    {"Et", "Le chat et la souris ont décidé de devenir les meilleurs amis du monde."},
    {"Aussi", "Ce robot sait danser ; il sait aussi faire des biscuits."},
    {"De plus", "La grotte était sombre. De plus, elle sentait l’œuf pourri."},
    {"De même", "Le prince salua la princesse ; de même, elle le salua."},
    {"En plus de", "En plus de son épée, le chevalier emportait un canard en caoutchouc."},
    {"Sans compter que", "Nous étions perdus dans la jungle, sans compter que la nuit tombait."},
    {"Non seulement", "Non seulement la sorcière cuisine bien, mais en plus elle fait du skate."},
    {"Deuxièmement",
     "Premièrement, on ne réveille pas un dragon. Deuxièmement, on ne lui vole pas son trésor."},
    {"Autrement dit", "Le dragon avait très, très faim. Autrement dit, il était affamé."},
    {"En d’autres mots", "Le fantôme était transparent ; en d’autres mots, on voyait à travers lui."},
    {"Par exemple", "Les extraterrestres aiment les plats bizarres, par exemple les cornichons au chocolat."},
    {"Pour illustrer",
     "Les dragons sont très gourmands. Pour illustrer cela, voici le goûter de Flamme : trois gâteaux et un seau de miel."},
};

// 6 Comparer
constexpr rewoWordRow kComparer[] = {
    {"Cependant", "Le monstre avait l’air terrible. Cependant, il voulait seulement un câlin."},
    {"Contrairement à", "Contrairement à ce que tout le monde croit, les géants ont peur des souris."},
    {"Comparé à", "Comparé à la baleine, notre bateau ressemblait à un jouet."},
    {"Autant", "Les jumeaux avaient autant de courage l’un que l’autre."},
    {"De la même façon que", "Le chaton suit sa mère de la même façon que ton ombre te suit."},
    {"De façon similaire",
     "Les oiseaux font leur nid dans les arbres ; de façon similaire, nos lutins bâtissent leur maison dans les champignons."},
    {"Pareil à", "Son rire était pareil à une cascade de clochettes."},
    {"Identique à", "Le faux trésor était identique à celui du roi, jusqu’à la dernière pièce."},
    {"De même que", "De même que le lièvre, la tortue voulait gagner la course."},
    {"D’autant plus que", "J’aime ce château, d’autant plus que son toboggan est géant."},
    {"C’est comme", "Voler sur un tapis magique, c’est comme faire du vélo dans les nuages."},
    {"Ainsi que", "Le petit dragon crachait des flammes, ainsi que le faisait son père avant lui."},
};

// 7 Cause
constexpr rewoWordRow kCause[] = {
    {"Parce que", "Le dragon ne dormait pas parce que son lit était trop petit."},
    {"Puisque", "Puisque la pluie tombait à verse, nous sommes restés au château toute la journée."},
    {"Car", "Le pirate souriait, car il avait retrouvé sa jambe de bois."},
    {"Pourtant", "Le gâteau était brûlé ; pourtant, l’ogre le trouva délicieux."},
    {"Dans ce cas", "Le troll dort ? Dans ce cas, passons sur son pont sur la pointe des pieds."},
    {"De cette façon", "Elle cacha la clé dans sa botte ; de cette façon, personne ne la trouverait."},
    {"Vu que", "Vu que le pont était en bonbons, les fourmis étaient très excitées."},
    {"À cause de", "Le pique-nique fut annulé à cause de la pluie de grenouilles."},
    {"Grâce à", "Grâce à ses bottes magiques, Mia courait plus vite que le vent."},
    {"Dépend de", "Le goût de la potion dépend de la couleur de la lune."},
    {"D’autant plus que", "Le chevalier était en retard, d’autant plus que son cheval s’était endormi."},
    {"Si… alors", "Si tu donnes à manger au lutin après minuit, alors tu auras une nuit très agitée."},
};

// 8 Effet
constexpr rewoWordRow kEffet[] = {
    {"Donc", "Le volcan grondait, donc tout le monde descendit de la montagne en courant."},
    {"Alors", "La porte était fermée, alors nous sommes passés par la fenêtre."},
    {"À la suite de", "À la suite de la tempête, la plage était couverte de coquillages brillants."},
    {"Pour cette raison",
     "Le château était plein de fantômes. Pour cette raison, personne ne voulait l’acheter."},
    {"C’est pourquoi", "Le géant avait perdu ses lunettes ; c’est pourquoi il dit bonjour à un arbre."},
    {"Comme résultat",
     "Le robot a bu de la limonade ; comme résultat, il a le hoquet et fait des étincelles."},
    {"Par conséquent",
     "La fée a oublié sa baguette ; par conséquent, la citrouille est restée une citrouille."},
    {"D’où", "La boîte à biscuits est vide et le chien a des miettes sur le nez, d’où mes soupçons !"},
    {"De manière que", "Nous avons chuchoté, de manière que le dragon ne s’est pas réveillé."},
    {"De sorte que", "Le capitaine tourna la barre, de sorte que le bateau évita le rocher."},
    {"Si bien que", "L’ascenseur était en panne, si bien que l’éléphant prit l’escalier."},
};

// 9 Débuter
constexpr rewoWordRow kDebuter[] = {
    {"Il était une fois", "Il était une fois un ours polaire qui vivait dans la jungle."},
    {"Il y a longtemps", "Il y a longtemps, la lune avait une petite sœur qui vivait dans la mer."},
    {"Autrefois",
     "Autrefois, dans ce village, les chats savaient parler et les chiens écrivaient des poèmes."},
    {"Auparavant", "Auparavant, cette vieille botte appartenait à un géant."},
    {"Quand", "Quand le soleil sera levé, tu pourras quitter le village."},
    {"Lorsque", "Lorsque je me suis réveillé, ma chambre était pleine de papillons."},
    {"Depuis que", "Depuis que mon kangourou est parti, j’ai beaucoup plus de place dans mon lit."},
    {"Pendant ce temps", "Pendant ce temps, dans le village voisin, un drame se préparait…"},
    {"Avant", "Avant que l’histoire commence, promets-moi de garder un secret."},
    {"Tout d’abord", "Tout d’abord, je dois vous donner un bon conseil."},
    {"Dans un premier temps",
     "Dans un premier temps, la petite souris prépara sa valise pour le grand voyage."},
    {"En premier lieu", "En premier lieu, je dois vous avouer que j’ai horreur du sang."},
};

// 10 Enchaîner
constexpr rewoWordRow kEnchainer[] = {
    {"Et", "Le chevalier prit son bouclier et sauta sur son cheval."},
    {"Puis", "La porte grinça, puis une petite main verte nous fit coucou."},
    {"Ensuite", "Ensuite, les explorateurs ouvrirent le vieux coffre poussiéreux."},
    {"Finalement",
     "Nous avons fouillé toute la maison et, finalement, nous avons trouvé le chaton endormi dans le piano."},
    {"Lorsque", "Lorsque l’horloge sonna minuit, la statue se mit à danser."},
    {"Après", "Après le repas, les pirates firent la sieste sur le pont."},
    {"Alors", "Un ours dormait sur le chemin, alors nous avons fait un grand détour."},
    {"Enfin", "Enfin, le petit dragon réussit à voler tout seul."},
    {"Au même moment", "Le téléphone sonna et, au même moment, quelqu’un frappa à la porte."},
    {"Par la suite",
     "Nous avons patiné sur le lac. Par la suite, nous avons bu un chocolat chaud avec les pingouins."},
    {"En outre", "Le voyage fut long ; en outre, il pleuvait des grenouilles."},
};

// 11 Conclure
constexpr rewoWordRow kConclure[] = {
    {"Finalement", "Finalement, le prince et la grenouille devinrent les meilleurs amis du monde."},
    {"Pour terminer", "Pour terminer, le dragon et le chevalier partagèrent une pizza géante."},
    {"Enfin", "Enfin, le chaton perdu retrouva le chemin de la maison."},
    {"À la fin de", "À la fin de la journée, les explorateurs fatigués s’endormirent sous les étoiles."},
    {"En fin de compte", "En fin de compte, le monstre sous le lit n’était qu’une chaussette perdue."},
    {"Tout compte fait", "Tout compte fait, être un fantôme, ce n’est pas si effrayant."},
    {"Pour tout dire", "Pour tout dire, ce fut la journée d’école la plus bizarre de ma vie."},
    {"En d’autres mots",
     "La sorcière était douce et généreuse ; en d’autres mots, elle n’était pas si méchante."},
    {"En résumé", "En résumé, notre voyage sur la lune fut une réussite."},
    {"En définitive", "En définitive, les amis sont le plus beau des trésors."},
    {"Pour conclure", "Pour conclure, ne prête jamais ton balai à une sorcière maladroite !"},
};

// Only the sections correspond to the English table, position by position; the words inside them
// do not. Futur has 9 words against 10 in Future, and word 2 of Cause is "Car" here but "Thanks
// to" there, so an index into choices has a meaning only within one language. The picture names
// are the same in both tables and are not to be translated: linkingWordsPicture looks them up as
// they stand, and a name the library lacks leaves the section without a picture. kCause and
// kPresent also exist in the English table; here the names resolve to the arrays of rowsFR.
constexpr rewoSectionRow kSections[kRewoSectionCount] = {
    {"Lieu", "Lorsque je veux parler des lieux et de l’espace.",
     "ico MRlieux", kLieu},
    {"Passé", "Lorsque je veux parler de ce qui s’est déjà passé.",
     "ico MRt1", kPasse},
    {"Présent", "Lorsque je veux parler de ce qui se passe maintenant.",
     "ico MRt2", kPresent},
    {"Futur", "Lorsque je veux parler de ce qui se passera plus tard.",
     "ico MRt3", kFutur},
    {"Rythme", "Lorsque je veux parler de ce qui se passe à certains intervalles de temps.",
     "ico MRt4", kRythme},
    {"Ajouter", "Lorsque je veux ajouter des détails et de l’information.",
     "ico MRac1", kAjouter},
    {"Comparer", "Lorsque je veux établir des comparaisons.",
     "ico MRac2", kComparer},
    {"Cause", "Lorsque je veux exposer les causes d’un événement.",
     "ico MRce1", kCause},
    {"Effet", "Lorsque je veux exposer les conséquences d’un événement.",
     "ico MRce2", kEffet},
    {"Débuter", "Lorsque je veux débuter mon récit ou une nouvelle section.",
     "ico MRdet1", kDebuter},
    {"Enchaîner", "Lorsque je veux relier ou enchaîner deux idées.",
     "ico MRdet2", kEnchainer},
    {"Conclure", "Lorsque je veux conclure mon récit ou une des sections.",
     "ico MRdet3", kConclure},
};

// Reads the kSections of rowsFR, the namespace it stands in. The separate namespace matters even
// when the two tables are compiled apart: a constexpr function is implicitly inline and has
// external linkage, so two functions of the same full name would have to be one and the same
// definition, and these read different arrays. Since each table is checked on its own, a French
// section may hold more or fewer words than its English counterpart: Effet has 11 and Effect 12,
// Comparer has 12 and Comparison 11.
constexpr bool fitsThePalette() {
    // size() counts rows of words, not characters or bytes, so accents and long sentences play no
    // part in the limit. "Si… alors" is one row and takes one place although it has two parts, and
    // the long example of "Pour illustrer" weighs no more than a short one. Traced for Futur: the
    // span is not empty, 9 > 12 is false, and the loop goes on to Rythme. Whether a long word fits
    // the width of its cell is not something this test can tell.
    for (const rewoSectionRow& s : kSections)
        if (s.words.empty() || s.words.size() > kRewoMaxWords) return false;
    // The sizes that lead here are, in palette order, 12, 9, 12, 9, 11, 12, 12, 12, 11, 12, 11 and
    // 11. Six sections are full: Lieu, Présent, Ajouter, Comparer, Cause and Débuter. Passé and
    // Futur can each take three more words, and Rythme, Effet, Enchaîner and Conclure one each.
    // Removing words is limited only by the other end of the range: a section must keep at least
    // one.
    return true;
}
// Has to stand after kSections and the body of fitsThePalette, because a constant expression can
// only call a function that is already defined. It is evaluated whenever this table is compiled,
// whichever language the program later starts in, so a mistake in a French row shows up at build
// time and does not wait for a start in French. The assertion covers both ends of the range with
// one message, so when it fails, look for an array that has grown past the limit as well as for a
// missing row.
static_assert(fitsThePalette(), "every section holds 1 to 12 words");

}  // namespace rowsFR

// Reached through initRelationWordsFR, which initRelationWords calls for language 1 only. The
// rowsFR qualifier is needed because this function stands outside that namespace, where a plain
// kSections would not be found. The extent in the return type is the one buildSections takes, so
// its index, which runs below kRewoSectionCount, stays inside both the table and rewoPage. Each
// view carries its length in bytes, and the strings built from it keep the accented letters as
// they are: word 8 of row 0, "À côté", ends up unchanged in rewoPage[0]->choices[8].
std::span<const rewoSectionRow, kRewoSectionCount> rewoTableFR() { return rowsFR::kSections; }

}  // namespace globDrel
