<p class='bulleTITRE'><b>Étape 2 : La rédaction</b></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-01' class='bulleURL'><b>La rédaction</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-02' class='bulleURL'><b>Suivre son plan tout en rédigeant</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-03' class='bulleURL'><b>Ne pas perdre une bonne idée !</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-05' class='bulleURL'><b>La panne d’idées</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-07' class='bulleURL'><b>Les portraits et les descriptions</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-08' class='bulleURL'><b>Les dialogues : quelques conseils</b></a></p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-09' class='bulleURL'><b>Les dialogues : les règles d’écriture</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleTITRE-INDEX'><a href='apprentis.php?D=conseils&H=C2-10' class='bulleURL'><b>Les mots de relation…</b></a></p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I00'>INDEX</a></p>