<p class='bulleTITRE'><b>L’intention d’écriture</b></p>
<p class='bulleTEXTE'>Quand tu choisis un thème ou un sujet, pense aussi à ce que tu veux faire vivre à tes lecteurs. <b>As-tu l’intention de les faire rire, frissonner, rêver ou pleurer ?</b></p>
<p class='bulle0000'>C’est ce qu’on appelle déterminer son intention d’écriture. Quand tu la connais, tu peux choisir et organiser tes mots, tes phrases et les événements de ton histoire pour atteindre ce but.</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-07' class='bulleURL'>Le niveau de langage</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=IG-1'>INDEX</a></p>