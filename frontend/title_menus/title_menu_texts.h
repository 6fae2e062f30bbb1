#pragma once

// The Shift-JIS texts of the title's menus (the UTF-8 text above each).

// "削除しますか？"
inline constexpr char kTextAskDelete[] = "\x8D\xED\x8F\x9C\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81H";

// "削除しました"
inline constexpr char kTextDeleted[] = "\x8D\xED\x8F\x9C\x82\xB5\x82\xDC\x82\xB5\x82\xBD";

// "削除に失敗しました"
inline constexpr char kTextDeleteFailed[] =
    "\x8D\xED\x8F\x9C\x82\xC9\x8E\xB8\x94s\x82\xB5\x82\xDC\x82\xB5\x82\xBD";

// "リプレイが破損していて再生できません": a replay listed as playable that does not load; the
// file stays as it is.
inline constexpr char kTextReplayDamaged[] =
    "\x83\x8A\x83\x76\x83\x8C\x83\x43\x82\xAA\x94\x6A\x91\xB9\x82\xB5\x82\xC4\x82\xA2\x82\xC4"
    "\x8D\xC4\x90\xB6\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";

// "？": rows of what the player has not met yet show a grey run of these.
inline constexpr char kTextUnknownMark[] = "\x81H";
