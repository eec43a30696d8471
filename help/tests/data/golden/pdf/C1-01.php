<p class='bulleTITRE'><b>La planification</b></p>
<p class='bulle0000'>Une histoire est bien plus facile à écrire quand on s’est bien préparé. Voici ce que tu dois faire :</p>
<p class='bulleLISTE2'><b>a) Définis ton projet de récit</b></p>
<p class='bulleRETRAIT'>De quoi ton histoire va-t-elle parler ? À qui s’adresse-t-elle ? Pour y répondre, remplis d’abord la fiche suivante : <span class='bulleURL1'>Projet de récit.</span></p>
<p class='bulleLISTE2'><b>b) Définis tes personnages principaux</b></p>
<p class='bulleRETRAIT'>Pense aux éléments importants de ton histoire et construis leurs fiches descriptives dans les écrans suivants : <span class='bulleURL1'>Personnages, objets, lieux.</span></p>
<p class='bulleLISTE2'><b>c) Élabore le plan de l’histoire</b></p>
<p class='bulleRETRAIT'>Que va-t-il se passer dans ton histoire, et dans quel ordre ? Écris les événements importants sur la ligne de temps de l’écran suivant : <span class='bulleURL1'>Plan de l’histoire.</span></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><span class='bulleURL2'>Imprimer l’aide-mémoire : Processus.PDF</span></p>
<p class='bulleVOIRAUSSI'><span class='bulleURL2'>Imprimer la grille de vérification : Planification.PDF</span></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-1'>INDEX</a></p>