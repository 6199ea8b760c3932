<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Form1</name>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Tarquel&apos;s Pondrigo</translation>
    </message>
    <message>
        <source>Two player match</source>
        <extracomment>What a screen reader calls the two-player window.</extracomment>
        <translation>Игра вдвоём</translation>
    </message>
    <message>
        <source>Player 1 steers the green car with D (up), C (down), X (left) and V (right), player 2 the red car with the arrow keys. When the cars crash, both go back to their start.</source>
        <translation>Игрок 1 ведёт зелёную машину клавишами D (вверх), C (вниз), X (влево) и V (вправо), игрок 2 — красную машину стрелками. Когда машины сталкиваются, обе возвращаются на старт.</translation>
    </message>
    <message>
        <source>Player 1&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Машина игрока 1 (зелёная)</translation>
    </message>
    <message>
        <source>Player 2&apos;s car (red)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Машина игрока 2 (красная)</translation>
    </message>
    <message>
        <source>player 1 controls = d:up c:down x:left v:right</source>
        <extracomment>A message box: player 1&apos;s keys. The letters are the keys&apos; labels on a Latin keyboard.</extracomment>
        <translation>клавиши игрока 1 = d:вверх c:вниз x:влево v:вправо</translation>
    </message>
    <message>
        <source>player 2 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box: player 2&apos;s keys, the arrow keys.</extracomment>
        <translation>клавиши игрока 2 = ↑:вверх ↓:вниз ←:влево →:вправо</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <extracomment>A message box: the cars have crashed.</extracomment>
        <translation>Бах! Провал!</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source> The aim of this game is to park your car in the parking bay without the computer car bumping into your car.  Be careful the other driver is faster but a litle wild!  player 1 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box that opens the one-player game. The English keeps its own spacing and spelling; a translation need not copy either.</extracomment>
        <translation>Цель игры — поставить машину на парковочное место так, чтобы машина компьютера в неё не врезалась. Осторожно: другой водитель быстрее, но немного безбашенный! Клавиши игрока 1 = ↑:вверх ↓:вниз ←:влево →:вправо</translation>
    </message>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Tarquel&apos;s Pondrigo</translation>
    </message>
    <message>
        <source>One player parking</source>
        <extracomment>What a screen reader calls the one-player window.</extracomment>
        <translation>Парковка для одного игрока</translation>
    </message>
    <message>
        <source>Steer the red car with the arrow keys exactly onto the parking place in the bay at the top, while the computer&apos;s green car jumps about. A crash or a parking starts the round again.</source>
        <translation>Ведите красную машину стрелками точно на парковочное место вверху, пока зелёная машина компьютера прыгает вокруг. Столкновение или парковка начинают раунд заново.</translation>
    </message>
    <message>
        <source>Your car (red)</source>
        <extracomment>What a screen reader calls a car picture: the player&apos;s own.</extracomment>
        <translation>Ваша машина (красная)</translation>
    </message>
    <message>
        <source>The computer&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>Машина компьютера (зелёная)</translation>
    </message>
    <message>
        <source>The parking bay</source>
        <extracomment>What a screen reader calls the picture of the parking bay.</extracomment>
        <translation>Парковочное место</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <translation>Бах! Провал!</translation>
    </message>
    <message>
        <source>Nice parking slick!</source>
        <extracomment>A message box: the player&apos;s car stands exactly on the parking place.</extracomment>
        <translation>Отличная парковка!</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tarquel&apos;s Pondrigo - Options</source>
        <extracomment>The caption of the window the game starts with, where a player chooses a game.</extracomment>
        <translation>Tarquel&apos;s Pondrigo - Меню</translation>
    </message>
    <message>
        <source>Choose a game: one player parks a car in the bay, two players steer a car each on one keyboard.</source>
        <translation>Выберите игру: один игрок паркует машину, двое игроков ведут каждый свою машину на одной клавиатуре.</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The heading of the options window, in large bold letters.</extracomment>
        <translation>Меню</translation>
    </message>
    <message>
        <source>One player</source>
        <extracomment>A button that opens the one-player game.</extracomment>
        <translation>Один игрок</translation>
    </message>
    <message>
        <source>Two player</source>
        <extracomment>A button that opens the two-player game.</extracomment>
        <translation>Два игрока</translation>
    </message>
    <message>
        <source>A blue car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Синяя машина</translation>
    </message>
    <message>
        <source>A black car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Чёрная машина</translation>
    </message>
    <message>
        <source>A green car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Зелёная машина</translation>
    </message>
    <message>
        <source>A red car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>Красная машина</translation>
    </message>
</context>
<context>
    <name>MsgBox</name>
    <message>
        <source>OK</source>
        <extracomment>The one button of every message box of the game.</extracomment>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>SpeedReport</name>
    <message>
        <source>Game speed = %1</source>
        <extracomment>A message box: the game&apos;s measured speed. %1 is the number, written as 21.875 in every language.</extracomment>
        <translation>Скорость игры = %1</translation>
    </message>
</context>
</TS>
