<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulle0000'>Tu trouveras tous les conseils rangés dans les catégories suivantes :</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-0' class='bulleURL'><b>Le processus d’écriture</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-1' class='bulleURL'><b>Étape 1 : La planification</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-2' class='bulleURL'><b>Étape 2 : La rédaction</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-3' class='bulleURL'><b>Étape 3 : La révision</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-4' class='bulleURL'><b>Étape 4 : La correction</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-5' class='bulleURL'><b>Étape 5 : La publication</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C6-01' class='bulleURL'><b>Étape 6 : L’évaluation</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-7' class='bulleURL'><b>Le coin des experts</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=PI-0' class='bulleURL'><b>Consulter l’index des PDF</b></a></p>
