<p class='bulleTITRE'><b>Les tempêtes d’idées !</b></p>
<p class='bulle0000'>Une fois leur sujet choisi, beaucoup d’auteurs font une tempête d’idées : ils couvrent une feuille de mots, sans se demander si ces mots ont un lien avec leur premier choix, puis ils essaient de regrouper ces mots. De temps en temps, une idée géniale en sort !</p>
<p class='bulleTEXTE'>Tu peux toi aussi essayer cette technique ou, si tu préfères, imprimer la feuille de travail suivante : <span class='bulleURL2'>J’explore mon sujet.PDF</span> et regarder ensuite si quelques idées géniales peuvent enrichir ton histoire.</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-03' class='bulleURL'>Explorer son sujet</a></p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-05' class='bulleURL'>Dessiner ses idées</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-7'>INDEX</a></p>