#include "tools/levels/TutorialLevel.h"

#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/records/ItemData.h"
#include "game/board/records/ItemType.h"
#include "game/board/records/SpriteItemData.h"
#include "game/data/goals/StepEndedGoal.h"
#include "game/data/progress/LevelManager.h"

#include <sstream>
#include <stdexcept>

namespace Vesk::Quillo {

namespace {

// Step 0 to 2 rise in the first settling and leave, from the top of the board's lower half:
//   . . . . . a
//   b b . b . d      dragging (3, 4) left lines up three b;
//   c d e a a h      then dragging (5, 3) left drops the a beside the two a below it.
// The later rows keep gaps to slide into and a picture or two in reach of a match.
const std::vector<std::string> Rows = {
    ". . . . . a", "b b . b . d", "c d e a a h", "f . g f . e",
    ". c h . c g", "g . d e . d", "h e . . f h", ". f b . g b",
};

constexpr int32_t Columns = 6;
constexpr int32_t TutorialID = 0;
constexpr int32_t Seed = 8;
constexpr int32_t ImageDensity = 8;
constexpr int32_t MandatoryHeight = 3;
constexpr int32_t Steps = 8;

Creator::NextRow ParseRow(const std::string& text, int32_t step) {
    std::istringstream in(text);
    std::vector<BlockData> segment;
    int32_t x = 0;
    for (std::string token; in >> token;) {
        if (token == ".") {
            segment.push_back(BlockData{});
            ++x;
            continue;
        }
        BlockData block;
        for (char c : token) {
            if (c < 'a' || c >= 'a' + ImageDensity)
                throw std::invalid_argument("The tutorial row \"" + text + "\" holds no picture " + c + ".");
            auto record = ItemData::Create(ItemType::Default);
            if (auto* picture = dynamic_cast<SpriteItemData*>(record.get()))
                picture->Asset = ItemAsset(c - 'a');
            // Cells and IDs as the planner gives its own rows.
            record->Position = Coord(x, step);
            record->ID = std::to_string(x) + "-" + std::to_string(step);
            block.push_back(record);
            ++x;
        }
        segment.push_back(std::move(block));
    }
    if (x != Columns) throw std::invalid_argument("The tutorial row \"" + text + "\" is not 6 cells wide.");
    return Creator::NextRow{std::move(segment)};
}

} // namespace

const std::vector<std::string>& TutorialLevel::RowTexts() {
    return Rows;
}

LevelData TutorialLevel::Make() {
    LevelData level;
    level.ID = TutorialID;
    level.GameModeType = LevelData::TutorialGameMode;
    level.GridType = LevelData::TutorialGrid;
    level.ImageDensity = ImageDensity;
    level.MandatoryHeight = MandatoryHeight;
    level.Difficulty = 0;
    level.SetSeed(Seed);
    auto goal = std::make_shared<StepEndedGoal>();
    goal->NumberOfSteps = Steps;
    level.Goals.push_back(goal);
    level.Boosters = std::vector<BoosterType>{};
    UpdatedRows rows;
    for (size_t step = 0; step < Rows.size(); ++step)
        rows[static_cast<int32_t>(step)] =
            CreatorFactory::WriteRow(ParseRow(Rows[step], static_cast<int32_t>(step)));
    level.UpdatedNextDatas = std::move(rows);
    return level;
}

void TutorialLevel::Write(const std::filesystem::path& folder) {
    const LevelData level = Make();
    // As every block file: the definition without rows, its rows in the companion.
    Engine::Json definition = Engine::ToJson(level);
    definition["UpdatedNextDatas"] = nullptr;
    UpdatedLevelData entry;
    entry.ID = level.ID;
    entry.UpdatedNextDatas = level.UpdatedNextDatas;
    Engine::Json block = {{"Levels", Engine::Json::array({definition})}};
    Engine::Json companion = {{"Levels", Engine::Json::array({Engine::ToJson(entry)})}};
    Engine::Files::WriteAllText(folder / LevelManager::TutorialFileName(), Engine::JsonDump(block) + "\n");
    Engine::Files::WriteAllText(folder / LevelManager::TutorialUpdatedFileName(),
                                Engine::JsonDump(companion) + "\n");
}

} // namespace Vesk::Quillo
