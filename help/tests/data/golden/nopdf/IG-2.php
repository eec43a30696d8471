<p class='bulleTITRE'><b>Définir les personnages</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-24' class='bulleURL'><b>Connaître ses personnages</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-1'>INDEX</a></p>