<p class='bulleTITRE'><b>Étape 4 : La correction</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C4-01' class='bulleURL'><b>La correction</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C4-02' class='bulleURL'><b>Pendant la correction</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C4-03' class='bulleURL'><b>Le mot exact</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I00'>INDEX</a></p>