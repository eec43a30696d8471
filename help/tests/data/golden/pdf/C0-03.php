<p class='bulleTITRE'><b>La gestion du temps</b></p>
<p class='bulle0000'>Pour produire une bonne histoire, il faut prévoir assez de temps pour toutes les étapes du processus d’écriture.</p>
<p class='bulleTEXTE'>Utilise l’écran <span class='bulleURL1'>Agenda de travail</span> pour y planifier les tâches de chaque étape. Ensuite, chaque fois que tu travailles à ton histoire, consulte ton agenda et note où tu en es : tu ne découvriras pas à la dernière minute que le temps te manque.</p>
<p class='bulleTEXTE'>Tu peux aussi imprimer la feuille <span class='bulleURL2'>Agenda.PDF</span> si tu préfères planifier ton travail sur papier.</p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=I0-0'>INDEX</a></p>