<p class='bulleTITRE'><b>Le plan</b></p>
<p class='bulleTEXTE'>Le plan te permet de structurer ton histoire et de noter tes idées <b>avant</b> de commencer à écrire. Il te sert ensuite de guide et d’aide-mémoire.</p>
<p class='bulleRETRAIT'>• Essaie d’écrire des idées pour chacune des étapes.</p>
<p class='bulleRETRAIT'>• Pose-toi des questions : pourquoi cela arrive-t-il ? Que se passe-t-il ensuite ?</p>
<p class='bulleRETRAIT'>• Si tu hésites entre plusieurs événements, écris toutes les possibilités.</p>
<p class='bulleRETRAIT'>• Note les autres idées qui te viennent pendant que tu écris ton histoire.</p>
<p class='bulleRETRAIT'>• Tu n’es pas obligé de suivre ton plan à la lettre : tu peux changer d’idée en cours de route.</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-25' class='bulleURL'>Le schéma narratif</a></p>
<p class='bulleVOIRAUSSI'><span class='bulleURL2'>Imprimer les feuilles : Les événements du récit.PDF</span></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=IG-3'>INDEX</a></p>