<p class='bulleTITRE'><b>Les types de récits</b></p>
<p class='bulle0000'>Le type de récit donne un cadre à ton écriture : on n’écrit pas un récit policier comme une histoire d’amour. Voici un petit choix de possibilités :</p>
<p class='bulleLISTEc'>   <a href='apprentis.php?D=conseils&H=C1-10' class='bulleURL'>Conte de fées</a>   <a href='apprentis.php?D=conseils&H=C1-11' class='bulleURL'>Conte étiologique</a></p>
<p class='bulleLISTEc'>   <a href='apprentis.php?D=conseils&H=C1-12' class='bulleURL'>Fable</a>   <a href='apprentis.php?D=conseils&H=C1-13' class='bulleURL'>Nouvelle</a></p>
<p class='bulleLISTEc'>   <a href='apprentis.php?D=conseils&H=C1-14' class='bulleURL'>Récit d’aventures</a>   <a href='apprentis.php?D=conseils&H=C1-15' class='bulleURL'>Récit policier</a></p>
<p class='bulleLISTEc'>   <a href='apprentis.php?D=conseils&H=C1-16' class='bulleURL'>Récit de science-fiction</a>   <a href='apprentis.php?D=conseils&H=C1-17' class='bulleURL'>Histoire d’horreur</a></p>
<p class='bulleLISTEc'>   <a href='apprentis.php?D=conseils&H=C1-18' class='bulleURL'>Récit fantastique</a>   <a href='apprentis.php?D=conseils&H=C1-19' class='bulleURL'>Histoire d’amour</a></p>
<p class='bulleLISTEc'>   <a href='apprentis.php?D=conseils&H=C1-20' class='bulleURL'>Récit de voyage</a>   <a href='apprentis.php?D=conseils&H=C1-21' class='bulleURL'>Récit autobiographique</a></p>
<p class='bulleLISTEc'>   <a href='apprentis.php?D=conseils&H=C1-22' class='bulleURL'>Journal personnel</a>   <a href='apprentis.php?D=conseils&H=C1-23' class='bulleURL'>Pièce de théâtre</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=IG-1'>INDEX</a></p>