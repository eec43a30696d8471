<p class='bulleTITRE'><b>Explorer son sujet</b></p>
<p class='bulle0000'>Tu auras peut-être besoin d’explorer ton sujet avant de commencer à écrire. Par exemple, pour une histoire de pirates, tu pourrais chercher des renseignements précis sur les navires et sur les pirates célèbres.</p>
<p class='bulleTEXTE'>Tu en sais peut-être déjà assez et tu veux seulement dresser la liste des idées que tu vas aborder. Pour t’aider à explorer ton sujet, tu peux utiliser la feuille de travail suivante : <span class='bulleURL2'>J’explore mon sujet.PDF</span>.</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-04' class='bulleURL'>Les tempêtes d’idées !</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=IG-1'>INDEX</a></p>