<p class='bulleTITRE'><b>Pourquoi un processus d’écriture ?</b></p>
<p class='bulle0000'>Le processus d’écriture est là pour t’aider et te guider tout au long de ton projet. À chaque étape, il t’indique précisément les tâches à accomplir : tu sais ainsi toujours où tu en es dans ton travail et ce qu’il te reste à faire pour atteindre ton but.</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C0-02' class='bulleURL'>Le processus d’écriture en six étapes</a></p>
<p class='bulleVOIRAUSSI'><span class='bulleURL2'>Imprimer l’aide-mémoire : Processus.PDF</span></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-0'>INDEX</a></p>