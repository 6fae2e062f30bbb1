#pragma once

// The music of the title and of the story and arcade selection that follows it.
constexpr char kTitleMusicPath[] = "data/bgm/op2.ogg";
