<p class='bulleTITRE'><b>Dessiner ses idées</b></p>
<p class='bulleTEXTE'>Certains auteurs se servent du dessin pour explorer leurs idées. Tu peux faire de même en imprimant la feuille de travail suivante : <span class='bulleURL2'>J’explore en dessinant.PDF</span>.</p>
<p class='bulle0000'>Cette technique t’aide aussi à définir les personnages principaux, les lieux et les objets de ton histoire. Les images sont une bonne source d’inspiration : on dit qu’une image vaut mille mots !</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-24' class='bulleURL'>Connaître ses personnages</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-7'>INDEX</a></p>