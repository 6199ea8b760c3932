<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Form1</name>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Pondrigo di Tarquel</translation>
    </message>
    <message>
        <source>Two player match</source>
        <extracomment>What a screen reader calls the two-player window.</extracomment>
        <translation>Partita a due giocatori</translation>
    </message>
    <message>
        <source>Player 1 steers the green car with D (up), C (down), X (left) and V (right), player 2 the red car with the arrow keys. When the cars crash, both go back to their start.</source>
        <translation>Il giocatore 1 guida l&apos;auto verde con D (su), C (giù), X (sinistra) e V (destra), il giocatore 2 l&apos;auto rossa con i tasti freccia. Quando le auto si scontrano, tornano entrambe alla partenza.</translation>
    </message>
    <message>
        <source>Player 1&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Auto del giocatore 1 (verde)</translation>
    </message>
    <message>
        <source>Player 2&apos;s car (red)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Auto del giocatore 2 (rossa)</translation>
    </message>
    <message>
        <source>player 1 controls = d:up c:down x:left v:right</source>
        <extracomment>A message box: player 1&apos;s keys. The letters are the keys&apos; labels on a Latin keyboard.</extracomment>
        <translation>comandi giocatore 1 = d:su c:giù x:sinistra v:destra</translation>
    </message>
    <message>
        <source>player 2 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box: player 2&apos;s keys, the arrow keys.</extracomment>
        <translation>comandi giocatore 2 = ↑:su ↓:giù ←:sinistra →:destra</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <extracomment>A message box: the cars have crashed.</extracomment>
        <translation>Bang! Che disastro!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source> The aim of this game is to park your car in the parking bay without the computer car bumping into your car.  Be careful the other driver is faster but a litle wild!  player 1 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box that opens the one-player game. The English keeps its own spacing and spelling; a translation need not copy either.</extracomment>
        <translation>Lo scopo del gioco è parcheggiare la tua auto nel posteggio senza che l&apos;auto del computer ti venga addosso. Attenzione, l&apos;altro pilota è più veloce ma un po&apos; scatenato! Comandi giocatore 1 = ↑:su ↓:giù ←:sinistra →:destra</translation>
    </message>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Pondrigo di Tarquel</translation>
    </message>
    <message>
        <source>One player parking</source>
        <extracomment>What a screen reader calls the one-player window.</extracomment>
        <translation>Parcheggio per un giocatore</translation>
    </message>
    <message>
        <source>Steer the red car with the arrow keys exactly onto the parking place in the bay at the top, while the computer&apos;s green car jumps about. A crash or a parking starts the round again.</source>
        <translation>Guida l&apos;auto rossa con i tasti freccia esattamente sul posto del parcheggio in alto, mentre l&apos;auto verde del computer salta qua e là. Uno scontro o un parcheggio fa ricominciare il round.</translation>
    </message>
    <message>
        <source>Your car (red)</source>
        <extracomment>What a screen reader calls a car picture: the player&apos;s own.</extracomment>
        <translation>La tua auto (rossa)</translation>
    </message>
    <message>
        <source>The computer&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>L&apos;auto del computer (verde)</translation>
    </message>
    <message>
        <source>The parking bay</source>
        <extracomment>What a screen reader calls the picture of the parking bay.</extracomment>
        <translation>Il posto auto</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <translation>Bang! Che disastro!</translation>
    </message>
    <message>
        <source>Nice parking slick!</source>
        <extracomment>A message box: the player&apos;s car stands exactly on the parking place.</extracomment>
        <translation>Bel parcheggio!</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tarquel&apos;s Pondrigo - Options</source>
        <extracomment>The caption of the window the game starts with, where a player chooses a game.</extracomment>
        <translation>Pondrigo di Tarquel - Menu</translation>
    </message>
    <message>
        <source>Choose a game: one player parks a car in the bay, two players steer a car each on one keyboard.</source>
        <translation>Scegli un gioco: un giocatore parcheggia un&apos;auto nel posteggio, due giocatori guidano un&apos;auto ciascuno sulla stessa tastiera.</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The heading of the options window, in large bold letters.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>One player</source>
        <extracomment>A button that opens the one-player game.</extracomment>
        <translation>Un giocatore</translation>
    </message>
    <message>
        <source>Two player</source>
        <extracomment>A button that opens the two-player game.</extracomment>
        <translation>Due giocatori</translation>
    </message>
    <message>
        <source>A blue car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Un&apos;auto blu</translation>
    </message>
    <message>
        <source>A black car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Un&apos;auto nera</translation>
    </message>
    <message>
        <source>A green car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Un&apos;auto verde</translation>
    </message>
    <message>
        <source>A red car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Un&apos;auto rossa</translation>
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
        <translation>Velocità di gioco = %1</translation>
    </message>
</context>
</TS>
