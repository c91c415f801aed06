/*
 * Turns the current level's definition into a Creator component holding the saved board rows and
 * one upcoming row per step. Create drives the rest: it draws the picture pool, lets a CreatorRule
 * plan over the bottom runs of the grid, and passes both to GetNextDatas, which places the blocks
 * and lays authored rows over them. Saved and authored rows share one block reader, and a row that
 * fails to read is logged while the others go on. Picture draws and planning both start from the
 * definition's seed.
 */
#include "game/board/planner/CreatorFactory.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/HtmlColor.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "game/board/records/ItemDataJsonConverter.h"
#include "game/data/pictures/AssetDataManager.h"
#include "game/data/pictures/ChooseImageManager.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/PlayerData.h"

#include <algorithm>
#include <exception>
#include <string>

namespace Vesk::Quillo {

namespace {

constexpr std::string_view PoolTooSmallText =
    "Image density {0} asks for more pictures than the {1} of the picture set; the pool keeps {1}.";
constexpr std::string_view AuthoredStepOutsideText =
    "Authored row of step {0} lies outside the level's {1} steps and is ignored.";
constexpr std::string_view AuthoredRowUnreadableText =
    "Authored row of step {0} cannot be read ({1}); the planned row stays.";
constexpr std::string_view DensityOutsideText =
    "Image density {0} is neither -1 (the set's shown pictures) nor a number of pictures; the level "
    "draws {1}.";
constexpr std::string_view SavedRowUnreadableText =
    "Saved board row {0} cannot be read ({1}) and is left out.";

// Throws on anything but null or an array, which makes the callers that catch it give up the whole
// row, not just this block.
BlockData ReadBlock(const Engine::Json& block) {
    BlockData records;
    if (block.is_null()) return records; // a gap
    if (!block.is_array()) throw Engine::JsonReadError("", "a block must be an array or null");
    for (const Engine::Json& record : block)
        records.push_back(ItemDataJsonConverter::ReadJson(record));
    return records;
}

std::vector<BlockData> ReadBlocks(const Engine::Json& blocks) {
    if (!blocks.is_array()) throw Engine::JsonReadError("", "a row must be an array of blocks");
    std::vector<BlockData> result;
    for (const Engine::Json& block : blocks)
        result.push_back(ReadBlock(block));
    return result;
}

} // namespace

DataSource CreatorFactory::GetSources(int32_t imageDensity, int32_t seed, int32_t count) {
    std::vector<int32_t> shown;
    if (imageDensity == -1) {
        const ChooseImageManager::DataPtr& current = ChooseImageManager::CurrentAsset();
        // With no current set, or no asset for it, the list stays empty and density -1 yields an
        // empty pool.
        if (const Asset* asset = current ? AssetDataManager::GetAsset(current->Index) : nullptr)
            shown = asset->IndexesOfImagesShown;
    }
    return GetSources(imageDensity, seed, count, shown);
}

DataSource CreatorFactory::GetSources(int32_t imageDensity, int32_t seed, int32_t count,
                                      std::span<const int32_t> shownIndexes) {
    DataSource source;
    // The shown indexes are taken as given, order and repeats included; seed and count play no
    // part.
    if (imageDensity == -1) {
        for (int32_t index : shownIndexes)
            source.Assets.emplace_back(index);
        return source;
    }
    if (imageDensity < 1) {
        // No pictures would leave every tile of the level blank; draw as a new definition does.
        const int32_t fallback = LevelData().ImageDensity;
        Engine::Log::Warning(Engine::Format(DensityOutsideText, imageDensity, fallback));
        imageDensity = fallback;
    }
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < count; ++i)
        candidates.push_back(i);
    // Draws without replacement. With count 4 and density 6, four pictures are taken, then one
    // warning is logged and the loop ends.
    for (int32_t i = 0; i < imageDensity; ++i) {
        if (candidates.empty()) {
            // Drawing on would index an empty list; the level simply shows every picture.
            Engine::Log::Warning(Engine::Format(PoolTooSmallText, imageDensity, count));
            break;
        }
        // Each draw has its own generator: density 3 and seed 10 use seeds 13, 14 and 15. The sum
        // is unsigned because signed overflow would be undefined. Another formula would change the
        // pictures of existing levels.
        const int32_t drawSeed = static_cast<int32_t>(static_cast<uint32_t>(imageDensity) +
                                                      static_cast<uint32_t>(seed) + static_cast<uint32_t>(i));
        SeededRandom random(drawSeed);
        const int32_t k = random.Next(0, static_cast<int32_t>(candidates.size()));
        source.Assets.emplace_back(candidates[static_cast<size_t>(k)]);
        // Erasing keeps the remaining candidates in order, which later draws depend on; swapping
        // in the last one would pick other pictures.
        candidates.erase(candidates.begin() + k);
    }
    return source;
}

// Uses up the rule, since each Create call takes the front planned row of every segment. Pass a
// fresh rule planned for the same number of steps; an exhausted one gives segments without blocks.
std::vector<Creator::NextRow>
CreatorFactory::GetNextDatas(CreatorRule& rule, const DataSource& sources, int32_t numberOfSteps,
                             const std::vector<std::vector<Coord>>& coords,
                             const std::optional<UpdatedRows>& updatedNextDatas) {
    numberOfSteps = CreatorRule::BoundSteps(numberOfSteps);
    std::vector<Creator::NextRow> rows;
    // A step count of -1 cast straight to size_t would ask for an enormous reservation.
    rows.reserve(static_cast<size_t>(std::max(numberOfSteps, 0)));
    for (int32_t step = 0; step < numberOfSteps; ++step) {
        const std::string rowPart = "-" + std::to_string(step);
        // Called even for steps an authored row will replace, so that the following steps still
        // get their own planned rows.
        Creator::NextRow row = rule.Create(sources);
        for (size_t c = 0; c < row.size() && c < coords.size(); ++c) {
            if (coords[c].empty()) continue;
            // Blocks lie side by side from the segment's first column. Starting at 3 in step 2, a
            // two-cell block, a gap and a one-cell block occupy columns 3-4, 5 and 6, with IDs
            // 3-2, 4-2 and 6-2.
            int32_t x = coords[c].front().x;
            for (BlockData& block : row[c]) {
                for (size_t i = 0; i < block.size(); ++i) {
                    if (!block[i]) continue;
                    const int32_t column = x + static_cast<int32_t>(i);
                    block[i]->Position = Coord(column, step);
                    block[i]->ID = std::to_string(column) + rowPart; // "{column}-{step}"
                }
                // A gap is an empty block but still takes one column; without the 1, everything to
                // its right would slide left.
                x += block.empty() ? 1 : static_cast<int32_t>(block.size());
            }
        }
        rows.push_back(std::move(row));
    }

    if (updatedNextDatas) {
        for (const auto& [step, stored] : *updatedNextDatas) {
            // With 10 steps, 0 to 9 are accepted; with -1, every authored row is reported and
            // skipped.
            if (step < 0 || step >= numberOfSteps) {
                Engine::Log::Warning(Engine::Format(AuthoredStepOutsideText, step, numberOfSteps));
                continue;
            }
            try {
                // ReadRow finishes before the assignment, so a throw leaves the planned row whole.
                // Positions and IDs were set earlier, so an authored row keeps those it was read
                // with.
                rows[static_cast<size_t>(step)] = ReadRow(stored);
            } catch (const std::exception& failure) {
                Engine::Log::Warning(Engine::Format(AuthoredRowUnreadableText, step, failure.what()));
            }
        }
    }
    return rows;
}

Creator::NextRow CreatorFactory::ReadRow(const std::vector<Engine::Json>& row) {
    Creator::NextRow result;
    for (const Engine::Json& segment : row)
        result.push_back(ReadBlocks(segment));
    return result;
}

// Mirrors the nesting ReadRow expects: segments, then blocks, then records. A two-record block
// followed by a gap becomes one segment of the form [[a, b], []].
std::vector<Engine::Json> CreatorFactory::WriteRow(const Creator::NextRow& row) {
    std::vector<Engine::Json> result;
    for (const std::vector<BlockData>& segment : row) {
        Engine::Json blocks = Engine::Json::array();
        for (const BlockData& block : segment) {
            // A gap is an empty block in the level files (null is still read as one).
            Engine::Json records = Engine::Json::array();
            for (const std::shared_ptr<ItemData>& record : block) {
                Engine::Json out;
                ItemDataJsonConverter::WriteJson(out, record.get());
                records.push_back(std::move(out));
            }
            blocks.push_back(std::move(records));
        }
        result.push_back(std::move(blocks));
    }
    return result;
}

// The grid must already carry its mask, because the bottom runs planned here are read from it.
Creator* CreatorFactory::Create(const ModifiedGrid& grid, int32_t numberOfSteps) {
    LevelPrefsData& level = PlayerData::Level();
    LevelData& definition = *level.Data();

    numberOfSteps = CreatorRule::BoundSteps(numberOfSteps);
    const ChooseImageManager::SpriteList sprites = ChooseImageManager::GetSprites(definition.AssetIndex);
    // Changes the level's definition itself, so that its AssetIndex names the current set, the
    // same one GetSources consults for density -1.
    if (const ChooseImageManager::DataPtr& current = ChooseImageManager::CurrentAsset())
        definition.AssetIndex = current->Index;

    const int32_t seed = definition.Seed();
    const DataSource sources =
        GetSources(definition.ImageDensity, seed, static_cast<int32_t>(sprites.size()));

    Engine::GameObject* object = Engine::GameObject::Create(std::string(ObjectName));
    Creator* creator = object->AddComponent<Creator>();
    creator->SetGrid(grid);
    // GetBottomCoords fills a cache and needs a non-const grid, so the runs come from the
    // creator's grid, not the parameter.
    ModifiedGrid& shape = creator->Grid();
    const std::vector<std::vector<Coord>> bottom = shape.GetBottomCoords();

    // The rule receives its own copy of the runs. GetNextDatas later gets the same list, which
    // keeps segment c of a planned row matched to run c.
    CreatorRule rule(definition.Difficulty, numberOfSteps, bottom, seed);
    creator->NextDataRowCount = GameConfiguration::Instance().NextDataRowCount();

    const std::vector<Engine::Json>& saved = level.Layout().Items;
    // Without saved rows, Datas is left as the new component made it.
    if (!saved.empty()) {
        creator->Datas.clear();
        for (size_t r = 0; r < saved.size(); ++r) {
            try {
                // A saved row is a flat array of blocks, not split into segments like an upcoming
                // row. Since an unreadable row adds nothing, the rows after it move up one place.
                creator->Datas.push_back(ReadBlocks(saved[r]));
            } catch (const std::exception& failure) {
                Engine::Log::Warning(Engine::Format(SavedRowUnreadableText, r, failure.what()));
            }
        }
    }

    creator->NextDatas = GetNextDatas(rule, sources, numberOfSteps, bottom, definition.UpdatedNextDatas);
    SetTileMaterialColor();
    return creator;
}

void CreatorFactory::SetTileMaterialColor() {
    std::shared_ptr<Engine::Material> material = Engine::Material::Load(TileMaterialName);
    if (!material) return;
    Engine::Color color;
    // The colour is applied only after a successful parse; otherwise the material keeps its
    // present one.
    if (Engine::HtmlColor::TryParse(PlayerData::Level().TileColor(), color)) material->SetColor(color);
}

} // namespace Vesk::Quillo
