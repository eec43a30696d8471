<p class='bulleTITRE'><b>Définir son projet de récit</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-02' class='bulleURL'><b>Trouver un sujet</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-03' class='bulleURL'><b>Explorer son sujet</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-09' class='bulleURL'><b>Les types de récits</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-06' class='bulleURL'><b>L’intention d’écriture</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-07' class='bulleURL'><b>Le niveau de langage</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-08' class='bulleURL'><b>Garder son objectif principal en tête</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-1'>INDEX</a></p>