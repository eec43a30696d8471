<p class='bulleTITRE'><b>Élaborer le plan de l’histoire</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-25' class='bulleURL'><b>Le schéma narratif</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-26' class='bulleURL'><b>Le plan</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-27' class='bulleURL'><b>Le passé et le futur de mon histoire</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-1'>INDEX</a></p>