#pragma once
// The player's picture sets for the whole run: the states (read once, kept, saved after every
// change), the set the board shows now, the no-repeat draw of the set a level shows, and the ways
// a set is unlocked.
//
// The draw takes the selected sets not yet recorded in the shown list (ShownAssetTypesPrefsData);
// when every selected set has been recorded a new cycle starts with an empty list. Using a set
// for a level records it too, or, when it is already in the list, cuts the list after it.
#include "game/data/pictures/Asset.h"
#include "game/data/pictures/ChooseImageData.h"
#include "game/data/pictures/ChooseImagePrefsData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk::Quillo {

class ChooseImageManager {
public:
    using DataPtr = std::shared_ptr<ChooseImageData>;
    using SpriteList = Asset::SpriteList;

    // The set the board shows now (none until a set is chosen) and the one before the last change.
    static const DataPtr& CurrentAsset();
    static const DataPtr& OldAsset();

    // New lists, in authored order.
    static std::vector<DataPtr> GetAll();
    // By current type: GetAllByAssetType(Default) lists every unlocked set.
    static std::vector<DataPtr> GetAllByAssetType(AssetType type);
    static std::vector<DataPtr> GetSelectedDatas();
    static std::vector<DataPtr> GetSelectedImageDatas();
    // Throws std::out_of_range for a name without a state.
    static DataPtr GetData(AssetName name);

    // The pictures of a set, making it current and recording it in the shown list; none draws a set.
    static SpriteList GetSprites(const DataPtr& data);
    static SpriteList GetSprites(AssetName name);
    // The pictures for a level's set index: the set when it is selected, else a drawn one. An index
    // that is no set index (-1 for a level not yet given a set) draws one as well.
    static SpriteList GetSprites(int32_t index);
    static SpriteList GetSelectedSprites(AssetName name);
    // A picture index of the current set; draws a current set first when there is none.
    static bool IsValidIndex(int32_t index);

    // The no-repeat draw among the selected sets; seed -1 takes the clock. Does not make it current.
    static DataPtr GetRandomImageData(int32_t seed);
    // Draws with the clock, makes the set current and gives a copy of its pictures.
    static SpriteList GetRandomSprites();
    static void UpdateAsset(const DataPtr& data);
    static void Save();

    // Unlocking, each saving the states. By level: the first locked Level set whose Amount is at
    // most the won level's ID, at most one per win.
    static DataPtr UnlockByLevel(int32_t levelId);
    // By videos: one video watched for a Rewarded set lowers its Amount; the last one unlocks it.
    static DataPtr AddRewardedVideo(AssetName name);
    // By reward: one uniformly drawn set among those still locked as Rewarded.
    static DataPtr UnlockRandomRewarded();
    // By purchase: every set of that name still locked as Shop; how many were unlocked.
    static int UnlockPurchased(AssetName name);
    // By VIP: every set still locked as VIP.
    static std::vector<DataPtr> UnlockVIP();

    // Forgets the kept states and the current set (tests; the world's reset does it too).
    static void ResetForTests();

private:
    static ChooseImagePrefsData& Record();
    static std::vector<DataPtr> Where(bool (*keep)(const ChooseImageData&, AssetType), AssetType type);
    static void RecordShown(int32_t index);
};

} // namespace Vesk::Quillo
