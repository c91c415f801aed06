// Cost of saving and reading the largest player record on the real SQLite store.
//
// The stand-in is shaped like the current level record with a full saved board: a level
// definition's scalars, a goal, and 100 tile records of two classes under a "Type" key, each with
// its cell. Every save is a committed, synced SQLite write, as in the game.
#include "framework/serialization/JsonPrefs.h"
#include "framework/serialization/TypeJsonConverter.h"

#include "engine/store/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PrefsBench {

// Fields hands each member to a visitor with its JSON key, here and in the records below. A member
// missing from that list is not part of the record.
struct Cell {
    int x = 0;
    int y = 0;
    template <class V> void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
};

class Tile {
public:
    // Items owns its tiles through pointers to Tile, so deleting a FrozenTile needs a virtual
    // destructor.
    virtual ~Tile() = default;
    Cell Coord;
    int SpriteIndex = 0;
    int Health = 1;
    bool IsEnabled = true;
    int BlockType = 0;
    int Order = 0;
    template <class V> void Fields(V& v) {
        v("Coord", Coord);
        v("SpriteIndex", SpriteIndex);
        v("Health", Health);
        v("IsEnabled", IsEnabled);
        v("BlockType", BlockType);
        v("Order", Order);
    }
};

class FrozenTile : public Tile {
public:
    int Layers = 2;
    template <class V> void Fields(V& v) {
        // A member template cannot be virtual, so the base's fields are visited by an explicit
        // call. Without it a frozen tile would be written without its cell, picture and other
        // shared members.
        Tile::Fields(v);
        v("Layers", Layers);
    }
};

enum class TileType { None = 0, Picture = 1, Frozen = 2 };

} // namespace PrefsBench

// Ties each enum value to the class it stands for, which is how the converter below knows the tile
// classes. The specialization cannot be written inside PrefsBench, so that namespace is closed
// before it and opened again later.
template <> struct Engine::EnumInfo<PrefsBench::TileType> {
    using TileType = PrefsBench::TileType;
    using Attribute = Vesk::Quillo::CustomTypeAttribute<PrefsBench::Tile>;
    static constexpr std::string_view Name = "TileType";
    // None has no class. A further tile class needs a TileType value, an entry here and a larger
    // array size.
    static inline const std::array<Engine::EnumEntry<TileType, std::optional<Attribute>>, 3> Table{{
        {TileType::None, "None", std::nullopt},
        {TileType::Picture, "Picture", Vesk::Quillo::CustomType<PrefsBench::Tile, PrefsBench::Tile>()},
        {TileType::Frozen, "Frozen", Vesk::Quillo::CustomType<PrefsBench::FrozenTile, PrefsBench::Tile>()},
    }};
};

// Must stand before the first use of the converter for this pointer type, so it comes ahead of
// BoardPrefsData and the benchmarks.
template <>
struct Engine::JsonConverter<std::unique_ptr<PrefsBench::Tile>>
    : Vesk::Quillo::TypeJsonConverter<PrefsBench::Tile, PrefsBench::TileType> {};

namespace PrefsBench {

class BoardPrefsData : public Vesk::Serialization::PrefsData {
public:
    QUILLO_TYPE_NAME("Vesk.Bench.BoardPrefsData")

    int ID = 0;
    int GameModeType = 0;
    int AssetIndex = 0;
    float ImageDensity = 0.5f;
    int MandatoryHeight = 4;
    int GridType = 0;
    int Seed = -1;
    int CollectedCount = 0;
    int Step = 0;
    double ElapsedTime = 0;
    int Status = 0;
    std::vector<int> Goals;
    std::vector<std::unique_ptr<Tile>> Items;

    template <class V> void Fields(V& v) {
        v("ID", ID);
        v("GameModeType", GameModeType);
        // The key differs from the member's name. It is the key that ties a stored value to the
        // member, so renaming the member alone does not change the record.
        v("AssetType", AssetIndex);
        v("ImageDensity", ImageDensity);
        v("MandatoryHeight", MandatoryHeight);
        v("GridType", GridType);
        v("Seed", Seed);
        v("CollectedCount", CollectedCount);
        v("Step", Step);
        v("ElapsedTime", ElapsedTime);
        v("Status", Status);
        v("Goals", Goals);
        v("Items", Items);
    }

protected:
    // Touches only these two members; the others keep what they hold. A record that has just been
    // reset therefore has no items, which the counter in JsonPrefsRead would show as 0.
    void OnReset() override {
        ID = 1;
        Items.clear();
    }
};

// Uses no random numbers, so each call gives the same record and the four benchmarks work on equal
// data.
BoardPrefsData FullBoard() {
    BoardPrefsData board;
    board.ID = 137;
    board.Step = 6;
    board.ElapsedTime = 73.25;
    board.Goals = {10};
    for (int i = 0; i < 100; ++i) {
        // Indices 0, 7, 14 and so on to 98 are frozen: 15 frozen tiles and 85 plain ones.
        std::unique_ptr<Tile> tile = i % 7 == 0 ? std::make_unique<FrozenTile>() : std::make_unique<Tile>();
        // Ten tiles to a row: tile 37 lies at (7, 3), with sprite 185 % 9 = 5, block type 1 and
        // order 1.
        tile->Coord = {i % 10, i / 10};
        tile->SpriteIndex = (i * 5) % 9;
        tile->BlockType = i % 4;
        tile->Order = i % 3;
        board.Items.push_back(std::move(tile));
    }
    return board;
}

// The shared store on a file of the benchmark's own, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillo-bench-XXXXXX").string();
        // mkdtemp writes the unique name over the X characters in place, which is why it gets the
        // string's own buffer. If no folder can be made, the run stops before a store is opened.
        if (!mkdtemp(pattern.data())) std::abort();
        _folder = pattern;
        Engine::PlayerPrefs::Open(_folder / "prefs.sqlite");
    }
    ~BenchStore() {
        // The store is closed before its folder is deleted, so the database file is no longer in
        // use. The error_code overload reports a failed removal without throwing, as a destructor
        // must not let an exception out.
        Engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
};

using Vesk::Serialization::JsonPrefs;

// The store is declared first, so it outlives the board and the saves. The record's size is taken
// before the loop and costs no measured time.
void JsonPrefsSave(benchmark::State& state) {
    BenchStore store;
    BoardPrefsData board = FullBoard();
    state.counters["bytes"] = static_cast<double>(JsonPrefs::Serializer().Serialize(board).size());
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonPrefs::Save(board));
}
BENCHMARK(JsonPrefsSave)->Unit(benchmark::kMicrosecond);

void JsonPrefsRead(benchmark::State& state) {
    BenchStore store;
    // One save before the loop gives the reads a stored record to find.
    JsonPrefs::Save(FullBoard());
    size_t items = 0;
    for (auto _ : state) {
        std::unique_ptr<BoardPrefsData> board = JsonPrefs::Read<BoardPrefsData>();
        items = board->Items.size();
        benchmark::DoNotOptimize(board.get());
    }
    // 100 when the stored record was read, not replaced by a fresh one.
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(JsonPrefsRead)->Unit(benchmark::kMicrosecond);

// The two halves without the store, to tell JSON work from SQLite work.
void SerializeOnly(benchmark::State& state) {
    BoardPrefsData board = FullBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonPrefs::Serializer().Serialize(board));
}
BENCHMARK(SerializeOnly)->Unit(benchmark::kMicrosecond);

// The text is made once, outside the loop. Each iteration parses it, builds the 100 tiles and
// destroys them again, so freeing the record counts too.
void DeserializeOnly(benchmark::State& state) {
    const std::string text = JsonPrefs::Serializer().Serialize(FullBoard());
    for (auto _ : state)
        benchmark::DoNotOptimize(JsonPrefs::Serializer().Deserialize<BoardPrefsData>(text));
}
BENCHMARK(DeserializeOnly)->Unit(benchmark::kMicrosecond);

} // namespace PrefsBench
