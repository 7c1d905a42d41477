// What the program says outside its windows (standard output and error), exactly as it says it in
// Japanese; marked for lupdate like the windows' texts (ui/texts.h), shown translated.
#pragma once

#include <string_view>

#include "platform/shown_text.h"

namespace pomuru::app::text {

inline constexpr std::string_view kUsage =
    POMURU_TEXT("pomuru",
                "使い方: pomuru [--dir DIR | --data-home]\n"
                "緑の玉を水槽のウィンドウで育てる、小さな水槽のおもちゃです。\n"
                "\n"
                "水槽は作業ディレクトリのファイル pomuru.dat に置かれます。\n"
                "\n"
                "  --dir DIR, --dir=DIR  水槽を DIR に置く（DIR は作っておくこと）\n"
                "  --data-home           水槽を $XDG_DATA_HOME/pomuru に置く\n"
                "                        （未設定なら ~/.local/share/pomuru）。なければ作る\n"
                "  -h, --help            この説明を表示して終わる\n"
                "  --version             バージョンを表示して終わる\n");

// Every line on standard error begins with "pomuru: ".
inline constexpr std::string_view kTryHelp =
    POMURU_TEXT("pomuru", "使い方は 'pomuru --help' で表示されます。");
inline constexpr std::string_view kDirNeedsFolder =
    POMURU_TEXT("pomuru", "--dir にはフォルダーを指定してください");
inline constexpr std::string_view kDirTwice = POMURU_TEXT("pomuru", "--dir が二度指定されています");
inline constexpr std::string_view kDirWithDataHome =
    POMURU_TEXT("pomuru", "--dir と --data-home は一緒に使えません");
// %1: the option as given.
inline constexpr std::string_view kUnknownOption = POMURU_TEXT("pomuru", "不明なオプション %1");
// %1: an argument neither pomuru nor the toolkit knows.
inline constexpr std::string_view kUnknownArgument = POMURU_TEXT("pomuru", "不明な引数 %1");
inline constexpr std::string_view kNoDataFolder = POMURU_TEXT(
    "pomuru", "データフォルダーが見つかりません: XDG_DATA_HOME も HOME も設定されていません");
// %1: the folder; %2: the system's reason.
inline constexpr std::string_view kCannotMakeFolder =
    POMURU_TEXT("pomuru", "フォルダー %1 を作れません: %2");
inline constexpr std::string_view kCannotEnterFolder =
    POMURU_TEXT("pomuru", "フォルダー %1 に入れません: %2");
inline constexpr std::string_view kWaylandOnly =
    POMURU_TEXT("pomuru",
                "X サーバー（Xwayland）が見つからないため Wayland で動きます: "
                "ウィンドウの位置はデスクトップが決める"
                "ので、ポケットモードとラージモードのウィンドウが思った所に出ないことがあります");
inline constexpr std::string_view kNoDisplay = POMURU_TEXT(
    "pomuru",
    "グラフィックの画面が見つかりません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。"
    "pomuru はデスクトップのセッションから起動してください。");
// %1: the display's name as DISPLAY or -display gives it.
inline constexpr std::string_view kXDisplayUnreachable =
    POMURU_TEXT("pomuru",
                "X のディスプレイ %1 に接続できません。pomuru "
                "はデスクトップのセッションから起動してください。");
// %1: the compositor's socket, or WAYLAND_DISPLAY as given where no socket can be found.
inline constexpr std::string_view kWaylandUnreachable = POMURU_TEXT(
    "pomuru",
    "Wayland のコンポジター %1 に接続できません。pomuru はデスクトップのセッションから起動して"
    "ください。");
// Said as the program ends because the X server or the Wayland compositor went away.
inline constexpr std::string_view kDisplayGoneTankStored = POMURU_TEXT(
    "pomuru",
    "画面（X サーバーか Wayland のコンポジター）との接続が切れたので、水槽を保存して終わります");
inline constexpr std::string_view kNoJapaneseFont = POMURU_TEXT(
    "pomuru",
    "日本語のフォントが見つかりません: 文字が四角で表示されます。fonts-ipafont-gothic などの日本語"
    "ゴシック体を入れてください。");

}  // namespace pomuru::app::text
