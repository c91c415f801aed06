#pragma once
// The tutorial level's packaged definition: its rows are drawn by hand so that the two scripted
// drags match on the first boards the player sees, and the level then plays on gently to its
// eight steps. The planner alone cannot promise that, so every one of its steps is authored.
#include "game/data/progress/LevelData.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Vesk::Quillo {

class TutorialLevel {
public:
    // One text per step, bottom row of the 6 x 6 board: a..h a plain tile of picture 0..7,
    // '.' a gap of one cell.
    static const std::vector<std::string>& RowTexts();

    // Level 0 with its fixed values and the rows above as authored rows.
    static LevelData Make();

    // The tutorial's block file and its companion under folder/Updated/.
    static void Write(const std::filesystem::path& folder);
};

} // namespace Vesk::Quillo
