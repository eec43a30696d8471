<p class='bulleTITRE'><b>Le manuscrit</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTEXTE'>Pendant que tu écris ton histoire, tu peux consulter les conseils suivants :</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-02' class='bulleURL'><b>Suivre son plan tout en rédigeant</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C3-02' class='bulleURL'><b>Une bonne histoire</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C4-02' class='bulleURL'><b>Pendant la correction</b></a></p>
<p class='bulleGRDLIGNVID'>&nbsp;</p>
<p class='bulleTEXTE'>Tu peux aussi lire les conseils sur les étapes suivantes :</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-2' class='bulleURL'><b>La rédaction</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-3' class='bulleURL'><b>La révision</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=I0-4' class='bulleURL'><b>La correction</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I00'>INDEX</a></p>