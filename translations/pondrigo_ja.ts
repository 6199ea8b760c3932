<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>2人対戦</translation>
    </message>
    <message>
        <source>Player 1 steers the green car with D (up), C (down), X (left) and V (right), player 2 the red car with the arrow keys. When the cars crash, both go back to their start.</source>
        <translation>プレイヤー1は緑の車をD(上)、C(下)、X(左)、V(右)で、プレイヤー2は赤い車を矢印キーで操作します。車がぶつかると、両方ともスタート位置に戻ります。</translation>
    </message>
    <message>
        <source>Player 1&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>プレイヤー1の車(緑)</translation>
    </message>
    <message>
        <source>Player 2&apos;s car (red)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>プレイヤー2の車(赤)</translation>
    </message>
    <message>
        <source>player 1 controls = d:up c:down x:left v:right</source>
        <extracomment>A message box: player 1&apos;s keys. The letters are the keys&apos; labels on a Latin keyboard.</extracomment>
        <translation>プレイヤー1の操作 = d:上 c:下 x:左 v:右</translation>
    </message>
    <message>
        <source>player 2 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box: player 2&apos;s keys, the arrow keys.</extracomment>
        <translation>プレイヤー2の操作 = ↑:上 ↓:下 ←:左 →:右</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <extracomment>A message box: the cars have crashed.</extracomment>
        <translation>ドカン！失敗！</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source> The aim of this game is to park your car in the parking bay without the computer car bumping into your car.  Be careful the other driver is faster but a litle wild!  player 1 controls = up:up down:down left:left right:right</source>
        <extracomment>A message box that opens the one-player game. The English keeps its own spacing and spelling; a translation need not copy either.</extracomment>
        <translation>このゲームの目的は、コンピューターの車にぶつけられずに自分の車を駐車スペースに停めることです。気をつけて、相手のドライバーは速いけれど少し乱暴です！プレイヤー1の操作 = ↑:上 ↓:下 ←:左 →:右</translation>
    </message>
    <message>
        <source>Tarquel&apos;s Pondrigo</source>
        <extracomment>The caption of both game windows: the game&apos;s name.</extracomment>
        <translation>Tarquel&apos;s Pondrigo</translation>
    </message>
    <message>
        <source>One player parking</source>
        <extracomment>What a screen reader calls the one-player window.</extracomment>
        <translation>1人で駐車</translation>
    </message>
    <message>
        <source>Steer the red car with the arrow keys exactly onto the parking place in the bay at the top, while the computer&apos;s green car jumps about. A crash or a parking starts the round again.</source>
        <translation>矢印キーで赤い車を上の駐車スペースにぴったり停めましょう。その間、コンピューターの緑の車があちこち跳び回ります。衝突するか駐車するとラウンドがやり直しになります。</translation>
    </message>
    <message>
        <source>Your car (red)</source>
        <extracomment>What a screen reader calls a car picture: the player&apos;s own.</extracomment>
        <translation>あなたの車(赤)</translation>
    </message>
    <message>
        <source>The computer&apos;s car (green)</source>
        <extracomment>What a screen reader calls a car picture.</extracomment>
        <translation>コンピューターの車(緑)</translation>
    </message>
    <message>
        <source>The parking bay</source>
        <extracomment>What a screen reader calls the picture of the parking bay.</extracomment>
        <translation>駐車スペース</translation>
    </message>
    <message>
        <source>Bang! You flop!</source>
        <translation>ドカン！失敗！</translation>
    </message>
    <message>
        <source>Nice parking slick!</source>
        <extracomment>A message box: the player&apos;s car stands exactly on the parking place.</extracomment>
        <translation>見事な駐車！</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Tarquel&apos;s Pondrigo - Options</source>
        <extracomment>The caption of the window the game starts with, where a player chooses a game.</extracomment>
        <translation>Tarquel&apos;s Pondrigo - 選択</translation>
    </message>
    <message>
        <source>Choose a game: one player parks a car in the bay, two players steer a car each on one keyboard.</source>
        <translation>ゲームを選んでください。1人では車を駐車スペースに停め、2人では1つのキーボードでそれぞれ車を操作します。</translation>
    </message>
    <message>
        <source>Options</source>
        <extracomment>The heading of the options window, in large bold letters.</extracomment>
        <translation>オプション</translation>
    </message>
    <message>
        <source>One player</source>
        <extracomment>A button that opens the one-player game.</extracomment>
        <translation>1人プレイ</translation>
    </message>
    <message>
        <source>Two player</source>
        <extracomment>A button that opens the two-player game.</extracomment>
        <translation>2人プレイ</translation>
    </message>
    <message>
        <source>A blue car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>青い車</translation>
    </message>
    <message>
        <source>A black car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>黒い車</translation>
    </message>
    <message>
        <source>A green car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>緑の車</translation>
    </message>
    <message>
        <source>A red car</source>
        <extracomment>What a screen reader calls a car picture that only decorates the window.</extracomment>
        <translation>赤い車</translation>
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
        <translation>ゲーム速度 = %1</translation>
    </message>
</context>
</TS>
