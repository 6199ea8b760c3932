<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Form1</name>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Pondrigo de Tarquel</translation>
    </message>
    <message>
        <source>Two player match</source>
        <extracomment>What a screen reader calls the two-player window.</extracomment>
        <translation>Partida para dois jogadores</translation>
    </message>
    <message>
        <source>Player 1 steers the green car with D (up), C (down), X (left) and V (right), player 2 the red car with the arrow keys. When the cars crash, both go back to their start.</source>
        <translation>O jogador 1 dirige o carro verde com D (cima), C (baixo), X (esquerda) e V (direita), o jogador 2 o carro vermelho com as setas. Quando os carros batem, os dois voltam à largada.</translation>
    </message>
    <message>
        <source>Player 1&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Carro do jogador 1 (verde)</translation>
    </message>
    <message>
        <source>Player 2&apos;s car (red)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Carro do jogador 2 (vermelho)</translation>
    </message>
    <message>
        <source>player 1 controls = d:up c:down x:left v:right</source>
        <extracomment>A message box: player 1&apos;s keys. The letters are the keys&apos; labels on a Latin keyboard.</extracomment>
        <translation>teclas do jogador 1 = d:cima c:baixo x:esquerda v:direita</translation>
    </message>
    <message>
        <source>player 2 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box: player 2&apos;s keys, the arrow keys.</extracomment>
        <translation>teclas do jogador 2 = ↑:cima ↓:baixo ←:esquerda →:direita</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <extracomment>A message box: the cars have crashed.</extracomment>
        <translation>Bum! Que fiasco!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source> The aim of this game is to park your car in the parking bay without the computer car bumping into your car.  Be careful the other driver is faster but a litle wild!  player 1 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box that opens the one-player game. The English keeps its own spacing and spelling; a translation need not copy either.</extracomment>
        <translation>O objetivo deste jogo é estacionar o seu carro na vaga sem que o carro do computador bata nele. Cuidado, o outro motorista é mais rápido, mas um pouco doido! Teclas do jogador 1 = ↑:cima ↓:baixo ←:esquerda →:direita</translation>
    </message>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Pondrigo de Tarquel</translation>
    </message>
    <message>
        <source>One player parking</source>
        <extracomment>What a screen reader calls the one-player window.</extracomment>
        <translation>Estacionamento para um jogador</translation>
    </message>
    <message>
        <source>Steer the red car with the arrow keys exactly onto the parking place in the bay at the top, while the computer&apos;s green car jumps about. A crash or a parking starts the round again.</source>
        <translation>Leve o carro vermelho com as setas exatamente até a vaga no alto, enquanto o carro verde do computador pula de um lado para outro. Uma batida ou um estacionamento recomeça a rodada.</translation>
    </message>
    <message>
        <source>Your car (red)</source>
        <extracomment>What a screen reader calls a car picture: the player&apos;s own.</extracomment>
        <translation>Seu carro (vermelho)</translation>
    </message>
    <message>
        <source>The computer&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>O carro do computador (verde)</translation>
    </message>
    <message>
        <source>The parking bay</source>
        <extracomment>What a screen reader calls the picture of the parking bay.</extracomment>
        <translation>A vaga de estacionamento</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <translation>Bum! Que fiasco!</translation>
    </message>
    <message>
        <source>Nice parking slick!</source>
        <extracomment>A message box: the player&apos;s car stands exactly on the parking place.</extracomment>
        <translation>Bela baliza!</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tarquel&apos;s Pondrigo - Options</source>
        <extracomment>The caption of the window the game starts with, where a player chooses a game.</extracomment>
        <translation>Pondrigo de Tarquel - Menu</translation>
    </message>
    <message>
        <source>Choose a game: one player parks a car in the bay, two players steer a car each on one keyboard.</source>
        <translation>Escolha um jogo: um jogador estaciona um carro na vaga, dois jogadores dirigem um carro cada um no mesmo teclado.</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The heading of the options window, in large bold letters.</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>One player</source>
        <extracomment>A button that opens the one-player game.</extracomment>
        <translation>Um jogador</translation>
    </message>
    <message>
        <source>Two player</source>
        <extracomment>A button that opens the two-player game.</extracomment>
        <translation>Dois jogadores</translation>
    </message>
    <message>
        <source>A blue car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Um carro azul</translation>
    </message>
    <message>
        <source>A black car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Um carro preto</translation>
    </message>
    <message>
        <source>A green car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Um carro verde</translation>
    </message>
    <message>
        <source>A red car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Um carro vermelho</translation>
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
        <translation>Velocidade do jogo = %1</translation>
    </message>
</context>
</TS>
