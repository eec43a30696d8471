<p class='bulleTITRE'><b>Étape 1 : La planification</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTEXTE'>Pour bien préparer ton histoire, tu peux consulter le conseil sur la planification :</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C1-01' class='bulleURL'><b>La planification</b></a></p>
<p class='bulleGRDLIGNVID'>&nbsp;</p>
<p class='bulleTEXTE'>Tu peux aussi lire les conseils de chacune des sous-étapes suivantes :</p>
<p class='bulleTITRE-INDEX'>a) <a href='apprentis.php?D=conseils&H=IG-1' class='bulleURL'><b>Définir son projet de récit</b></a></p>
<p class='bulleTITRE-INDEX'>b) <a href='apprentis.php?D=conseils&H=C1-24' class='bulleURL'><b>Définir les personnages</b></a></p>
<p class='bulleTITRE-INDEX'>c) <a href='apprentis.php?D=conseils&H=IG-3' class='bulleURL'><b>Élaborer le plan de l’histoire</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I00'>INDEX</a></p>