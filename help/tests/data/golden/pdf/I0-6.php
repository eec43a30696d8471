<p class='bulleTITRE'><b>Étape 6 : L’évaluation</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C6-01' class='bulleURL'><b>L’évaluation</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I00'>INDEX</a></p>