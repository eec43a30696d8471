<p class='bulleTITRE'><b>Trouver un sujet</b></p>
<p class='bulleTEXTE'>Un bon projet d’écriture commence par un sujet qui te donne envie de travailler fort. Un sujet qui te tient à cœur, que tu connais ou qui te concerne est beaucoup plus facile à traiter qu’un sujet qui te laisse indifférent. Pour t’aider à en trouver un, tu peux utiliser la feuille de travail suivante : <span class='bulleURL2'>Trouver un sujet.PDF</span>.</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-03' class='bulleURL'>Explorer son sujet</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=IG-1'>INDEX</a></p>