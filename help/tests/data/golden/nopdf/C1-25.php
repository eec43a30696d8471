<p class='bulleTITRE'><b>Le schéma narratif</b></p>
<p class='bulleTEXTE'><b>Situation initiale : </b>Le contexte de départ de l’histoire.</p>
<p class='bulleTEXTE'><b>Déclencheur : </b>L’événement qui vient perturber la situation initiale.</p>
<p class='bulleTEXTE'><b>Péripéties : </b>L’action de l’histoire. Comment le héros réagit-il ? Rencontre-t-il quelqu’un ? Reçoit-il de l’aide ? Doit-il surmonter des obstacles ?…</p>
<p class='bulleTEXTE'><b>Dénouement : </b>La résolution du conflit, le résultat des péripéties.</p>
<p class='bulleTEXTE'><b>Situation finale : </b>Le résultat à long terme ou la morale de l’histoire.</p>
<p class='bulleTITLIGNVID'>&nbsp;</p>
<p class='bulleVOIRAUSSI'><a href='apprentis.php?D=conseils&H=C1-26' class='bulleURL'>Le plan</a></p>
<p class='bulleIndexBtn'><a href='javascript:history.back()'>PRÉCÉDENTE</a><a href='apprentis.php?D=conseils&H=IG-3'>INDEX</a></p>