<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Form1</name>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Tarquels Pondrigo</translation>
    </message>
    <message>
        <source>Two player match</source>
        <extracomment>What a screen reader calls the two-player window.</extracomment>
        <translation>Spel voor twee spelers</translation>
    </message>
    <message>
        <source>Player 1 steers the green car with D (up), C (down), X (left) and V (right), player 2 the red car with the arrow keys. When the cars crash, both go back to their start.</source>
        <translation>Speler 1 stuurt de groene auto met D (omhoog), C (omlaag), X (links) en V (rechts), speler 2 de rode auto met de pijltjestoetsen. Botsen de auto&apos;s, dan gaan beide terug naar hun start.</translation>
    </message>
    <message>
        <source>Player 1&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Auto van speler 1 (groen)</translation>
    </message>
    <message>
        <source>Player 2&apos;s car (red)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Auto van speler 2 (rood)</translation>
    </message>
    <message>
        <source>player 1 controls = d:up c:down x:left v:right</source>
        <extracomment>A message box: player 1&apos;s keys. The letters are the keys&apos; labels on a Latin keyboard.</extracomment>
        <translation>besturing speler 1 = d:omhoog c:omlaag x:links v:rechts</translation>
    </message>
    <message>
        <source>player 2 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box: player 2&apos;s keys, the arrow keys.</extracomment>
        <translation>besturing speler 2 = ↑:omhoog ↓:omlaag ←:links →:rechts</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <extracomment>A message box: the cars have crashed.</extracomment>
        <translation>Boem! Mislukt!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source> The aim of this game is to park your car in the parking bay without the computer car bumping into your car.  Be careful the other driver is faster but a litle wild!  player 1 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box that opens the one-player game. The English keeps its own spacing and spelling; a translation need not copy either.</extracomment>
        <translation>Het doel van dit spel is je auto in het parkeervak te zetten zonder dat de computerauto tegen je auto botst. Pas op, de andere bestuurder is sneller maar een beetje wild! Besturing speler 1 = ↑:omhoog ↓:omlaag ←:links →:rechts</translation>
    </message>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Tarquels Pondrigo</translation>
    </message>
    <message>
        <source>One player parking</source>
        <extracomment>What a screen reader calls the one-player window.</extracomment>
        <translation>Parkeren voor één speler</translation>
    </message>
    <message>
        <source>Steer the red car with the arrow keys exactly onto the parking place in the bay at the top, while the computer&apos;s green car jumps about. A crash or a parking starts the round again.</source>
        <translation>Stuur de rode auto met de pijltjestoetsen precies op de parkeerplaats in het vak bovenaan, terwijl de groene auto van de computer rondspringt. Een botsing of een geslaagde parkeerbeurt begint de ronde opnieuw.</translation>
    </message>
    <message>
        <source>Your car (red)</source>
        <extracomment>What a screen reader calls a car picture: the player&apos;s own.</extracomment>
        <translation>Jouw auto (rood)</translation>
    </message>
    <message>
        <source>The computer&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>De auto van de computer (groen)</translation>
    </message>
    <message>
        <source>The parking bay</source>
        <extracomment>What a screen reader calls the picture of the parking bay.</extracomment>
        <translation>Het parkeervak</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <translation>Boem! Mislukt!</translation>
    </message>
    <message>
        <source>Nice parking slick!</source>
        <extracomment>A message box: the player&apos;s car stands exactly on the parking place.</extracomment>
        <translation>Mooi geparkeerd!</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tarquel&apos;s Pondrigo - Options</source>
        <extracomment>The caption of the window the game starts with, where a player chooses a game.</extracomment>
        <translation>Tarquels Pondrigo - Opties</translation>
    </message>
    <message>
        <source>Choose a game: one player parks a car in the bay, two players steer a car each on one keyboard.</source>
        <translation>Kies een spel: één speler parkeert een auto in het vak, twee spelers sturen elk een auto op één toetsenbord.</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The heading of the options window, in large bold letters.</extracomment>
        <translation>Opties</translation>
    </message>
    <message>
        <source>One player</source>
        <extracomment>A button that opens the one-player game.</extracomment>
        <translation>Eén speler</translation>
    </message>
    <message>
        <source>Two player</source>
        <extracomment>A button that opens the two-player game.</extracomment>
        <translation>Twee spelers</translation>
    </message>
    <message>
        <source>A blue car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Een blauwe auto</translation>
    </message>
    <message>
        <source>A black car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Een zwarte auto</translation>
    </message>
    <message>
        <source>A green car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Een groene auto</translation>
    </message>
    <message>
        <source>A red car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Een rode auto</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of every message box of the game.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>SpeedReport</name>
    <message>
        <source>Game speed = %1</source>
        <extracomment>A message box: the game&apos;s measured speed. %1 is the number, written as 21.875 in every language.</extracomment>
        <translation>Spelsnelheid = %1</translation>
    </message>
</context>
</TS>
