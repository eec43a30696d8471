<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulle0000'>Tous les PDF sont classés selon les catégories suivantes :</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=PI-1' class='bulleURL'><b>Les feuilles de travail</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=PI-2' class='bulleURL'><b>Les grilles de vérification</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=PI-3' class='bulleURL'><b>Les aide-mémoire</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I00' class='bulleURL'><b>Consulter l’index des conseils</b></a></p>
