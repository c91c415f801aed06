/*
 * Judges a level by playing it with a simple bot in the real game code, without a player. Judge
 * first asks the static judge and then plays the level several times, each in a fresh world with
 * an emptied preference store. PlayOnce steps the world frame by frame, waits until the board has
 * settled, takes a BoardView of it, picks a slide and performs it through injected pointer input.
 * The world and the store are global state, so plays must run one after another.
 */
#include "tools/levels/BotSeedJudge.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/PreferenceStore.h"
#include "framework/CoroutineManager.h"
#include "framework/utilities/SeededRandom.h"
#include "game/board/container/Creator.h"
#include "game/board/container/ItemTemplates.h"
#include "game/board/items/ISpriteItem.h"
#include "game/board/layout/BoardFraming.h"
#include "game/board/layout/LayoutSettings.h"
#include "game/board/planner/CreatorFactory.h"
#include "game/board/boosteritems/BoosterItem.h"
#include "game/data/progress/GameConfiguration.h"
#include "game/data/progress/GoalsEvaluatorFactory.h"
#include "game/data/progress/PlayerData.h"
#include "game/play/BoosterItemManager.h"
#include "game/play/GameMode.h"
#include "game/play/GameModeFactory.h"
#include "tools/levels/StaticSeedJudge.h"

#include <cstdlib>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Vesk::Quillo::Levels {

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
// The drag is spread over several frames, so the game sees the pointer travel instead of jump.
constexpr int32_t DragFrames = 4;
// The play screen's margins around the board, in cells.
const Padding BoardPadding(1.75f, 0.65f, 1.75f, 0.65f);

class RoutineHost : public Engine::Component {};

// A slide of the block whose leftmost cell is From, by Dx cells: negative to the left, positive to
// the right.
struct Move {
    Coord From;
    int32_t Dx = 0;
};

// What the bot sees of a cell: its block and its picture (-1 for a tile that matches nothing).
struct Cell {
    int32_t Block = -1;
    int32_t Picture = -1;
};

class BoardView {
public:
    // Takes a snapshot of the blocks but keeps a reference to the board's grid. It must not
    // outlive the board and is out of date as soon as anything moves.
    explicit BoardView(const Creator& board) : _grid(board.Grid()) {
        const auto blocks = board.GetBlocks();
        for (size_t b = 0; b < blocks.size(); ++b)
            for (Item* item : blocks[b]) {
                Cell cell{static_cast<int32_t>(b), -1};
                auto* picture = dynamic_cast<ISpriteItem*>(item);
                // Booster items are left without a picture even if they are sprite items, so they
                // never count towards a group.
                if (picture && !dynamic_cast<BoosterItem*>(item) && picture->Asset().SpriteIndex >= 0)
                    cell.Picture = picture->Asset().SpriteIndex;
                _cells[board.GetCoord(item)] = cell;
            }
        for (const auto& block : blocks) {
            // The first item speaks for its whole block. Empty blocks get an entry too, so that
            // the positions in these lists match Cell::Block.
            _movable.push_back(!block.empty() && block.front()->IsEnabled() && block.front()->Interactable);
            _first.push_back(block.empty() ? Coord::Default : board.GetCoord(block.front()));
            _width.push_back(static_cast<int32_t>(block.size()));
        }
    }

    // Every slide the player could make now, path clear.
    std::vector<Move> Moves() const {
        std::vector<Move> moves;
        for (size_t b = 0; b < _first.size(); ++b) {
            if (!_movable[b]) continue;
            const Coord first = _first[b];
            const int32_t last = first.x + _width[b] - 1;
            // Walks outwards from the block's edge and stops at the first cell that is taken or
            // off the grid. A block of width 2 at x = 3 with cells 1 and 2 free and 0 taken gives
            // -1 and -2.
            for (int32_t dx = -1; Open(Coord(first.x + dx, first.y)); --dx)
                moves.push_back({first, dx});
            for (int32_t dx = 1; Open(Coord(last + dx, first.y)); ++dx)
                moves.push_back({first, dx});
        }
        return moves;
    }

    // The largest group of one picture the slid block stands in once it has fallen as far as
    // it can (the rest of the board kept as it is).
    int32_t Score(const Move& move) const {
        // Works on a copy, so scoring one move leaves the view unchanged for the next.
        auto cells = _cells;
        const int32_t block = cells.at(move.From).Block;
        const int32_t width = _width[static_cast<size_t>(block)];
        std::vector<Cell> moved;
        for (int32_t i = 0; i < width; ++i) {
            const Coord c(move.From.x + i, move.From.y);
            moved.push_back(cells.at(c));
            // The block is lifted off first; otherwise its own old cells would block its path.
            cells.erase(c);
        }
        auto free = [&](int32_t x, int32_t y) {
            for (int32_t i = 0; i < width; ++i) {
                const Coord c(x + i, y);
                if (!_grid.IsValid(c) || cells.contains(c)) return false;
            }
            return true;
        };
        const int32_t x = move.From.x + move.Dx;
        int32_t y = move.From.y;
        // Rows count downwards, and the block falls as one piece: it stops when any cell below it
        // is taken or off the grid.
        while (free(x, y + 1))
            ++y;
        const int32_t fall = y - move.From.y;
        for (int32_t i = 0; i < width; ++i)
            cells[Coord(x + i, y)] = moved[static_cast<size_t>(i)];

        int32_t best = 0;
        for (int32_t i = 0; i < width; ++i) {
            const Cell& start = cells.at(Coord(x + i, y));
            if (start.Picture < 0) continue;
            std::vector<Coord> stack{Coord(x + i, y)};
            // Cells are marked when pushed, not when popped, so a cell reached from two neighbours
            // is counted once.
            std::unordered_map<Coord, bool> seen{{stack.front(), true}};
            int32_t size = 0;
            while (!stack.empty()) {
                const Coord c = stack.back();
                stack.pop_back();
                ++size;
                for (const Coord d : {Coord(1, 0), Coord(-1, 0), Coord(0, 1), Coord(0, -1)}) {
                    const Coord n(c.x + d.x, c.y + d.y);
                    auto found = cells.find(n);
                    if (found == cells.end() || found->second.Picture != start.Picture || seen.contains(n))
                        continue;
                    seen[n] = true;
                    stack.push_back(n);
                }
            }
            best = std::max(best, size);
        }
        // A match first, the larger the better; else the most tiles of one picture together; a
        // block that comes to rest lower keeps the stack down.
        return (best >= GameMode::MIN_MATCH_COUNT ? MatchScore : 0) + GroupScore * best + fall;
    }

    // The weights rank the three aims. A group of 2 that falls 3 rows scores 23, while a group of
    // 5 that counts as a match and falls 2 scores 1052. Ten rows of fall weigh as much as one more
    // tile in the group.
    static constexpr int32_t MatchScore = 1000;
    static constexpr int32_t GroupScore = 10;

private:
    bool Open(Coord c) const { return _grid.IsValid(c) && !_cells.contains(c); }

    const ModifiedGrid& _grid;
    std::unordered_map<Coord, Cell> _cells;
    std::vector<bool> _movable;
    std::vector<Coord> _first;
    std::vector<int32_t> _width;
};

// Finds a booster that can be used now and has not been tapped in this play, or returns null.
Item* UntappedSpecial(const Creator& board, const std::unordered_set<const Item*>& tapped) {
    for (auto* special : board.GetItems<BoosterItem>())
        if (special->IsEnabled() && special->Interactable && !tapped.contains(special)) return special;
    return nullptr;
}

// Copies by way of JSON, so the play can be given a level of its own while the caller's stays as
// it is for the next try.
std::unique_ptr<LevelData> Copy(const LevelData& level) {
    auto copy = std::make_unique<LevelData>();
    if (!Engine::FromJson(Engine::ToJson(level), *copy)) throw std::logic_error("A level does not copy.");
    return copy;
}

void Step() {
    Engine::World::Step(FrameSeconds);
}

} // namespace

// At least one try is made, as Judge divides by the number of tries.
BotSeedJudge::BotSeedJudge(int32_t tries) : _tries(std::max(tries, 1)) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillo-levels-XXXXXX").string();
    // mkdtemp replaces the X characters in the string itself, so the pattern afterwards holds the
    // real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder for the bot's store.");
    _folder = pattern;
    if (!Engine::PlayerPrefs::Open(_folder / "prefs.sqlite"))
        throw std::runtime_error("The bot's preference store could not be opened.");
}

// The order matters: the world goes first while the store is still open, then the store closes,
// and only then is its folder deleted. Errors in deleting are ignored because a destructor should
// not throw.
BotSeedJudge::~BotSeedJudge() {
    Engine::World::Reset();
    Engine::PlayerPrefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

SeedTrial BotSeedJudge::Judge(const LevelData& level, const LevelRows& rows) {
    SeedTrial trial = StaticSeedJudge().Judge(level, rows);
    // A level that fails the static check is returned at once, without the cost of playing it.
    if (!trial.Playable) return trial;
    int32_t moves = 0;
    for (int32_t t = 0; t < _tries; ++t) {
        // Each try has its own seed, derived from the level's: seed 10 plays with 310, 311 and so
        // on, so a verdict can be repeated.
        const Play play = PlayOnce(level, level.Seed() * 31 + t);
        trial.Wins += play.Won ? 1 : 0;
        moves += play.Moves;
    }
    trial.Tries = _tries;
    // The average covers lost plays as well as won ones.
    trial.Moves = static_cast<float>(moves) / static_cast<float>(_tries);
    return trial;
}

BotSeedJudge::Play BotSeedJudge::PlayOnce(const LevelData& level, int32_t playSeed) {
    // A fresh world forgets the player's records and picture-set state with it; the store is
    // emptied, so every play starts as a new player's would.
    Engine::World::Reset();
    Engine::PlayerPrefs::DeleteAll();
    // The reset has cleared the world, so the routines, item templates, input and camera are set
    // up again before the board is built.
    CoroutineManager::Initialize(Engine::GameObject::Create("Routines")->AddComponent<RoutineHost>());
    ItemTemplates::EnsureRegistered();
    Engine::Input::EnsureInstalled();
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();

    PlayerData::CreateLevel(Copy(level));
    const int32_t steps = LevelRows::StepsOf(level);
    const int32_t preview = GameConfiguration::Instance().NextDataRowCount();
    BoardFraming::Initialize(level.GridType, preview, camera->Aspect(), BoardPadding);
    BoardFraming::ApplyTo(*camera);
    const ModifiedGrid laidOut = BoardFraming::CreateLaidOutGrid(level.GridType);
    const ModifiedGrid grid = BoardFraming::CreateBoardGrid(laidOut, level.GridType, preview);

    Creator* board = CreatorFactory::Create(grid, steps);
    GameMode* mode = GameModeFactory::Create(board, GoalsEvaluatorFactory::Create());
    Play play;
    bool completed = false;
    // The handler is added before Begin so that no completion is missed. It writes to locals of
    // this function, which outlive the play.
    mode->Completed.Add([&](const GameCompletedEventArgs& args) {
        completed = true;
        play.Won = args.Succeed;
    });
    mode->Begin();

    SeededRandom random(playSeed);
    std::unordered_set<const Item*> tapped;
    // The limit is in game time, which moves with the steps, so a slow machine does not shorten a
    // play.
    const double end = Engine::Time::GameTimeDouble() + MaxSeconds;
    // The bot acts only when the mode accepts input, nothing is running and no booster is being
    // tracked.
    auto settled = [&] { return mode->Interactable() && !mode->IsRunning() && !mode->Boosters()->Tracked(); };
    while (!completed && play.Moves < MaxMoves && Engine::Time::GameTimeDouble() < end) {
        Step();
        if (completed || !settled()) continue;
        // A special item on the board is set off first, as a player would.
        if (Item* special = UntappedSpecial(*board, tapped)) {
            // Remembered even if the tap has no effect; otherwise the bot could tap the same item
            // until time runs out.
            tapped.insert(special);
            const Engine::Vector3 at = special->GetTransform().Position();
            Engine::Input::InjectPointerDownAtWorld(at);
            Step();
            // The release is handled by the step at the top of the loop. A tap does not count as a
            // move.
            Engine::Input::InjectPointerUpAtWorld(at);
            continue;
        }
        const BoardView view(*board);
        const std::vector<Move> moves = view.Moves();
        if (moves.empty()) break; // nothing the bot can slide: counted as lost
        // The random draw is made first and serves twice: as the move itself when the second draw
        // is 0, and otherwise as the place where the search for the best score starts.
        size_t choice = static_cast<size_t>(random.Next(0, static_cast<int32_t>(moves.size())));
        if (random.Next(0, RandomSlideOdds) != 0) {
            // Scores are never negative, so the first move looked at always replaces this.
            int32_t best = -1;
            for (size_t i = 0; i < moves.size(); ++i) {
                // Ties go to the move the random draw landed on, then to the earliest.
                const size_t at = (choice + i) % moves.size();
                const int32_t score = view.Score(moves[at]);
                if (score > best) best = score, choice = at;
            }
        }
        const Move& move = moves[choice];
        const Engine::Vector2 from = board->Grid().GetPosition(move.From);
        const Engine::Vector2 to = board->Grid().GetPosition(Coord(move.From.x + move.Dx, move.From.y));
        const Engine::Vector3 start(from.x, from.y, 0), finish(to.x, to.y, 0);
        Engine::Input::InjectPointerDownAtWorld(start);
        Step();
        for (int32_t i = 1; i <= DragFrames; ++i) {
            // Moves a quarter of the way per frame, at 0.25, 0.5, 0.75 and 1, and so ends exactly
            // on the target cell.
            Engine::Input::InjectPointerMoveAtWorld(start +
                                                    (finish - start) * (static_cast<float>(i) / DragFrames));
            Step();
        }
        Engine::Input::InjectPointerUpAtWorld(finish);
        ++play.Moves;
    }
    // Clears the world while the locals that the completion handler refers to still exist.
    Engine::World::Reset();
    return play;
}

} // namespace Vesk::Quillo::Levels
