<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Zuk !!</source>
        <translation>Über Zuk !!</translation>
    </message>
    <message>
        <source>© 2026 The Zuk developers</source>
        <translation>© 2026 Die Zuk-Entwickler</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>MIT-Lizenz</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>E-mail address: %1</source>
        <translation>E-Mail-Adresse: %1</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Blue&apos;s letter goes here</source>
        <translation>hier setzt Blau seinen Buchstaben</translation>
    </message>
    <message>
        <source>your next letter goes here</source>
        <translation>hier kommt dein nächster Buchstabe hin</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>  Zuk Help</source>
        <translation>  Zuk-Hilfe</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Noch einmal spielen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Schwierigkeit</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Schwer</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Look up word</source>
        <translation>Wort &amp;nachschlagen</translation>
    </message>
    <message>
        <source>&amp;No bonus squares</source>
        <translation>&amp;Keine Bonusfelder</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>No bonus squares: the board has none now</source>
        <translation>Keine Bonusfelder: Das Spielbrett hat jetzt keine mehr</translation>
    </message>
    <message>
        <source>Not played: a key chose this letter; click it with the mouse</source>
        <translation>Nicht gespielt: Eine Taste hat diesen Buchstaben gewählt; klicke ihn mit der Maus an</translation>
    </message>
    <message>
        <source>Not played: your letter is still being scored</source>
        <translation>Nicht gespielt: Dein Buchstabe wird noch gewertet</translation>
    </message>
    <message>
        <source>Not played: it is Blue&apos;s turn</source>
        <translation>Nicht gespielt: Blau ist dran</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Your turn - click a letter</source>
        <translation>Dein Zug - klick einen Buchstaben</translation>
    </message>
    <message>
        <source>        Blue turn</source>
        <extracomment>The leading blanks centre the message on the message line.</extracomment>
        <translation>        Blau ist dran</translation>
    </message>
    <message>
        <source>     Blue played %1</source>
        <extracomment>%1 is the letter Blue played; the leading blanks centre the message.</extracomment>
        <translation>     Blau spielte %1</translation>
    </message>
    <message>
        <source>             Red Wins</source>
        <extracomment>The leading blanks centre the message on the message line.</extracomment>
        <translation>             Rot gewinnt</translation>
    </message>
    <message>
        <source>             Blue Wins</source>
        <extracomment>The leading blanks centre the message on the message line.</extracomment>
        <translation>             Blau gewinnt</translation>
    </message>
    <message>
        <source>      TIE!!!</source>
        <extracomment>The leading blanks centre the message on the message line.</extracomment>
        <translation>   UNENTSCHIEDEN!!!</translation>
    </message>
    <message>
        <source>Level is Hard</source>
        <translation>Stufe: Schwer</translation>
    </message>
    <message>
        <source>Level is Medium</source>
        <translation>Stufe: Mittel</translation>
    </message>
    <message>
        <source>Level is Easy</source>
        <translation>Stufe: Leicht</translation>
    </message>
    <message>
        <source>Click left side letters only</source>
        <translation>Nur die Buchstaben links anklicken</translation>
    </message>
    <message>
        <source>You clicked on a blank square. Try again.</source>
        <translation>Das Feld ist leer. Versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Use mouse to click</source>
        <translation>Mit der Maus klicken</translation>
    </message>
    <message>
        <source>Enter word and press return</source>
        <translation>Wort eingeben, dann Eingabetaste</translation>
    </message>
    <message>
        <source>Word %1 not found in list</source>
        <extracomment>%1 is the word looked up, in capitals.</extracomment>
        <translation>Wort %1 nicht in der Liste</translation>
    </message>
    <message>
        <source>%1 is a valid word</source>
        <extracomment>%1 is the word looked up, in capitals.</extracomment>
        <translation>%1 ist ein gültiges Wort</translation>
    </message>
    <message>
        <source>Waiting for another copy of the game</source>
        <translation>Warte auf ein anderes laufendes Spiel</translation>
    </message>
    <message>
        <source>ZUK !!</source>
        <extracomment>Blue&apos;s cry when a move scores well: the game&apos;s name.</extracomment>
        <translation>ZUK !!</translation>
    </message>
    <message>
        <source>YES !!</source>
        <extracomment>Red&apos;s (the player&apos;s) cry when a move scores well.</extracomment>
        <translation>JA !!</translation>
    </message>
    <message>
        <source>Wait for the square to stop before clicking</source>
        <translation>Warte, bis das Quadrat stillsteht, bevor du klickst</translation>
    </message>
    <message>
        <source>Please wait for square to stop roaming before clicking this.</source>
        <translation>Bitte warte, bis das Quadrat nicht mehr wandert, bevor du hier klickst.</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>The word lists hold more than 50000 lines</source>
        <translation>Die Wortlisten haben mehr als 50000 Zeilen</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A label&apos;s name: what it shows (%1), then its text (%2): &quot;Red&apos;s score: 12&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Red&apos;s rack</source>
        <translation>Buchstaben von Rot</translation>
    </message>
    <message>
        <source>Blue&apos;s rack</source>
        <translation>Buchstaben von Blau</translation>
    </message>
    <message>
        <source>Red&apos;s turn</source>
        <translation>Rot ist dran</translation>
    </message>
    <message>
        <source>Blue&apos;s turn</source>
        <translation>Blau ist dran</translation>
    </message>
    <message>
        <source>Word to look up</source>
        <translation>Wort zum Nachschlagen</translation>
    </message>
    <message>
        <source>Red&apos;s score</source>
        <translation>Punkte von Rot</translation>
    </message>
    <message>
        <source>Blue&apos;s score</source>
        <translation>Punkte von Blau</translation>
    </message>
    <message>
        <source>Message line</source>
        <translation>Meldungszeile</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Ausruf</translation>
    </message>
    <message>
        <source>Game messages</source>
        <translation>Spielmeldungen</translation>
    </message>
    <message>
        <source>bonus square</source>
        <translation>Bonusfeld</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Next letter: %1</source>
        <translation>Nächster Buchstabe: %1</translation>
    </message>
    <message>
        <source>left %1</source>
        <extracomment>Each neighbour of the square where the next letter goes; %1 is its letter, &quot;empty&quot; or &quot;bonus square&quot;.</extracomment>
        <translation>links %1</translation>
    </message>
    <message>
        <source>right %1</source>
        <translation>rechts %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>oben %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>unten %1</translation>
    </message>
    <message>
        <source>Blue plays at %1</source>
        <translation>Blau spielt auf %1</translation>
    </message>
    <message>
        <source>Red&apos;s score: %1</source>
        <translation>Punkte von Rot: %1</translation>
    </message>
    <message>
        <source>Blue&apos;s score: %1</source>
        <translation>Punkte von Blau: %1</translation>
    </message>
    <message>
        <source>Red&apos;s score: %1, 1 point</source>
        <translation>Punkte von Rot: %1, 1 Punkt</translation>
    </message>
    <message>
        <source>Blue&apos;s score: %1, 1 point</source>
        <translation>Punkte von Blau: %1, 1 Punkt</translation>
    </message>
    <message>
        <source>Red&apos;s score: %1, %2 points</source>
        <translation>Punkte von Rot: %1, %2 Punkte</translation>
    </message>
    <message>
        <source>Blue&apos;s score: %1, %2 points</source>
        <translation>Punkte von Blau: %1, %2 Punkte</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>High Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Siege</translation>
    </message>
    <message>
        <source>Percent Won</source>
        <translation>Prozent Siege</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>No Bonus Squares</source>
        <translation>Ohne Bonusfelder</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>With Bonus Squares</source>
        <translation>Mit Bonusfeldern</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Your Statistics</source>
        <translation>Deine Statistik</translation>
    </message>
    <message>
        <source>All games: high score %1, played %2, won %3, %4 percent won</source>
        <translation>Alle Spiele: Rekord %1, gespielt %2, gewonnen %3, %4 Prozent gewonnen</translation>
    </message>
    <message>
        <source>%1, no bonus squares: high score %2, played %3, won %4, %5 percent won</source>
        <translation>%1, ohne Bonusfelder: Rekord %2, gespielt %3, gewonnen %4, %5 Prozent gewonnen</translation>
    </message>
    <message>
        <source>%1, with bonus squares: high score %2, played %3, won %4, %5 percent won</source>
        <translation>%1, mit Bonusfeldern: Rekord %2, gespielt %3, gewonnen %4, %5 Prozent gewonnen</translation>
    </message>
</context>
<context>
    <name>zuk::QtDisplay</name>
    <message>
        <source>Blue scores nothing</source>
        <translation>Blau erzielt keine Punkte</translation>
    </message>
    <message>
        <source>Red scores nothing</source>
        <translation>Rot erzielt keine Punkte</translation>
    </message>
</context>
</TS>
