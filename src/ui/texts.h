// Every text the windows show, exactly as the program shows it in Japanese. Each is marked for
// lupdate; the toolkit shows its English translation (translations/pomuru_en.ts) to everyone else.
#pragma once

#include <array>
#include <string_view>

#include "model/item_kinds.h"
#include "model/speed_presets.h"
#include "platform/shown_text.h"

namespace pomuru::ui::text {

// Tank window.
inline constexpr std::string_view kForm1Caption = POMURU_TEXT("pomuru", "ぽむる");
inline constexpr std::string_view kConfig = POMURU_TEXT("pomuru", "設定");
inline constexpr std::string_view kInitial = POMURU_TEXT("pomuru", "初期化");
inline constexpr std::string_view kDisp = POMURU_TEXT("pomuru", "表示");
inline constexpr std::string_view kSuiryu = POMURU_TEXT("pomuru", "水流機");
inline constexpr std::string_view kItem = POMURU_TEXT("pomuru", "アイテムアイコン");
inline constexpr std::string_view kPocket = POMURU_TEXT("pomuru", "ポケットモード");
inline constexpr std::string_view kLargemode = POMURU_TEXT("pomuru", "ラージモード");
inline constexpr std::string_view kSpecial = POMURU_TEXT("pomuru", "スペシャルモード");
inline constexpr std::string_view kSewa = POMURU_TEXT("pomuru", "世話");
inline constexpr std::string_view kMizukae = POMURU_TEXT("pomuru", "水換え");
// A command in the menu, where the status label's "肥料" names the amount.
inline constexpr std::string_view kHiryo = POMURU_MENU_TEXT("pomuru", "肥料", "menu");
inline constexpr std::string_view kJotai = POMURU_TEXT("pomuru", "状態を見る");
inline constexpr std::string_view kFinish = POMURU_TEXT("pomuru", "終了");
inline constexpr std::string_view kVersion = POMURU_TEXT("pomuru", "ぽむる");

// Mini window.
inline constexpr std::string_view kForm4Caption = POMURU_TEXT("pomuru", "pomuru");
inline constexpr std::string_view kPomupop = POMURU_TEXT("pomuru", "ポップアップ");
inline constexpr std::string_view kPocketOff = POMURU_TEXT("pomuru", "ポケットモード解除");
inline constexpr std::string_view kLargemodeOff = POMURU_TEXT("pomuru", "ラージモード解除");
inline constexpr std::string_view kMiniJotai = POMURU_TEXT("pomuru", "状態");

// Messages; "\r" breaks the line.
// The title of a message box that has none of its own.
inline constexpr std::string_view kMessageTitle = POMURU_TEXT("pomuru", "ぽむる");
inline constexpr std::string_view kReadFailed = POMURU_TEXT(
    "pomuru", "ぽむるデータファイルが存在しないか、破壊されています。\r初期化してスタートします。");
inline constexpr std::string_view kSaveFailed =
    POMURU_TEXT("pomuru", "ぽむるデータファイルを保存できませんでした。");
inline constexpr std::string_view kAlreadyRunning =
    POMURU_TEXT("pomuru", "ぽむるはすでにこのフォルダーで起動しています。");
// Lines of the start-up box: no lock, and what became of a tank file that could not be read.
// "%1" stands for the file name.
inline constexpr std::string_view kLockNotPossible = POMURU_TEXT(
    "pomuru", "このフォルダーをロックできないため、ぽむるを二重に起動しても止められません。");
inline constexpr std::string_view kKeptAs =
    POMURU_TEXT("pomuru", "読めなかったファイルは「%1」として残しました。");
inline constexpr std::string_view kNotKept = POMURU_TEXT(
    "pomuru", "読めなかったファイルを別の名前で残せなかったので、上書きせずにそのままにします。");
inline constexpr std::string_view kNotKeptAdvice = POMURU_TEXT(
    "pomuru", "この水槽を保存したいときは、終了する前にそのファイルを別の場所へ移してください。");
// The first line when the folder chosen for the tank cannot be made or entered.
inline constexpr std::string_view kTankFolderUnusable =
    POMURU_TEXT("pomuru", "水槽を置くフォルダーを使えません。");
inline constexpr std::string_view kResetQuestion = POMURU_TEXT("pomuru", "本当に初期化しますか？");
inline constexpr std::string_view kResetTitle = POMURU_TEXT("pomuru", "ぽむるの初期化");
inline constexpr std::string_view kTooManyItems =
    POMURU_TEXT("pomuru", "アイテムは100個までです。");
// %1 is the item's name (kItemNames).
inline constexpr std::string_view kDeleteQuestion = POMURU_TEXT("pomuru", "この%1を削除しますか？");
inline constexpr std::string_view kSpecialQuestion =
    POMURU_TEXT("pomuru",
                "スペシャルモードに移行すると、水槽が大きくなりますが\r元に戻すことはできません。\r"
                "また、ラージモードも使用できなくなります。\rよろしいですか？");

// Why the tank file could not be stored: the line after kSaveFailed.
inline constexpr std::string_view kCauseNoPermission =
    POMURU_TEXT("pomuru", "このフォルダーまたはファイルに書き込む権限がありません。");
inline constexpr std::string_view kCauseReadOnly =
    POMURU_TEXT("pomuru", "読み取り専用のドライブです。");
inline constexpr std::string_view kCauseDiskFull =
    POMURU_TEXT("pomuru", "ディスクの空き容量が足りません。");
inline constexpr std::string_view kCauseFolderInTheWay =
    POMURU_TEXT("pomuru", "同じ名前のフォルダーがあります。");
inline constexpr std::string_view kCauseNotRegular =
    POMURU_TEXT("pomuru", "通常のファイルではありません。");
inline constexpr std::string_view kCauseMissing =
    POMURU_TEXT("pomuru", "保存先のフォルダーが見つかりません。");
inline constexpr std::string_view kCauseOccupied =
    POMURU_TEXT("pomuru", "読めなかったファイルを上書きしないよう、そのままにしました。");
inline constexpr std::string_view kCauseLinkNotFollowed =
    POMURU_TEXT("pomuru",
                "ぽむるデータファイルはリンクですが、その先の水槽ではないファイルや他のユーザーのリ"
                "ンクには書き込みません。");

// What the file layer was doing when a file failed, on standard error: the file's names first
// (%1, and %2 for keeping as), the reason last.
inline constexpr std::string_view kFileReading = POMURU_TEXT("pomuru", "%1 を読めません: %2");
inline constexpr std::string_view kFileWriting = POMURU_TEXT("pomuru", "%1 に書き込めません: %2");
inline constexpr std::string_view kFileReplacing =
    POMURU_TEXT("pomuru", "%1 を置き換えられません: %2");
inline constexpr std::string_view kFileKeeping = POMURU_TEXT("pomuru", "%1 を残せません: %2");
inline constexpr std::string_view kFileKeepingAs =
    POMURU_TEXT("pomuru", "%1 を %2 として残せません: %3");
inline constexpr std::string_view kFileNotWritingOver =
    POMURU_TEXT("pomuru", "%1 には上書きしません: %2");
// The file layer's own reasons, where the system's words do not say it.
inline constexpr std::string_view kFileIsFolder = POMURU_TEXT("pomuru", "フォルダーです");
inline constexpr std::string_view kFileIsFifo = POMURU_TEXT("pomuru", "FIFO です");
inline constexpr std::string_view kFileIsSocket = POMURU_TEXT("pomuru", "ソケットです");
inline constexpr std::string_view kFileIsDevice = POMURU_TEXT("pomuru", "デバイスです");
inline constexpr std::string_view kFileIsBrokenLink =
    POMURU_TEXT("pomuru", "どこにも繋がらないリンクです");
inline constexpr std::string_view kFileIsNotRegular =
    POMURU_TEXT("pomuru", "普通のファイルではありません");
inline constexpr std::string_view kFileOthersLinkToNothingYet =
    POMURU_TEXT("pomuru", "他のユーザーの、まだないファイルへのリンクです");
inline constexpr std::string_view kFileLinkToNonTank =
    POMURU_TEXT("pomuru", "水槽のファイルではないものへのリンクです");
inline constexpr std::string_view kFileReadOnly = POMURU_TEXT("pomuru", "読み取り専用です");
inline constexpr std::string_view kFileRootSkipsOthersLink =
    POMURU_TEXT("pomuru", "root はここで他のユーザーのリンクをたどりません");

// The items' names, by kind, as the delete question names them; empty for no kind.
inline constexpr std::array<std::string_view, kKindsAndEmpty> kItemNames = {
    "",
    POMURU_TEXT("pomuru", "水流機（→）"),
    POMURU_TEXT("pomuru", "水流機（↓）"),
    POMURU_TEXT("pomuru", "水流機（←）"),
    POMURU_TEXT("pomuru", "水流機（↑）"),
    POMURU_TEXT("pomuru", "水草（緑）"),
    POMURU_TEXT("pomuru", "水草（赤）"),
    POMURU_TEXT("pomuru", "水平台"),
    POMURU_TEXT("pomuru", "石"),
};
static_assert(givesEveryKind(kItemNames));

// The speed presets' captions, by SpeedPresetId. The two menus bracket them differently: the tank
// window's standard preset has ASCII brackets and its fewer-redraws preset a full-width opening
// one; the mini window's are full-width throughout.
struct SpeedCaptions {
    std::string_view main;  // in the tank window's menu
    std::string_view mini;  // in the mini window's pop-up menu
};
inline constexpr std::array<SpeedCaptions, 4> kSpeedCaptions = {{
    {POMURU_TEXT("pomuru", "高速"), POMURU_TEXT("pomuru", "高速")},
    {POMURU_TEXT("pomuru", "中速"), POMURU_TEXT("pomuru", "中速")},
    {POMURU_TEXT("pomuru", "低速(標準)"), POMURU_TEXT("pomuru", "低速（標準）")},
    {POMURU_TEXT("pomuru", "低速（省略モード)"), POMURU_TEXT("pomuru", "低速（省略モード）")},
}};

inline constexpr const SpeedCaptions& speedCaptions(SpeedPresetId id) {
    return kSpeedCaptions[static_cast<std::size_t>(id)];
}

// Lines on standard error ("pomuru: " before each). The arguments are paths and the system's or
// the file reader's own words.
inline constexpr std::string_view kLogAnotherRunning =
    POMURU_TEXT("pomuru", "別の pomuru が %1 で動いています");
inline constexpr std::string_view kLogBroughtForward =
    POMURU_TEXT("pomuru", "動いている pomuru を前に出しました");
inline constexpr std::string_view kLogNoLock =
    POMURU_TEXT("pomuru", "%1: ここで二つ目の pomuru が起動しても気づけません");
inline constexpr std::string_view kLogRemovedLeftover =
    POMURU_TEXT("pomuru", "中断された保存が残した %1 を消しました");
inline constexpr std::string_view kLogKeptUnreadable =
    POMURU_TEXT("pomuru", "読めない水槽のファイルを %1 として残しました");
// %1: why it could not be kept.
inline constexpr std::string_view kLogUnreadableStays =
    POMURU_TEXT("pomuru", "%1: 読めない水槽のファイルはそのままにします");
inline constexpr std::string_view kLogNotStored =
    POMURU_TEXT("pomuru", "水槽を保存できませんでした: %1");
inline constexpr std::string_view kLogNotStoredNow =
    POMURU_TEXT("pomuru", "今は水槽を保存できません: %1");
// Why the tank file could not be read: %1 the file, %2 the line, %3 the value's place in it,
// %4 the value as found, and the reason last.
inline constexpr std::string_view kLogUnreadableValue =
    POMURU_TEXT("pomuru", "%1: %2 行目の %3 番目の値 (\"%4\"): %5");
inline constexpr std::string_view kLogUnreadableAt =
    POMURU_TEXT("pomuru", "%1: %2 行目の %3 番目の値: %4");
inline constexpr std::string_view kReadNotANumber = POMURU_TEXT("pomuru", "数ではありません");
inline constexpr std::string_view kReadNotAFlag =
    POMURU_TEXT("pomuru", "#TRUE#、#FALSE#、数のどれでもありません");
inline constexpr std::string_view kReadOutOfRange = POMURU_TEXT("pomuru", "範囲を超えています");
// %1: the first value not found; %2: how many the file holds.
inline constexpr std::string_view kReadFileEnds =
    POMURU_TEXT("pomuru", "全 %2 個の値のうち %1 個目の前でファイルが終わっています");
// %1: the reason above; %2: how many bytes of the file were read.
inline constexpr std::string_view kReadWithinHead =
    POMURU_TEXT("pomuru", "%1 (ファイルの先頭 %2 バイトの中で)");
// %1: the variable's name; %2: its value.
inline constexpr std::string_view kLogNotAPositiveNumber =
    POMURU_TEXT("pomuru", "%1 が正の整数ではありません: %2");

// Status window.
inline constexpr std::string_view kForm2Caption = POMURU_TEXT("pomuru", "水槽の状態");
inline constexpr std::string_view kLabelFertilizer = POMURU_TEXT("pomuru", "肥料");
inline constexpr std::string_view kLabelDirt = POMURU_TEXT("pomuru", "汚れ");
inline constexpr std::string_view kLabelGrowth = POMURU_TEXT("pomuru", "成長速度");
inline constexpr std::string_view kBack = POMURU_TEXT("pomuru", "戻る");
inline constexpr std::string_view kLabelFont = "ＭＳ Ｐゴシック";

// What a screen reader calls the controls whose face has no words, with what each does where the
// name alone leaves a newcomer guessing; the toolbar shows each button's name as its tooltip.
inline constexpr std::string_view kHiryoButton = POMURU_TEXT("pomuru", "肥料をやる");
inline constexpr std::string_view kHiryoButtonAbout =
    POMURU_TEXT("pomuru", "肥料を10増やします（100まで）");
inline constexpr std::string_view kMizukaeButton = POMURU_TEXT("pomuru", "水を換える");
inline constexpr std::string_view kMizukaeButtonAbout =
    POMURU_TEXT("pomuru", "汚れと肥料が半分になります");
// The item buttons, by kind; empty for no kind.
inline constexpr std::array<std::string_view, kKindsAndEmpty> kItemButtons = {
    "",
    POMURU_TEXT("pomuru", "右へ流す水流機を置く"),
    POMURU_TEXT("pomuru", "下へ流す水流機を置く"),
    POMURU_TEXT("pomuru", "左へ流す水流機を置く"),
    POMURU_TEXT("pomuru", "上へ流す水流機を置く"),
    POMURU_TEXT("pomuru", "緑の水草を置く"),
    POMURU_TEXT("pomuru", "赤の水草を置く"),
    POMURU_TEXT("pomuru", "水平台を置く"),
    POMURU_TEXT("pomuru", "石を置く"),
};
static_assert(givesEveryKind(kItemButtons));
inline constexpr std::string_view kItemButtonAbout =
    POMURU_TEXT("pomuru", "押してから水槽をクリックすると、そこに置きます");
inline constexpr std::string_view kSuiryuonButton =
    POMURU_TEXT("pomuru", "水流機とアイテムアイコンの表示を切り替える");
inline constexpr std::string_view kSuiryuonButtonAbout =
    POMURU_TEXT("pomuru", "隠れている水流機は拾えません");
inline constexpr std::string_view kTankView = POMURU_TEXT("pomuru", "水槽");
inline constexpr std::string_view kTankViewAbout =
    POMURU_TEXT("pomuru",
                "クリックすると、ツールバーで選んだアイテムをそこに置きます。置いたアイテムは左ク"
                "リックで拾い、右クリックで消せます。");
inline constexpr std::string_view kMiniWindow = POMURU_TEXT("pomuru", "ぽむるのミニウィンドウ");
inline constexpr std::string_view kMiniViewAbout = POMURU_TEXT(
    "pomuru", "ダブルクリックで元のウィンドウに戻ります。右クリックでメニューが開きます。");
inline constexpr std::string_view kFertilizerBar = POMURU_TEXT("pomuru", "肥料の量");
inline constexpr std::string_view kFertilizerBarAbout =
    POMURU_TEXT("pomuru", "棒が長いほど肥料が多い");
inline constexpr std::string_view kDirtBar = POMURU_TEXT("pomuru", "汚れの量");
inline constexpr std::string_view kDirtBarAbout =
    POMURU_TEXT("pomuru", "棒が長いほど水が汚れている");
inline constexpr std::string_view kGrowthBar = POMURU_TEXT("pomuru", "成長の速さ");
inline constexpr std::string_view kGrowthBarAbout = POMURU_TEXT("pomuru", "棒が長いほど早く育つ");
inline constexpr std::string_view kAboutIcon = POMURU_TEXT("pomuru", "ぽむるのアイコン");

// About window.
inline constexpr std::string_view kAboutCaption = POMURU_TEXT("pomuru", "ﾊﾞｰｼﾞｮﾝ情報");
inline constexpr std::string_view kAboutTitle = POMURU_TEXT("pomuru", "ぽむる");
// %1: the major number's numeric text, which begins with the blank for its sign (so the Japanese
// reads "Ver.  1.80" and a translation may put no blank of its own before it); %2: the minor
// number in two digits.
inline constexpr std::string_view kVersionCaption = POMURU_TEXT("pomuru", "Ver. %1.%2");
inline constexpr std::string_view kAboutDescription = POMURU_TEXT(
    "pomuru",
    "北海道のなんとか湖に棲む邪悪な緑球を育てるシミュレーションです。あなたは何処まで大きくできるか"
    "！？");
inline constexpr std::string_view kOk = POMURU_TEXT("pomuru", "OK");

}  // namespace pomuru::ui::text
