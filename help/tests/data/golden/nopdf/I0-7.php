<p class='bulleTITRE'><b>Le coin des experts</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-04' class='bulleURL'><b>Les tempêtes d’idées !</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-05' class='bulleURL'><b>Dessiner ses idées</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-06' class='bulleURL'><b>Prendre une pause…</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-04' class='bulleURL'><b>Pour imaginer… il faut travailler !</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C3-08' class='bulleURL'><b>Pour imaginer… il faut se multiplier !</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-28' class='bulleURL'><b>Pour écrire, il faut savoir où on s’en va</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-11' class='bulleURL'><b>Construire des phrases complexes</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C3-03' class='bulleURL'><b>Conditions gagnantes</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C4-04' class='bulleURL'><b>Régler un problème de grammaire</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C6-02' class='bulleURL'><b>Ton cerveau au travail</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I00'>INDEX</a></p>