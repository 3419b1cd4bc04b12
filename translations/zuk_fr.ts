<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Zuk !!</source>
        <translation>À propos de Zuk !!</translation>
    </message>
    <message>
        <source>© 2026 The Zuk developers</source>
        <translation>© 2026 Les auteurs de Zuk</translation>
    </message>
    <message>
        <source>MIT License</source>
        <translation>Licence MIT</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>E-mail address: %1</source>
        <translation>Adresse e-mail : %1</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>Blue&apos;s letter goes here</source>
        <translation>la lettre de Bleu va ici</translation>
    </message>
    <message>
        <source>your next letter goes here</source>
        <translation>votre prochaine lettre va ici</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>  Zuk Help</source>
        <translation>  Aide de Zuk</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Play Again</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>&amp;Hard</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Look up word</source>
        <translation>&amp;Chercher un mot</translation>
    </message>
    <message>
        <source>&amp;No bonus squares</source>
        <translation>&amp;Sans cases bonus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Instructions</source>
        <translation>&amp;Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>No bonus squares: the board has none now</source>
        <translation>Sans cases bonus : le plateau n&apos;en a plus</translation>
    </message>
    <message>
        <source>Not played: a key chose this letter; click it with the mouse</source>
        <translation>Non joué : une touche a choisi cette lettre ; cliquez-la avec la souris</translation>
    </message>
    <message>
        <source>Not played: your letter is still being scored</source>
        <translation>Non joué : votre lettre est encore en cours de décompte</translation>
    </message>
    <message>
        <source>Not played: it is Blue&apos;s turn</source>
        <translation>Non joué : c&apos;est le tour de Bleu</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Your turn - click a letter</source>
        <translation>À vous - cliquez une lettre</translation>
    </message>
    <message>
        <source>        Blue turn</source>
        <extracomment>The leading blanks centre the message on the message line.</extracomment>
        <translation>        Tour de Bleu</translation>
    </message>
    <message>
        <source>     Blue played %1</source>
        <extracomment>%1 is the letter Blue played; the leading blanks centre the message.</extracomment>
        <translation>     Bleu a joué %1</translation>
    </message>
    <message>
        <source>             Red Wins</source>
        <extracomment>The leading blanks centre the message on the message line.</extracomment>
        <translation>             Rouge gagne</translation>
    </message>
    <message>
        <source>             Blue Wins</source>
        <extracomment>The leading blanks centre the message on the message line.</extracomment>
        <translation>             Bleu gagne</translation>
    </message>
    <message>
        <source>      TIE!!!</source>
        <extracomment>The leading blanks centre the message on the message line.</extracomment>
        <translation>      ÉGALITÉ !!!</translation>
    </message>
    <message>
        <source>Level is Hard</source>
        <translation>Niveau : difficile</translation>
    </message>
    <message>
        <source>Level is Medium</source>
        <translation>Niveau : moyen</translation>
    </message>
    <message>
        <source>Level is Easy</source>
        <translation>Niveau : facile</translation>
    </message>
    <message>
        <source>Click left side letters only</source>
        <translation>Cliquez seulement les lettres de gauche</translation>
    </message>
    <message>
        <source>You clicked on a blank square. Try again.</source>
        <translation>Cette case est vide. Réessayez.</translation>
    </message>
    <message>
        <source>Use mouse to click</source>
        <translation>Cliquez avec la souris</translation>
    </message>
    <message>
        <source>Enter word and press return</source>
        <translation>Tapez un mot puis Entrée</translation>
    </message>
    <message>
        <source>Word %1 not found in list</source>
        <extracomment>%1 is the word looked up, in capitals.</extracomment>
        <translation>Mot %1 absent de la liste</translation>
    </message>
    <message>
        <source>%1 is a valid word</source>
        <extracomment>%1 is the word looked up, in capitals.</extracomment>
        <translation>%1 est un mot valide</translation>
    </message>
    <message>
        <source>Waiting for another copy of the game</source>
        <translation>En attente d&apos;une autre copie du jeu</translation>
    </message>
    <message>
        <source>ZUK !!</source>
        <extracomment>Blue&apos;s cry when a move scores well: the game&apos;s name.</extracomment>
        <translation>ZUK !!</translation>
    </message>
    <message>
        <source>YES !!</source>
        <extracomment>Red&apos;s (the player&apos;s) cry when a move scores well.</extracomment>
        <translation>OUI !!</translation>
    </message>
    <message>
        <source>Wait for the square to stop before clicking</source>
        <translation>Attendez que le carré s&apos;arrête avant de cliquer</translation>
    </message>
    <message>
        <source>Please wait for square to stop roaming before clicking this.</source>
        <translation>Veuillez attendre que le carré cesse de se déplacer avant de cliquer ici.</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Accès refusé</translation>
    </message>
    <message>
        <source>Read error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>The word lists hold more than 50000 lines</source>
        <translation>Les listes de mots ont plus de 50000 lignes</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A label&apos;s name: what it shows (%1), then its text (%2): &quot;Red&apos;s score: 12&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Red&apos;s rack</source>
        <translation>Lettres de Rouge</translation>
    </message>
    <message>
        <source>Blue&apos;s rack</source>
        <translation>Lettres de Bleu</translation>
    </message>
    <message>
        <source>Red&apos;s turn</source>
        <translation>Tour de Rouge</translation>
    </message>
    <message>
        <source>Blue&apos;s turn</source>
        <translation>Tour de Bleu</translation>
    </message>
    <message>
        <source>Word to look up</source>
        <translation>Mot à chercher</translation>
    </message>
    <message>
        <source>Red&apos;s score</source>
        <translation>Score de Rouge</translation>
    </message>
    <message>
        <source>Blue&apos;s score</source>
        <translation>Score de Bleu</translation>
    </message>
    <message>
        <source>Message line</source>
        <translation>Ligne des messages</translation>
    </message>
    <message>
        <source>Cry</source>
        <translation>Cri</translation>
    </message>
    <message>
        <source>Game messages</source>
        <translation>Messages du jeu</translation>
    </message>
    <message>
        <source>bonus square</source>
        <translation>case bonus</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Next letter: %1</source>
        <translation>Lettre suivante : %1</translation>
    </message>
    <message>
        <source>left %1</source>
        <extracomment>Each neighbour of the square where the next letter goes; %1 is its letter, &quot;empty&quot; or &quot;bonus square&quot;.</extracomment>
        <translation>à gauche %1</translation>
    </message>
    <message>
        <source>right %1</source>
        <translation>à droite %1</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>au-dessus %1</translation>
    </message>
    <message>
        <source>below %1</source>
        <translation>en dessous %1</translation>
    </message>
    <message>
        <source>Blue plays at %1</source>
        <translation>Bleu joue en %1</translation>
    </message>
    <message>
        <source>Red&apos;s score: %1</source>
        <translation>Score de Rouge : %1</translation>
    </message>
    <message>
        <source>Blue&apos;s score: %1</source>
        <translation>Score de Bleu : %1</translation>
    </message>
    <message>
        <source>Red&apos;s score: %1, 1 point</source>
        <translation>Score de Rouge : %1, 1 point</translation>
    </message>
    <message>
        <source>Blue&apos;s score: %1, 1 point</source>
        <translation>Score de Bleu : %1, 1 point</translation>
    </message>
    <message>
        <source>Red&apos;s score: %1, %2 points</source>
        <translation>Score de Rouge : %1, %2 points</translation>
    </message>
    <message>
        <source>Blue&apos;s score: %1, %2 points</source>
        <translation>Score de Bleu : %1, %2 points</translation>
    </message>
</context>
<context>
    <name>StatsWindow</name>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Games Played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Games Won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Percent Won</source>
        <translation>Taux de réussite</translation>
    </message>
    <message>
        <source>Difficulty Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>No Bonus Squares</source>
        <translation>Sans cases bonus</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>With Bonus Squares</source>
        <translation>Avec cases bonus</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>Your Statistics</source>
        <translation>Vos statistiques</translation>
    </message>
    <message>
        <source>All games: high score %1, played %2, won %3, %4 percent won</source>
        <translation>Toutes les parties : record %1, jouées %2, gagnées %3, %4 pour cent gagnées</translation>
    </message>
    <message>
        <source>%1, no bonus squares: high score %2, played %3, won %4, %5 percent won</source>
        <translation>%1, sans cases bonus : record %2, jouées %3, gagnées %4, %5 pour cent gagnées</translation>
    </message>
    <message>
        <source>%1, with bonus squares: high score %2, played %3, won %4, %5 percent won</source>
        <translation>%1, avec cases bonus : record %2, jouées %3, gagnées %4, %5 pour cent gagnées</translation>
    </message>
</context>
<context>
    <name>zuk::QtDisplay</name>
    <message>
        <source>Blue scores nothing</source>
        <translation>Bleu ne marque rien</translation>
    </message>
    <message>
        <source>Red scores nothing</source>
        <translation>Rouge ne marque rien</translation>
    </message>
</context>
</TS>
