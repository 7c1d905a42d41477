<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>pomuru</name>
    <message>
        <source>ぽむる</source>
        <translation>pomuru</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>初期化</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>水流機</source>
        <translation>Flow machines</translation>
    </message>
    <message>
        <source>アイテムアイコン</source>
        <translation>Item icons</translation>
    </message>
    <message>
        <source>ポケットモード</source>
        <translation>Pocket mode</translation>
    </message>
    <message>
        <source>ラージモード</source>
        <translation>Large mode</translation>
    </message>
    <message>
        <source>スペシャルモード</source>
        <translation>Special mode</translation>
    </message>
    <message>
        <source>世話</source>
        <translation>Care</translation>
    </message>
    <message>
        <source>水換え</source>
        <translation>Change water</translation>
    </message>
    <message>
        <source>肥料</source>
        <translation>Fertilizer</translation>
    </message>
    <message>
        <source>状態を見る</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>pomuru</source>
        <translation>pomuru</translation>
    </message>
    <message>
        <source>ポップアップ</source>
        <translation>Pop-up</translation>
    </message>
    <message>
        <source>ポケットモード解除</source>
        <translation>Leave pocket mode</translation>
    </message>
    <message>
        <source>ラージモード解除</source>
        <translation>Leave large mode</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>ぽむるデータファイルが存在しないか、破壊されています。<byte value="xd"/>初期化してスタートします。</source>
        <translation>The pomuru data file is missing or damaged.<byte value="xd"/>Starting with a new tank.</translation>
    </message>
    <message>
        <source>ぽむるデータファイルを保存できませんでした。</source>
        <translation>The pomuru data file could not be saved.</translation>
    </message>
    <message>
        <source>ぽむるはすでにこのフォルダーで起動しています。</source>
        <translation>pomuru is already running in this folder.</translation>
    </message>
    <message>
        <source>水槽を置くフォルダーを使えません。</source>
        <translation>The tank&apos;s folder cannot be used.</translation>
    </message>
    <message>
        <source>本当に初期化しますか？</source>
        <translation>Really reset the tank?</translation>
    </message>
    <message>
        <source>ぽむるの初期化</source>
        <translation>Reset pomuru</translation>
    </message>
    <message>
        <source>アイテムは100個までです。</source>
        <translation>A tank holds at most 100 items.</translation>
    </message>
    <message>
        <source>この%1を削除しますか？</source>
        <translation>Delete this %1?</translation>
    </message>
    <message>
        <source>スペシャルモードに移行すると、水槽が大きくなりますが<byte value="xd"/>元に戻すことはできません。<byte value="xd"/>また、ラージモードも使用できなくなります。<byte value="xd"/>よろしいですか？</source>
        <translation>Special mode makes the tank larger,<byte value="xd"/>but this cannot be undone.<byte value="xd"/>Large mode will no longer be available either.<byte value="xd"/>Continue?</translation>
    </message>
    <message>
        <source>このフォルダーまたはファイルに書き込む権限がありません。</source>
        <translation>You do not have permission to write to this folder or file.</translation>
    </message>
    <message>
        <source>読み取り専用のドライブです。</source>
        <translation>The drive is read-only.</translation>
    </message>
    <message>
        <source>ディスクの空き容量が足りません。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダーがあります。</source>
        <translation>A folder with the same name is in the way.</translation>
    </message>
    <message>
        <source>通常のファイルではありません。</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>保存先のフォルダーが見つかりません。</source>
        <translation>The folder to save to cannot be found.</translation>
    </message>
    <message>
        <source>水流機（→）</source>
        <translation>flow machine (→)</translation>
    </message>
    <message>
        <source>水流機（↓）</source>
        <translation>flow machine (↓)</translation>
    </message>
    <message>
        <source>水流機（←）</source>
        <translation>flow machine (←)</translation>
    </message>
    <message>
        <source>水流機（↑）</source>
        <translation>flow machine (↑)</translation>
    </message>
    <message>
        <source>水草（緑）</source>
        <translation>water plant (green)</translation>
    </message>
    <message>
        <source>水草（赤）</source>
        <translation>water plant (red)</translation>
    </message>
    <message>
        <source>水平台</source>
        <translation>platform</translation>
    </message>
    <message>
        <source>石</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>高速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>中速</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>低速(標準)</source>
        <translation>Slow (standard)</translation>
    </message>
    <message>
        <source>低速（標準）</source>
        <translation>Slow (standard)</translation>
    </message>
    <message>
        <source>低速（省略モード)</source>
        <translation>Slow (fewer redraws)</translation>
    </message>
    <message>
        <source>低速（省略モード）</source>
        <translation>Slow (fewer redraws)</translation>
    </message>
    <message>
        <source>水槽の状態</source>
        <translation>Tank status</translation>
    </message>
    <message>
        <source>汚れ</source>
        <translation>Dirt</translation>
    </message>
    <message>
        <source>成長速度</source>
        <translation>Growth</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About pomuru</translation>
    </message>
    <message>
        <source>北海道のなんとか湖に棲む邪悪な緑球を育てるシミュレーションです。あなたは何処まで大きくできるか！？</source>
        <translation>Raise the evil green ball that lives in some lake or other in Hokkaido. How big can you make it?!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>使い方は &apos;pomuru --help&apos; で表示されます。</source>
        <translation>Try &apos;pomuru --help&apos; for more information.</translation>
    </message>
    <message>
        <source>--dir にはフォルダーを指定してください</source>
        <translation>--dir needs a folder</translation>
    </message>
    <message>
        <source>--dir が二度指定されています</source>
        <translation>--dir is given more than once</translation>
    </message>
    <message>
        <source>--dir と --data-home は一緒に使えません</source>
        <translation>--dir and --data-home cannot be used together</translation>
    </message>
    <message>
        <source>不明なオプション %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>不明な引数 %1</source>
        <translation>unknown argument %1</translation>
    </message>
    <message>
        <source>データフォルダーが見つかりません: XDG_DATA_HOME も HOME も設定されていません</source>
        <translation>cannot find the data folder: neither XDG_DATA_HOME nor HOME is set</translation>
    </message>
    <message>
        <source>フォルダー %1 を作れません: %2</source>
        <translation>cannot create the folder %1: %2</translation>
    </message>
    <message>
        <source>フォルダー %1 に入れません: %2</source>
        <translation>cannot enter the folder %1: %2</translation>
    </message>
    <message>
        <source>X サーバー（Xwayland）が見つからないため Wayland で動きます: ウィンドウの位置はデスクトップが決めるので、ポケットモードとラージモードのウィンドウが思った所に出ないことがあります</source>
        <translation>no X server (Xwayland) found, running on Wayland instead: the desktop places the windows, so the pocket and large mode windows may not appear where they should</translation>
    </message>
    <message>
        <source>グラフィックの画面が見つかりません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。pomuru はデスクトップのセッションから起動してください。</source>
        <translation>no graphical display found (neither DISPLAY nor WAYLAND_DISPLAY is set). Start pomuru from a desktop session.</translation>
    </message>
    <message>
        <source>日本語のフォントが見つかりません: 文字が四角で表示されます。fonts-ipafont-gothic などの日本語ゴシック体を入れてください。</source>
        <translation>no Japanese font found: Japanese text will show as boxes. Install a Japanese gothic font such as fonts-ipafont-gothic.</translation>
    </message>
    <message>
        <source>別の pomuru が %1 で動いています</source>
        <translation>another pomuru is already using %1</translation>
    </message>
    <message>
        <source>%1: ここで二つ目の pomuru が起動しても気づけません</source>
        <translation>%1; a second pomuru started here would go unnoticed</translation>
    </message>
    <message>
        <source>中断された保存が残した %1 を消しました</source>
        <translation>removed %1, left by an interrupted save</translation>
    </message>
    <message>
        <source>読めない水槽のファイルを %1 として残しました</source>
        <translation>the unreadable tank file is kept as %1</translation>
    </message>
    <message>
        <source>水槽を保存できませんでした: %1</source>
        <translation>could not save the tank: %1</translation>
    </message>
    <message>
        <source>今は水槽を保存できません: %1</source>
        <translation>cannot save the tank now: %1</translation>
    </message>
    <message>
        <source>%1 が正の整数ではありません: %2</source>
        <translation>%1 is not a positive whole number: %2</translation>
    </message>
    <message>
        <source>このフォルダーをロックできないため、ぽむるを二重に起動しても止められません。</source>
        <translation>This folder cannot be locked, so a second pomuru started here cannot be stopped.</translation>
    </message>
    <message>
        <source>読めなかったファイルは「%1」として残しました。</source>
        <translation>The file that could not be read has been kept as “%1”.</translation>
    </message>
    <message>
        <source>読めなかったファイルを別の名前で残せなかったので、上書きせずにそのままにします。</source>
        <translation>The file that could not be read could not be renamed, so it is left as it is and will not be overwritten.</translation>
    </message>
    <message>
        <source>この水槽を保存したいときは、終了する前にそのファイルを別の場所へ移してください。</source>
        <translation>To save this tank, move that file somewhere else before you quit.</translation>
    </message>
    <message>
        <source>読めなかったファイルを上書きしないよう、そのままにしました。</source>
        <translation>The file that could not be read was left as it is, so that it is not overwritten.</translation>
    </message>
    <message>
        <source>%1: 読めない水槽のファイルはそのままにします</source>
        <translation>%1; the unreadable tank file is left as it is</translation>
    </message>
    <message>
        <source>動いている pomuru を前に出しました</source>
        <translation>brought the running pomuru to the front</translation>
    </message>
    <message>
        <source>フォルダーです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>FIFO です</source>
        <translation>it is a FIFO</translation>
    </message>
    <message>
        <source>ソケットです</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>デバイスです</source>
        <translation>it is a device</translation>
    </message>
    <message>
        <source>どこにも繋がらないリンクです</source>
        <translation>it is a broken link</translation>
    </message>
    <message>
        <source>普通のファイルではありません</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>%1 を読めません: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1 を置き換えられません: %2</source>
        <translation>cannot replace %1: %2</translation>
    </message>
    <message>
        <source>%1 を残せません: %2</source>
        <translation>cannot keep %1: %2</translation>
    </message>
    <message>
        <source>%1 を %2 として残せません: %3</source>
        <translation>cannot keep %1 as %2: %3</translation>
    </message>
    <message>
        <source>%1 には上書きしません: %2</source>
        <translation>will not overwrite %1: %2</translation>
    </message>
    <message>
        <source>読み取り専用です</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>%1: %2 行目の %3 番目の値 (&quot;%4&quot;): %5</source>
        <translation>%1: line %2, value %3 (&quot;%4&quot;): %5</translation>
    </message>
    <message>
        <source>%1: %2 行目の %3 番目の値: %4</source>
        <translation>%1: line %2, value %3: %4</translation>
    </message>
    <message>
        <source>数ではありません</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>#TRUE#、#FALSE#、数のどれでもありません</source>
        <translation>neither #TRUE#, #FALSE# nor a number</translation>
    </message>
    <message>
        <source>範囲を超えています</source>
        <translation>out of range</translation>
    </message>
    <message>
        <source>全 %2 個の値のうち %1 個目の前でファイルが終わっています</source>
        <translation>the file ends before value %1 of %2</translation>
    </message>
    <message>
        <source>%1 (ファイルの先頭 %2 バイトの中で)</source>
        <translation>%1 (within the first %2 bytes)</translation>
    </message>
    <message>
        <source>使い方: pomuru [--dir DIR | --data-home]
緑の玉を水槽のウィンドウで育てる、小さな水槽のおもちゃです。

水槽は作業ディレクトリのファイル pomuru.dat に置かれます。

  --dir DIR, --dir=DIR  水槽を DIR に置く（DIR は作っておくこと）
  --data-home           水槽を $XDG_DATA_HOME/pomuru に置く
                        （未設定なら ~/.local/share/pomuru）。なければ作る
  -h, --help            この説明を表示して終わる
  --version             バージョンを表示して終わる
</source>
        <translation>Usage: pomuru [--dir DIR | --data-home]
A small aquarium toy: raise a green water ball in a tank window.

The tank is kept in the file pomuru.dat in the working directory.

  --dir DIR, --dir=DIR  keep the tank in DIR (which must exist)
  --data-home           keep the tank in $XDG_DATA_HOME/pomuru
                        (~/.local/share/pomuru when unset), created if missing
  -h, --help            show this help and exit
  --version             show the version and exit
</translation>
    </message>
    <message>
        <source>X のディスプレイ %1 に接続できません。pomuru はデスクトップのセッションから起動してください。</source>
        <translation>cannot connect to the X display %1. Start pomuru from a desktop session.</translation>
    </message>
    <message>
        <source>Wayland のコンポジター %1 に接続できません。pomuru はデスクトップのセッションから起動してください。</source>
        <translation>cannot connect to the Wayland compositor at %1. Start pomuru from a desktop session.</translation>
    </message>
    <message>
        <source>root はここで他のユーザーのリンクをたどりません</source>
        <translation>root does not follow a link that another user owns here</translation>
    </message>
    <message>
        <source>他のユーザーの、まだないファイルへのリンクです</source>
        <translation>it is another user&apos;s link to a file that does not exist yet</translation>
    </message>
    <message>
        <source>水槽のファイルではないものへのリンクです</source>
        <translation>it is a link to a file that is not a tank</translation>
    </message>
    <message>
        <source>ぽむるデータファイルはリンクですが、その先の水槽ではないファイルや他のユーザーのリンクには書き込みません。</source>
        <translation>The pomuru data file is a link: pomuru does not write through a link to a file that is not a tank, or through another user&apos;s link.</translation>
    </message>
    <message>
        <source>画面（X サーバーか Wayland のコンポジター）との接続が切れたので、水槽を保存して終わります</source>
        <translation>lost the connection to the display (the X server or the Wayland compositor): the tank has been saved and pomuru is exiting</translation>
    </message>
    <message>
        <source>肥料をやる</source>
        <translation>Add fertilizer</translation>
    </message>
    <message>
        <source>肥料を10増やします（100まで）</source>
        <translation>Adds 10 to the fertilizer, up to 100</translation>
    </message>
    <message>
        <source>水を換える</source>
        <translation>Change the water</translation>
    </message>
    <message>
        <source>汚れと肥料が半分になります</source>
        <translation>Halves the dirt and the fertilizer</translation>
    </message>
    <message>
        <source>右へ流す水流機を置く</source>
        <translation>Place a flow machine pushing right</translation>
    </message>
    <message>
        <source>下へ流す水流機を置く</source>
        <translation>Place a flow machine pushing down</translation>
    </message>
    <message>
        <source>左へ流す水流機を置く</source>
        <translation>Place a flow machine pushing left</translation>
    </message>
    <message>
        <source>上へ流す水流機を置く</source>
        <translation>Place a flow machine pushing up</translation>
    </message>
    <message>
        <source>緑の水草を置く</source>
        <translation>Place a green water plant</translation>
    </message>
    <message>
        <source>赤の水草を置く</source>
        <translation>Place a red water plant</translation>
    </message>
    <message>
        <source>水平台を置く</source>
        <translation>Place a platform</translation>
    </message>
    <message>
        <source>石を置く</source>
        <translation>Place a stone</translation>
    </message>
    <message>
        <source>押してから水槽をクリックすると、そこに置きます</source>
        <translation>Click it, then click in the tank to place the item there</translation>
    </message>
    <message>
        <source>水流機とアイテムアイコンの表示を切り替える</source>
        <translation>Show or hide the flow machines and item icons</translation>
    </message>
    <message>
        <source>隠れている水流機は拾えません</source>
        <translation>Hidden flow machines cannot be picked up</translation>
    </message>
    <message>
        <source>水槽</source>
        <translation>Tank</translation>
    </message>
    <message>
        <source>クリックすると、ツールバーで選んだアイテムをそこに置きます。置いたアイテムは左クリックで拾い、右クリックで消せます。</source>
        <translation>Click to place the item chosen on the toolbar. Left-click an item to pick it up, right-click it to delete it.</translation>
    </message>
    <message>
        <source>ぽむるのミニウィンドウ</source>
        <translation>pomuru mini window</translation>
    </message>
    <message>
        <source>ダブルクリックで元のウィンドウに戻ります。右クリックでメニューが開きます。</source>
        <translation>Double-click to go back to the tank window. Right-click for the menu.</translation>
    </message>
    <message>
        <source>肥料の量</source>
        <translation>Fertilizer level</translation>
    </message>
    <message>
        <source>棒が長いほど肥料が多い</source>
        <translation>The longer the bar, the more fertilizer</translation>
    </message>
    <message>
        <source>汚れの量</source>
        <translation>Dirt level</translation>
    </message>
    <message>
        <source>棒が長いほど水が汚れている</source>
        <translation>The longer the bar, the dirtier the water</translation>
    </message>
    <message>
        <source>成長の速さ</source>
        <translation>Growth speed</translation>
    </message>
    <message>
        <source>棒が長いほど早く育つ</source>
        <translation>The longer the bar, the faster the ball grows</translation>
    </message>
    <message>
        <source>ぽむるのアイコン</source>
        <translation>pomuru icon</translation>
    </message>
    <message>
        <source>肥料</source>
        <comment>menu</comment>
        <translation>Add fertilizer</translation>
    </message>
    <message>
        <source>Ver. %1.%2</source>
        <translation>Version%1.%2</translation>
    </message>
</context>
</TS>
