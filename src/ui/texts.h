// Every text the windows show, exactly as the program shows it.
#pragma once

#include <string_view>

namespace pomuru::ui::text {

// Tank window.
inline constexpr std::string_view kForm1Caption = "ぽむる";
inline constexpr std::string_view kConfig = "設定";
inline constexpr std::string_view kInitial = "初期化";
inline constexpr std::string_view kDisp = "表示";
inline constexpr std::string_view kSuiryu = "水流機";
inline constexpr std::string_view kItem = "アイテムアイコン";
inline constexpr std::string_view kPocket = "ポケットモード";
inline constexpr std::string_view kLargemode = "ラージモード";
inline constexpr std::string_view kSpecial = "スペシャルモード";
inline constexpr std::string_view kSewa = "世話";
inline constexpr std::string_view kMizukae = "水換え";
inline constexpr std::string_view kHiryo = "肥料";
inline constexpr std::string_view kJotai = "状態を見る";
inline constexpr std::string_view kFinish = "終了";
inline constexpr std::string_view kVersion = "ぽむる";

// Mini window.
inline constexpr std::string_view kForm4Caption = "pomuru";
inline constexpr std::string_view kPomupop = "ポップアップ";
inline constexpr std::string_view kPocketOff = "ポケットモード解除";
inline constexpr std::string_view kLargemodeOff = "ラージモード解除";
inline constexpr std::string_view kMiniJotai = "状態";

// Messages; "\r" breaks the line.
inline constexpr std::string_view kReadFailed =
    "ぽむるデータファイルが存在しないか、破壊されています。\r初期化してスタートします。";
inline constexpr std::string_view kSaveFailed = "ぽむるデータファイルを保存できませんでした。";
inline constexpr std::string_view kAlreadyRunning = "ぽむるはすでにこのフォルダで起動しています。";
// Lines of the start-up box: no lock, and what became of a tank file that could not be read.
// "%1" stands for the file name.
inline constexpr std::string_view kLockNotPossible =
    "このフォルダをロックできないため、ぽむるを二重に起動しても止められません。";
inline constexpr std::string_view kKeptAs = "読めなかったファイルは「%1」として残しました。";
inline constexpr std::string_view kNotKept =
    "読めなかったファイルを別の名前で残せなかったので、上書きせずにそのままにします。";
inline constexpr std::string_view kNotKeptAdvice =
    "この水槽を保存したいときは、終了する前にそのファイルを別の場所へ移してください。";
// The first line when the folder chosen for the tank cannot be made or entered.
inline constexpr std::string_view kTankFolderUnusable = "水槽を置くフォルダーを使えません。";
inline constexpr std::string_view kResetQuestion = "本当に初期化しますか？";
inline constexpr std::string_view kResetTitle = "ぽむるの初期化";
inline constexpr std::string_view kTooManyItems = "アイテムは100個までです。";
inline constexpr std::string_view kDeletePrefix = "この";
inline constexpr std::string_view kDeleteSuffix = "を削除しますか？";
inline constexpr std::string_view kSpecialQuestion =
    "スペシャルモードに移行すると、水槽が大きくなりますが\r元に戻すことはできません。\r"
    "また、ラージモードも使用できなくなります。\rよろしいですか？";

// Why the tank file could not be stored: the line after kSaveFailed.
inline constexpr std::string_view kCauseNoPermission =
    "このフォルダまたはファイルに書き込む権限がありません。";
inline constexpr std::string_view kCauseReadOnly = "読み取り専用のドライブです。";
inline constexpr std::string_view kCauseDiskFull = "ディスクの空き容量が足りません。";
inline constexpr std::string_view kCauseFolderInTheWay = "同じ名前のフォルダがあります。";
inline constexpr std::string_view kCauseNotRegular = "通常のファイルではありません。";
inline constexpr std::string_view kCauseMissing = "保存先のフォルダが見つかりません。";
inline constexpr std::string_view kCauseOccupied =
    "読めなかったファイルを上書きしないよう、そのままにしました。";

// Status window.
inline constexpr std::string_view kForm2Caption = "水槽の状態";
inline constexpr std::string_view kLabelFertilizer = "肥料";
inline constexpr std::string_view kLabelDirt = "汚れ";
inline constexpr std::string_view kLabelGrowth = "成長速度";
inline constexpr std::string_view kBack = "戻る";
inline constexpr std::string_view kLabelFont = "ＭＳ Ｐゴシック";

// About window.
inline constexpr std::string_view kAboutCaption = "ﾊﾞｰｼﾞｮﾝ情報";
inline constexpr std::string_view kAboutTitle = "ぽむる";
inline constexpr std::string_view kAboutDescription =
    "北海道のなんとか湖に棲む邪悪な緑球を育てるシミュレーションです。あなたは何処まで大きくできるか"
    "！？";
inline constexpr std::string_view kOk = "OK";

}  // namespace pomuru::ui::text
