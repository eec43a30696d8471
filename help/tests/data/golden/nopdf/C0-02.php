<p class='bulleTITRE'><b>Le processus d’écriture en six étapes</b></p>
<p class='bulle0000'>Écrire une histoire n’est pas un travail facile. Heureusement, il existe une démarche à suivre :</p>
<p class='bulleLISTE'>-  <a href='apprentis.php?D=conseils&H=C1-01' class='bulleURL'>Planifier</a>  (se préparer)</p>
<p class='bulleLISTE'>-  <a href='apprentis.php?D=conseils&H=C2-01' class='bulleURL'>Rédiger</a>  (écrire)</p>
<p class='bulleLISTE'>-  <a href='apprentis.php?D=conseils&H=C3-01' class='bulleURL'>Réviser</a>  (améliorer son histoire)</p>
<p class='bulleLISTE'>-  <a href='apprentis.php?D=conseils&H=C4-01' class='bulleURL'>Corriger</a>  (vérifier l’orthographe et la grammaire)</p>
<p class='bulleLISTE'>-  <a href='apprentis.php?D=conseils&H=C5-01' class='bulleURL'>Publier</a>  (mettre en pages, imprimer…)</p>
<p class='bulleLISTE'>-  <a href='apprentis.php?D=conseils&H=C6-01' class='bulleURL'>Évaluer</a>  (réfléchir à ce qui a été réalisé)</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C0-01' class='bulleURL'>Pourquoi un processus d’écriture ?</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-0'>INDEX</a></p>