<p class='bulleTITRE'><b>Étape 5 : La publication</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C5-01' class='bulleURL'><b>La publication</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C5-02' class='bulleURL'><b>Comment choisir un titre</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C5-03' class='bulleURL'><b>Suggestions de diffusion</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I00'>INDEX</a></p>