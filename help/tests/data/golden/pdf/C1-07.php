<p class='bulleTITRE'><b>Le niveau de langage</b></p>
<p class='bulle0000'>Ton histoire s’adresse-t-elle aux tout-petits, aux lecteurs de ton âge ou aux adultes ? Les mots et les phrases que tu emploies doivent être compris par tes lecteurs. C’est ce qu’on appelle choisir un niveau de langage. Il en existe en général trois : </p>
<p class='bulleRETRAIT2'>• le langage familier (Salut, ça va ?) ;</p>
<p class='bulleRETRAIT2'>• le langage courant (Bonjour, comment vas-tu ?) ;</p>
<p class='bulleRETRAIT'>• le langage soutenu (Bonjour, madame, comment vous portez-vous ?).</p>
<p class='bulle0000'>La personnalité de tes personnages influence aussi le niveau de langage qu’ils emploient.</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-06' class='bulleURL'>L’intention d’écriture</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=IG-1'>INDEX</a></p>