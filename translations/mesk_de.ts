<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CoreText</name>
    <message>
        <source>MESK</source>
        <translation>MESK</translation>
    </message>
    <message>
        <source>Mesk Error</source>
        <translation>Mesk-Fehler</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>End Current Game</source>
        <translation>Laufendes Spiel beenden</translation>
    </message>
    <message>
        <source>End Spinner</source>
        <translation>Spinner beenden</translation>
    </message>
    <message>
        <source>Clear High Scores</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>Link in Progress</source>
        <translation>Verbindung wird gezogen</translation>
    </message>
    <message>
        <source>Attempt to Overlap Nodes</source>
        <translation>Knoten überlappen sich</translation>
    </message>
    <message>
        <source>Delete Node</source>
        <translation>Knoten löschen</translation>
    </message>
    <message>
        <source>Grid Dot Spacing</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>Current Web has Changed</source>
        <translation>Das Netz wurde geändert</translation>
    </message>
    <message>
        <source>Generate Web</source>
        <translation>Netz erzeugen</translation>
    </message>
    <message>
        <source>Runtime Error Occurred</source>
        <translation>Laufzeitfehler</translation>
    </message>
    <message>
        <source>Sound Problem</source>
        <translation>Tonproblem</translation>
    </message>
    <message>
        <source>Select Web File</source>
        <translation>Netzdatei wählen</translation>
    </message>
    <message>
        <source>Save Web File</source>
        <translation>Netzdatei speichern</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Spinner</source>
        <translation>&amp;Spinner</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Are you sure you wish to end the current game?</source>
        <translation>Wollen Sie das laufende Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>Are you sure you wish to end the current game and exit?</source>
        <translation>Wollen Sie das laufende Spiel wirklich beenden und das Fenster schließen?</translation>
    </message>
    <message>
        <source>Do you wish to save this web?</source>
        <translation>Wollen Sie dieses Netz speichern?</translation>
    </message>
    <message>
        <source>No further moves will matter</source>
        <translation>Weitere Züge ändern nichts mehr am Ergebnis</translation>
    </message>
    <message>
        <source>The game was a draw!</source>
        <translation>Das Spiel endet unentschieden!</translation>
    </message>
    <message>
        <source>You can&apos;t add a node which overlaps another.</source>
        <translation>Ein neuer Knoten darf keinen anderen überlappen.</translation>
    </message>
    <message>
        <source>You can&apos;t move a node onto another.</source>
        <translation>Ein Knoten kann nicht auf einen anderen verschoben werden.</translation>
    </message>
    <message>
        <source>You must select or enter the Player 1.</source>
        <translation>Bitte wählen Sie Spieler 1 oder geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>You must select or enter the Player 2.</source>
        <translation>Bitte wählen Sie Spieler 2 oder geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>Player 1 and Player 2 may not be the same person.</source>
        <translation>Spieler 1 und Spieler 2 dürfen nicht dieselbe Person sein.</translation>
    </message>
    <message>
        <source>Blue neighbor</source>
        <translation>Blauer Nachbar</translation>
    </message>
    <message>
        <source>Red neighbor</source>
        <translation>Roter Nachbar</translation>
    </message>
    <message>
        <source>Neighbor to both</source>
        <translation>Nachbar beider</translation>
    </message>
    <message>
        <source>Already taken</source>
        <translation>Schon vergeben</translation>
    </message>
    <message>
        <source>Are you sure you want to clear high scores?</source>
        <translation>Wollen Sie die Bestenliste wirklich löschen?</translation>
    </message>
    <message>
        <source>Unexpected condition in GetDifficultyName.  Program Terminating.</source>
        <translation>Unerwarteter Zustand in GetDifficultyName.  Das Programm wird beendet.</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>Die Datei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The file could not be written (a read-only folder or a full disk); any file of that name was left as it was</source>
        <translation>Die Datei konnte nicht geschrieben werden (schreibgeschützter Ordner oder volle Platte); eine Datei dieses Namens blieb unverändert</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Path/File access error (the name is not a readable file)</source>
        <translation>Pfad-/Dateizugriffsfehler (der Name ist keine lesbare Datei)</translation>
    </message>
    <message>
        <source>Invalid file format (not a Hall of Fame file); it was left as it was</source>
        <translation>Ungültiges Dateiformat (keine Bestenliste); die Datei blieb unverändert</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>Knoten hinzufügen</translation>
    </message>
    <message>
        <source>Move Node</source>
        <translation>Knoten verschieben</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cancel Link</source>
        <translation>Verbindung abbrechen</translation>
    </message>
    <message>
        <source>Cancel Move</source>
        <translation>Verschieben abbrechen</translation>
    </message>
    <message>
        <source>Move node cancelled.</source>
        <translation>Verschieben des Knotens abgebrochen.</translation>
    </message>
    <message>
        <source>Link cancelled.</source>
        <translation>Verbindung abgebrochen.</translation>
    </message>
    <message>
        <source>This will delete the node and all connecting links.  Are you sure?</source>
        <translation>Damit werden der Knoten und alle seine Verbindungen gelöscht.  Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Click on node to connect with.</source>
        <translation>Klicken Sie auf den Knoten, mit dem verbunden werden soll.</translation>
    </message>
    <message>
        <source>Error occurred while trying to save the web.  Web not saved.</source>
        <translation>Beim Speichern des Netzes ist ein Fehler aufgetreten.  Das Netz wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Save current web?</source>
        <translation>Aktuelles Netz speichern?</translation>
    </message>
    <message>
        <source>The file cannot be opened: it is not a regular file.</source>
        <translation>Die Datei kann nicht geöffnet werden: sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file cannot be opened: it is larger than 4 MB, more than any web can be.</source>
        <translation>Die Datei kann nicht geöffnet werden: sie ist größer als 4 MB, größer als jedes Netz sein kann.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>the web has no nodes</source>
        <translation>das Netz hat keine Knoten</translation>
    </message>
    <message>
        <source>wrong node count</source>
        <translation>falsche Knotenzahl</translation>
    </message>
    <message>
        <source>%1 is the Winner
with %2 points!</source>
        <translation>%1 hat gewonnen
mit %2 Punkten!</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1
Version %2
Claim the web, one node at a time.  Tolvane Software.
</source>
        <translation>%1
Version %2
Erobern Sie das Netz, Knoten für Knoten.  Tolvane Software.
</translation>
    </message>
    <message>
        <source>The file %1 was not found in
%2.</source>
        <translation>Die Datei %1 wurde nicht gefunden in
%2.</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Routine: %1
Error #: %2
Message: %3
</source>
        <translation>Routine: %1
Fehler Nr.: %2
Meldung: %3
</translation>
    </message>
    <message>
        <source>Enter grid spacing
(%1 to %2):</source>
        <translation>Rasterabstand eingeben
(%1 bis %2):</translation>
    </message>
    <message>
        <source>Spacing will be set to minimum of %1.</source>
        <translation>Der Abstand wird auf das Minimum von %1 gesetzt.</translation>
    </message>
    <message>
        <source>Spacing will be set to maximum of %1.</source>
        <translation>Der Abstand wird auf das Maximum von %1 gesetzt.</translation>
    </message>
    <message>
        <source>The web already has %1 nodes, the most it can hold.  No node was added.</source>
        <translation>Das Netz hat schon %1 Knoten, mehr geht nicht.  Es wurde kein Knoten hinzugefügt.</translation>
    </message>
    <message>
        <source>The web already has %1 links, the most it can hold.  No link was added.</source>
        <translation>Das Netz hat schon %1 Verbindungen, mehr geht nicht.  Es wurde keine Verbindung hinzugefügt.</translation>
    </message>
    <message>
        <source>Error(s) while trying to play sound effects.
  Sound file: %1
  Missing from: %2</source>
        <translation>Fehler beim Abspielen der Toneffekte.
  Tondatei: %1
  Fehlt in: %2</translation>
    </message>
    <message>
        <source>The web file &quot;%1&quot; was not loaded.
%2</source>
        <translation>Die Netzdatei „%1“ wurde nicht geladen.
%2</translation>
    </message>
    <message>
        <source>The web file &quot;%1&quot; cannot be played: node %2 at (%3, %4) lies outside the map.</source>
        <translation>Auf der Netzdatei „%1“ kann nicht gespielt werden: Knoten %2 bei (%3, %4) liegt außerhalb der Karte.</translation>
    </message>
    <message>
        <source>The map is too small for the shape %1.</source>
        <translation>Die Karte ist zu klein für die Form %1.</translation>
    </message>
    <message>
        <source>%1 takes %2 to %3 nodes on this map.</source>
        <translation>%1 braucht auf dieser Karte %2 bis %3 Knoten.</translation>
    </message>
    <message>
        <source>The web could not be made: %1.</source>
        <translation>Das Netz konnte nicht erzeugt werden: %1.</translation>
    </message>
    <message>
        <source>node %1 at (%2, %3) leaves the map</source>
        <translation>Knoten %1 bei (%2, %3) liegt außerhalb der Karte</translation>
    </message>
    <message>
        <source>nodes %1 and %2 overlap</source>
        <translation>Knoten %1 und %2 überlappen sich</translation>
    </message>
    <message>
        <source>link %1 names a node the web does not have</source>
        <translation>Verbindung %1 nennt einen Knoten, den das Netz nicht hat</translation>
    </message>
    <message>
        <source>link %1 joins a node to itself</source>
        <translation>Verbindung %1 verbindet einen Knoten mit sich selbst</translation>
    </message>
    <message>
        <source>link %1 passes within %2 pixels of node %3</source>
        <translation>Verbindung %1 führt näher als %2 Pixel an Knoten %3 vorbei</translation>
    </message>
    <message>
        <source>the web falls into %1 parts</source>
        <translation>das Netz zerfällt in %1 Teile</translation>
    </message>
    <message>
        <source>The player names were not saved: &quot;%1&quot; could not be read as a list of at most %2 player names, so it was left as it was.
The game starts anyway; new names will not be offered next time.</source>
        <translation>Die Spielernamen wurden nicht gespeichert: „%1“ ließ sich nicht als Liste von höchstens %2 Spielernamen lesen und blieb daher unverändert.
Das Spiel beginnt trotzdem; neue Namen werden beim nächsten Mal nicht angeboten.</translation>
    </message>
    <message>
        <source>The player names were not saved: another copy of MESK kept the lock file &quot;%1&quot; all the while.
If no other copy is running, delete that file.</source>
        <translation>Die Spielernamen wurden nicht gespeichert: eine andere Kopie von MESK hielt die Sperrdatei „%1“ die ganze Zeit.
Wenn keine andere Kopie läuft, löschen Sie diese Datei.</translation>
    </message>
    <message>
        <source>The player names could not be saved in &quot;%1&quot;.
The game starts anyway; new names will not be offered next time.</source>
        <translation>Die Spielernamen konnten nicht in „%1“ gespeichert werden.
Das Spiel beginnt trotzdem; neue Namen werden beim nächsten Mal nicht angeboten.</translation>
    </message>
    <message>
        <source>The Hall of Fame was not saved: %1 could not be read when MESK started, so it was left as it was.</source>
        <translation>Die Bestenliste wurde nicht gespeichert: %1 ließ sich beim Start von MESK nicht lesen und blieb daher unverändert.</translation>
    </message>
    <message>
        <source>The Hall of Fame was not saved: %1 could not be read when MESK came to save it, so it was left as it was.</source>
        <translation>Die Bestenliste wurde nicht gespeichert: %1 ließ sich beim Speichern durch MESK nicht lesen und blieb daher unverändert.</translation>
    </message>
    <message>
        <source>The Hall of Fame was not saved: another copy of MESK kept its lock file &quot;%1&quot; all the while. If no other copy is running, delete that file.</source>
        <translation>Die Bestenliste wurde nicht gespeichert: eine andere Kopie von MESK hielt ihre Sperrdatei „%1“ die ganze Zeit. Wenn keine andere Kopie läuft, löschen Sie diese Datei.</translation>
    </message>
    <message>
        <source>MESK cannot find its data files (the title picture, the help, the sample webs and MESK.INI).
Searched:%1
Reinstall MESK, or keep its data files beside the program.</source>
        <translation>MESK findet seine Datendateien nicht (das Titelbild, die Hilfe, die Beispielnetze und MESK.INI).
Gesucht in:%1
Installieren Sie MESK neu, oder legen Sie die Datendateien neben das Programm.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Rings</source>
        <translation>Ringe</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Spider</source>
        <translation>Spinne</translation>
    </message>
    <message>
        <source>Scatter</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegel</translation>
    </message>
    <message>
        <source>the node count</source>
        <translation>die Knotenzahl</translation>
    </message>
    <message>
        <source>the link count</source>
        <translation>die Verbindungszahl</translation>
    </message>
    <message>
        <source>the vertical offset</source>
        <translation>der senkrechte Versatz</translation>
    </message>
    <message>
        <source>the horizontal offset</source>
        <translation>der waagrechte Versatz</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>Line %1: %2 is &quot;%3&quot;, too long to be a number.</source>
        <translation>Zeile %1: %2 ist „%3“, zu lang für eine Zahl.</translation>
    </message>
    <message>
        <source>Line %1: %2 is &quot;%3&quot;, which is not a number.</source>
        <translation>Zeile %1: %2 ist „%3“, keine Zahl.</translation>
    </message>
    <message>
        <source>Line %1: %2 is %3, outside -32768 to 32767.</source>
        <translation>Zeile %1: %2 ist %3, außerhalb von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>Line %1: %2 is %3, which is negative.</source>
        <translation>Zeile %1: %2 ist %3, also negativ.</translation>
    </message>
    <message>
        <source>Line %1: a comma stands where %2 should be.</source>
        <translation>Zeile %1: ein Komma steht, wo %2 stehen sollte.</translation>
    </message>
    <message>
        <source>Line %1: node %2 lies outside -32768 to 32767 once the offsets are added.</source>
        <translation>Zeile %1: Knoten %2 liegt außerhalb von -32768 bis 32767, sobald die Versätze addiert sind.</translation>
    </message>
    <message>
        <source>Line %1: %2 names node %3, but the nodes are numbered nowhere (there are none).</source>
        <translation>Zeile %1: %2 nennt Knoten %3, aber es gibt keine Knoten.</translation>
    </message>
    <message>
        <source>Line %1: %2 names node %3, but the nodes are numbered 1 to %4.</source>
        <translation>Zeile %1: %2 nennt Knoten %3, aber die Knoten sind von 1 bis %4 nummeriert.</translation>
    </message>
    <message>
        <source>The file ends before %1.</source>
        <translation>Die Datei endet zu früh; es fehlt %1.</translation>
    </message>
    <message>
        <source>the X position of node %1</source>
        <translation>die X-Position von Knoten %1</translation>
    </message>
    <message>
        <source>the Y position of node %1</source>
        <translation>die Y-Position von Knoten %1</translation>
    </message>
    <message>
        <source>end %1 of link %2</source>
        <translation>Ende %1 von Verbindung %2</translation>
    </message>
    <message>
        <source>Node %1, free, borders %2, %3 may claim it</source>
        <translation>Knoten %1, frei, grenzt an %2, %3 darf ihn besetzen</translation>
    </message>
    <message>
        <source>Node %1, free, borders %2, %3 may not claim it</source>
        <translation>Knoten %1, frei, grenzt an %2, %3 darf ihn nicht besetzen</translation>
    </message>
    <message>
        <source>Node %1, free, %2 may claim it</source>
        <translation>Knoten %1, frei, %2 darf ihn besetzen</translation>
    </message>
    <message>
        <source>Node %1, free, %2 may not claim it</source>
        <translation>Knoten %1, frei, %2 darf ihn nicht besetzen</translation>
    </message>
    <message>
        <source>Node %1, free, borders %2</source>
        <translation>Knoten %1, frei, grenzt an %2</translation>
    </message>
    <message>
        <source>Node %1, %2</source>
        <translation>Knoten %1, %2</translation>
    </message>
    <message>
        <source>Med.</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Undo Claim</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Redo Claim</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Helped: no record</source>
        <translation>Mit Hilfe: kein Eintrag</translation>
    </message>
    <message>
        <source>%1 is the Winner
with %2 points!

Undo or a hint was used in this game, so its win does not enter the Hall of Fame.</source>
        <translation>%1 hat gewonnen
mit %2 Punkten!

In diesem Spiel wurde ein Zug zurückgenommen oder ein Tipp benutzt, darum kommt der Sieg nicht in die Bestenliste.</translation>
    </message>
    <message>
        <source>%1&apos;s Claim of Node %2 and the Reply</source>
        <translation>Zug von %1 auf Knoten %2 und die Antwort</translation>
    </message>
    <message>
        <source>%1&apos;s Claim of Node %2</source>
        <translation>Zug von %1 auf Knoten %2</translation>
    </message>
    <message>
        <source>Network Game</source>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>This name cannot be sent to the other player: it is too long or holds characters that cannot be shown.</source>
        <translation>Dieser Name kann nicht an den anderen Spieler gesendet werden: Er ist zu lang oder enthält Zeichen, die sich nicht anzeigen lassen.</translation>
    </message>
    <message>
        <source>The other side sent more than any game needs at once.</source>
        <translation>Die Gegenseite sandte auf einmal mehr, als ein Spiel je braucht.</translation>
    </message>
    <message>
        <source>The other side&apos;s greeting is not one Mesk sends.</source>
        <translation>Der Gruß der Gegenseite ist keiner, den Mesk sendet.</translation>
    </message>
    <message>
        <source>The other side sent a game code that is not four digits.</source>
        <translation>Die Gegenseite sandte einen Spielcode, der nicht aus vier Ziffern besteht.</translation>
    </message>
    <message>
        <source>The other side sent a player&apos;s name that cannot be shown.</source>
        <translation>Die Gegenseite sandte einen Spielernamen, der sich nicht anzeigen lässt.</translation>
    </message>
    <message>
        <source>The other side sent a web&apos;s name that cannot be shown.</source>
        <translation>Die Gegenseite sandte einen Netznamen, der sich nicht anzeigen lässt.</translation>
    </message>
    <message>
        <source>The other side left with words that cannot be shown.</source>
        <translation>Die Gegenseite ging mit Worten, die sich nicht anzeigen lassen.</translation>
    </message>
    <message>
        <source>The other side announced a web without a length.</source>
        <translation>Die Gegenseite kündigte ein Netz ohne Länge an.</translation>
    </message>
    <message>
        <source>The other side announced a web larger than 4 MB, more than any web can be.</source>
        <translation>Die Gegenseite kündigte ein Netz über 4 MB an, größer als jedes Netz sein kann.</translation>
    </message>
    <message>
        <source>The other side claimed something that is not a node.</source>
        <translation>Die Gegenseite besetzte etwas, das kein Knoten ist.</translation>
    </message>
    <message>
        <source>The connection was lost before the game began.</source>
        <translation>Die Verbindung brach ab, bevor das Spiel begann.</translation>
    </message>
    <message>
        <source>The connection to the other side was lost.</source>
        <translation>Die Verbindung zur Gegenseite ist abgebrochen.</translation>
    </message>
    <message>
        <source>The other side closed the connection.</source>
        <translation>Die Gegenseite hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The game code is wrong.</source>
        <translation>Der Spielcode ist falsch.</translation>
    </message>
    <message>
        <source>The other player ended the game.</source>
        <translation>Der andere Spieler hat das Spiel beendet.</translation>
    </message>
    <message>
        <source>a greeting</source>
        <translation>einen Gruß</translation>
    </message>
    <message>
        <source>a request to join</source>
        <translation>eine Bitte um Beitritt</translation>
    </message>
    <message>
        <source>the host&apos;s name</source>
        <translation>den Namen des Gastgebers</translation>
    </message>
    <message>
        <source>the web&apos;s name</source>
        <translation>den Namen des Netzes</translation>
    </message>
    <message>
        <source>a web</source>
        <translation>ein Netz</translation>
    </message>
    <message>
        <source>the web</source>
        <translation>das Netz</translation>
    </message>
    <message>
        <source>a claim</source>
        <translation>einen Zug</translation>
    </message>
    <message>
        <source>a farewell</source>
        <translation>einen Abschied</translation>
    </message>
    <message>
        <source>a message</source>
        <translation>eine Nachricht</translation>
    </message>
    <message>
        <source>The other side sent &quot;%1&quot;, which is no message of Mesk&apos;s.</source>
        <translation>Die Gegenseite sandte „%1“, was keine Nachricht von Mesk ist.</translation>
    </message>
    <message>
        <source>The other side sent a message longer than %1 bytes.</source>
        <translation>Die Gegenseite sandte eine Nachricht, die länger als %1 Bytes ist.</translation>
    </message>
    <message>
        <source>The other side sent %1 during the game.</source>
        <translation>Die Gegenseite sandte während des Spiels %1.</translation>
    </message>
    <message>
        <source>The other side sent %1 instead of %2.</source>
        <translation>Die Gegenseite sandte %1 statt %2.</translation>
    </message>
    <message>
        <source>The other side did not greet as Mesk does: it sent %1 first.</source>
        <translation>Die Gegenseite grüßte nicht, wie Mesk es tut: Sie sandte zuerst %1.</translation>
    </message>
    <message>
        <source>The other side left the game: %1</source>
        <translation>Die Gegenseite hat das Spiel verlassen: %1</translation>
    </message>
    <message>
        <source>The other side runs Mesk %1, which plays network version %2; this Mesk %3 plays network version %4. Both players need versions that play the same.</source>
        <translation>Auf der Gegenseite läuft Mesk %1, das die Netzwerkversion %2 spielt; dieses Mesk %3 spielt die Netzwerkversion %4. Beide Spieler brauchen Versionen, die gleich spielen.</translation>
    </message>
    <message>
        <source>The other side claimed node %1 after the game was decided.</source>
        <translation>Die Gegenseite besetzte Knoten %1, nachdem das Spiel entschieden war.</translation>
    </message>
    <message>
        <source>The other side claimed node %1 before its claim of node %2 was played.</source>
        <translation>Die Gegenseite besetzte Knoten %1, bevor ihr Zug auf Knoten %2 ausgeführt war.</translation>
    </message>
    <message>
        <source>The other side claimed node %1 out of its turn.</source>
        <translation>Die Gegenseite besetzte Knoten %1, ohne am Zug zu sein.</translation>
    </message>
    <message>
        <source>The other side claimed node %1, but the web has only %2 nodes.</source>
        <translation>Die Gegenseite besetzte Knoten %1, aber das Netz hat nur %2 Knoten.</translation>
    </message>
    <message>
        <source>The other side claimed node %1, which the rules do not allow it to claim.</source>
        <translation>Die Gegenseite besetzte Knoten %1, den sie nach den Regeln nicht besetzen darf.</translation>
    </message>
    <message>
        <source>The other side has not answered for %1 second.</source>
        <translation>Die Gegenseite hat %1 Sekunde lang nicht geantwortet.</translation>
    </message>
    <message>
        <source>The other side has not answered for %1 seconds.</source>
        <translation>Die Gegenseite hat %1 Sekunden lang nicht geantwortet.</translation>
    </message>
    <message>
        <source>The host did not answer within %1 seconds.</source>
        <translation>Der Gastgeber hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>Someone tried to join with the wrong game code (%1). The game is no longer hosted.</source>
        <translation>Jemand wollte mit einem falschen Spielcode (%1) beitreten. Das Spiel wird nicht mehr angeboten.</translation>
    </message>
    <message>
        <source>It is %1&apos;s turn. Wait for their claim.</source>
        <translation>%1 ist am Zug. Warten Sie auf den Zug des anderen.</translation>
    </message>
    <message>
        <source>Mesk cannot wait for a guest on port %1: %2</source>
        <translation>Mesk kann auf Port %1 nicht auf einen Gast warten: %2</translation>
    </message>
    <message>
        <source>Mesk could not connect to %1: %2</source>
        <translation>Mesk konnte keine Verbindung zu %1 aufbauen: %2</translation>
    </message>
    <message>
        <source>The connection was lost: %1</source>
        <translation>Die Verbindung ist abgebrochen: %1</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>The other side did not say whether it plays red or blue.</source>
        <translation>Die Gegenseite sagte nicht, ob sie Rot oder Blau spielt.</translation>
    </message>
    <message>
        <source>The web &quot;%1&quot; was not loaded.
%2</source>
        <translation>Das Netz „%1“ wurde nicht geladen.
%2</translation>
    </message>
    <message>
        <source>The web &quot;%1&quot; cannot be played: node %2 at (%3, %4) lies outside the map.</source>
        <translation>Auf dem Netz „%1“ kann nicht gespielt werden: Knoten %2 bei (%3, %4) liegt außerhalb der Karte.</translation>
    </message>
</context>
<context>
    <name>CountNames</name>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>%1 (red), captured</source>
        <translation>%1 (rot), erobert</translation>
    </message>
    <message>
        <source>%1 (red), potential</source>
        <translation>%1 (rot), möglich</translation>
    </message>
    <message>
        <source>%1 (red), total</source>
        <translation>%1 (rot), gesamt</translation>
    </message>
    <message>
        <source>%1 (blue), captured</source>
        <translation>%1 (blau), erobert</translation>
    </message>
    <message>
        <source>%1 (blue), potential</source>
        <translation>%1 (blau), möglich</translation>
    </message>
    <message>
        <source>%1 (blue), total</source>
        <translation>%1 (blau), gesamt</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Alle Knoten</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>The folder does not exist.
Please check the name.</source>
        <translation>Der Ordner existiert nicht.
Bitte prüfen Sie den Namen.</translation>
    </message>
</context>
<context>
    <name>ListingIconProvider</name>
    <message>
        <source>Special file</source>
        <translation>Spezialdatei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebAnalysis</name>
    <message>
        <source>Analyze Web</source>
        <translation>Netz analysieren</translation>
    </message>
    <message>
        <source>Working out who wins this web under best play, red moving first.</source>
        <translation>Mesk ermittelt, wer dieses Netz bei bestem Spiel gewinnt; Rot fängt an.</translation>
    </message>
    <message>
        <source>The budget ran out before the end. Under best play red&apos;s total minus blue&apos;s lies between %1 and %2.</source>
        <translation>Das Budget war vor dem Ende aufgebraucht. Bei bestem Spiel liegt die Summe von Rot minus der von Blau zwischen %1 und %2.</translation>
    </message>
    <message>
        <source>Red wins by %1 under best play.</source>
        <translation>Bei bestem Spiel gewinnt Rot mit einem Vorsprung von %1.</translation>
    </message>
    <message>
        <source>Blue wins by %1 under best play.</source>
        <translation>Bei bestem Spiel gewinnt Blau mit einem Vorsprung von %1.</translation>
    </message>
    <message>
        <source>A draw under best play.</source>
        <translation>Bei bestem Spiel endet es unentschieden.</translation>
    </message>
    <message>
        <source>Red&apos;s best first claims were not found within the budget.</source>
        <translation>Die besten ersten Züge von Rot fanden sich nicht innerhalb des Budgets.</translation>
    </message>
    <message>
        <source>Red&apos;s best first claim is ringed on the map.</source>
        <translation>Der beste erste Zug von Rot ist auf der Karte eingekreist.</translation>
    </message>
    <message>
        <source>Red&apos;s best first claims are ringed on the map.</source>
        <translation>Die besten ersten Züge von Rot sind auf der Karte eingekreist.</translation>
    </message>
</context>
<context>
    <name>mesk::CommandLine</name>
    <message>
        <source>A strategy game on a web of nodes, for two players or one against the computer, with a web editor (the Spinner).</source>
        <translation>Ein Strategiespiel auf einem Netz aus Knoten, für zwei Spieler oder einen gegen den Computer, mit einem Netz-Editor (dem Spinner).</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Usage: mesk [options] [WEBFILE | GAMEFILE]</source>
        <translation>Aufruf: mesk [Optionen] [NETZDATEI | SPIELDATEI]</translation>
    </message>
    <message>
        <source>A web file named on the command line opens in the Spinner; a saved game (*.meskgame) opens where it was saved.</source>
        <translation>Eine auf der Befehlszeile genannte Netzdatei öffnet sich im Spinner; ein gespeichertes Spiel (*.meskgame) öffnet sich dort, wo es gespeichert wurde.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options such as -platform NAME and -style NAME are accepted too.</source>
        <translation>Qts eigene Optionen wie -platform NAME und -style NAME werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>mesk: %1 (try mesk --help)</source>
        <translation>mesk: %1 (siehe mesk --help)</translation>
    </message>
</context>
<context>
    <name>mesk::GenerateWebDialog</name>
    <message>
        <source>Generate Web</source>
        <translation>Netz erzeugen</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Knoten:</translation>
    </message>
    <message>
        <source>Density of links:</source>
        <translation>Verbindungsdichte:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>(%1 to %2)</source>
        <translation>(%1 bis %2)</translation>
    </message>
    <message>
        <source>(too large for the map)</source>
        <translation>(zu groß für die Karte)</translation>
    </message>
    <message>
        <source>Fair only (up to about %1 nodes)</source>
        <translation>Nur faire (bis etwa %1 Knoten)</translation>
    </message>
    <message>
        <source>None of the %1 seeds from %2 on makes a fair web: each favours one side by more than a point. Another shape, density or number of nodes may do.</source>
        <translation>Keiner der %1 Startwerte ab %2 ergibt ein faires Netz: Jedes Netz begünstigt eine Seite um mehr als einen Punkt. Eine andere Form, Dichte oder Knotenzahl kann helfen.</translation>
    </message>
    <message>
        <source>No fair web among the %1 seeds from %2 on: %3 of them could not be solved within the budget, as webs of more than about %4 nodes seldom can.</source>
        <translation>Kein faires Netz unter den %1 Startwerten ab %2: %3 davon ließen sich innerhalb des Budgets nicht lösen; bei Netzen mit mehr als etwa %4 Knoten gelingt das selten.</translation>
    </message>
    <message>
        <source>Seed %1 makes a fair web: under best play red&apos;s total minus blue&apos;s lies between %2 and %3.</source>
        <translation>Startwert %1 ergibt ein faires Netz: Bei bestem Spiel liegt die Summe von Rot minus der von Blau zwischen %2 und %3.</translation>
    </message>
    <message>
        <source>Seed %1 makes a fair web: red wins by %2 under best play.</source>
        <translation>Startwert %1 ergibt ein faires Netz: Bei bestem Spiel gewinnt Rot mit einem Vorsprung von %2.</translation>
    </message>
    <message>
        <source>Seed %1 makes a fair web: blue wins by %2 under best play.</source>
        <translation>Startwert %1 ergibt ein faires Netz: Bei bestem Spiel gewinnt Blau mit einem Vorsprung von %2.</translation>
    </message>
    <message>
        <source>Seed %1 makes a fair web: a draw under best play.</source>
        <translation>Startwert %1 ergibt ein faires Netz: Bei bestem Spiel endet es unentschieden.</translation>
    </message>
    <message>
        <source>Looking for a fair web: seed after seed from %1, each web solved exactly.</source>
        <translation>Mesk sucht ein faires Netz: Startwert für Startwert ab %1, jedes Netz exakt gelöst.</translation>
    </message>
</context>
<context>
    <name>mesk::HelpWindow</name>
    <message>
        <source>MESK Help</source>
        <translation>MESK-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>MESK - %1</source>
        <translation>MESK - %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be opened.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; konnte nicht geöffnet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>mesk::HighScoresWindow</name>
    <message>
        <source>HALL of FAME</source>
        <translation>BESTENLISTE</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mesk::HostWaitDialog</name>
    <message>
        <source>Waiting for a Player</source>
        <translation>Warten auf einen Mitspieler</translation>
    </message>
    <message>
        <source>Waiting for your friend to join.
Tell them one of the addresses, the port and the code:</source>
        <translation>Warten, bis Ihr Gegenüber beitritt.
Nennen Sie ihm eine der Adressen, den Port und den Code:</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
    <message>
        <source>(none found)</source>
        <translation>(keine gefunden)</translation>
    </message>
    <message>
        <source>Port: %1</source>
        <translation>Port: %1</translation>
    </message>
    <message>
        <source>Game code: %1</source>
        <translation>Spielcode: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>You play:</source>
        <translation>Sie spielen:</translation>
    </message>
    <message>
        <source>&amp;Red, moving first</source>
        <translation>&amp;Rot, zieht zuerst</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
</context>
<context>
    <name>mesk::JoinDialog</name>
    <message>
        <source>Join a Network Game</source>
        <translation>Einem Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>host or host:%1</source>
        <translation>Rechner oder Rechner:%1</translation>
    </message>
    <message>
        <source>four digits</source>
        <translation>vier Ziffern</translation>
    </message>
    <message>
        <source>Host&apos;s &amp;address:</source>
        <translation>&amp;Adresse des Gastgebers:</translation>
    </message>
    <message>
        <source>Game &amp;code:</source>
        <translation>Spiel&amp;code:</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Ihr &amp;Name:</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Type the host&apos;s address as it shows it: a name or numbers, with :port after it when the host uses another port than the usual one.</source>
        <translation>Tippen Sie die Adresse des Gastgebers so ein, wie er sie anzeigt: einen Namen oder Zahlen, dahinter :Port, wenn der Gastgeber einen anderen als den üblichen Port nutzt.</translation>
    </message>
    <message>
        <source>The game code is the four digits the host&apos;s window shows.</source>
        <translation>Der Spielcode sind die vier Ziffern, die das Fenster des Gastgebers zeigt.</translation>
    </message>
    <message>
        <source>Type your name, as the other player will see it.</source>
        <translation>Tippen Sie Ihren Namen ein, so wie der andere Spieler ihn sehen soll.</translation>
    </message>
    <message>
        <source>MESK</source>
        <translation>MESK</translation>
    </message>
    <message>
        <source>Connecting to %1 ...</source>
        <translation>Verbinde mit %1 ...</translation>
    </message>
    <message>
        <source>&amp;Games on the local network:</source>
        <translation>&amp;Spiele im lokalen Netz:</translation>
    </message>
    <message>
        <source>%1 (on %2)</source>
        <translation>%1 (auf %2)</translation>
    </message>
</context>
<context>
    <name>mesk::MainWindow</name>
    <message>
        <source>Captured</source>
        <translation>Erobert</translation>
    </message>
    <message>
        <source>Potential</source>
        <translation>Möglich</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Grand Total</source>
        <translation>Alle Knoten</translation>
    </message>
    <message>
        <source>Difficulty:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Clear Hall of Fame</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Generate Web...</source>
        <translation>Netz erzeugen...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Toneffekte</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Raster zeigen</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Grid Spacing</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>&amp;Catalog</source>
        <translation>&amp;Katalog</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Über ...</translation>
    </message>
    <message>
        <source>Co&amp;nnect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu beginnen</translation>
    </message>
    <message>
        <source>Open Game...</source>
        <translation>Spiel öffnen...</translation>
    </message>
    <message>
        <source>Save Game...</source>
        <translation>Spiel speichern...</translation>
    </message>
    <message>
        <source>Undo Claim</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Redo Claim</source>
        <translation>Zug wiederholen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Mark Last Claims</source>
        <translation>Letzte Züge markieren</translation>
    </message>
    <message>
        <source>Join Network Game...</source>
        <translation>Netzwerkspiel beitreten...</translation>
    </message>
    <message>
        <source>Analyze Web...</source>
        <translation>Netz analysieren...</translation>
    </message>
    <message>
        <source>, one of red&apos;s best first claims</source>
        <translation>, einer der besten ersten Züge von Rot</translation>
    </message>
</context>
<context>
    <name>mesk::MapView</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
</context>
<context>
    <name>mesk::NewGameDialog</name>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Map selected:</source>
        <translation>Gewähltes Netz:</translation>
    </message>
    <message>
        <source>Single player vs. the Computer</source>
        <translation>Ein Spieler gegen den Computer</translation>
    </message>
    <message>
        <source>Player vs. Player</source>
        <translation>Spieler gegen Spieler</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player 1 name</source>
        <translation>Name von Spieler 1</translation>
    </message>
    <message>
        <source>Player 2 name</source>
        <translation>Name von Spieler 2</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Player vs. Player over the network:</source>
        <translation>Spieler gegen Spieler im Netzwerk:</translation>
    </message>
    <message>
        <source>Host...</source>
        <translation>Gastgeber...</translation>
    </message>
    <message>
        <source>Join...</source>
        <translation>Beitreten...</translation>
    </message>
</context>
<context>
    <name>mesk::SearchWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>mesk::TitleWindow</name>
    <message>
        <source>Mesk</source>
        <translation>Mesk</translation>
    </message>
    <message>
        <source>Tolvane Software</source>
        <translation>Tolvane Software</translation>
    </message>
    <message>
        <source>presents</source>
        <translation>präsentiert</translation>
    </message>
    <message>
        <source>Thank you for playing Mesk !</source>
        <translation>Danke, dass Sie Mesk gespielt haben!</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Builder</source>
        <translation>Baukasten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Spinner</source>
        <translation>Spinner</translation>
    </message>
</context>
</TS>
