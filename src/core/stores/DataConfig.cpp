/*
 * Builds the table of milestone gifts once, row by row, from the fixed halfway gifts and the
 * computed end gifts, and looks rows up by pack and block.
 */
#include "core/stores/DataConfig.h"

#include "core/levels/DataLevel.h"

#include <algorithm>
#include <array>

namespace tavorin {
namespace {

constexpr int kBlocksPerPack = 5;
constexpr int kFirstFullCoins = 50;
constexpr int kFullCoins = 100;

struct Gift {
    int type;
    int value;
};

constexpr Gift coins(int amount) {
    return {DataLevelGift::kCoins, amount};
}

constexpr Gift skin(int id) {
    return {DataLevelGift::kSkin, id};
}

// One row for each pack. If kPackCount grew without new rows here, the added packs would silently
// give zero coins.
constexpr std::array<std::array<Gift, kBlocksPerPack>, kPackCount> kHalfGifts{{
    {skin(3), coins(50), coins(50), skin(6), coins(50)},
    {skin(9), coins(50), coins(50), coins(50), coins(50)},
    {skin(12), coins(50), coins(50), coins(80), coins(100)},
    {skin(15), coins(50), coins(50), coins(100), coins(100)},
    {skin(18), coins(50), coins(50), coins(100), coins(100)},
    {skin(21), coins(50), coins(80), coins(100), coins(100)},
    {skin(27), coins(50), coins(80), coins(100), coins(100)},
    {skin(33), coins(50), coins(80), coins(100), coins(100)},
    {coins(50), coins(50), coins(80), coins(100), coins(100)},
    {coins(50), coins(50), coins(80), coins(100), coins(100)},
}};

/// A pack's first block ends in coins, and each of the others in one of the props.
constexpr Gift fullGift(int pack, int block) {
    // The block number itself serves as the gift's type: block 1 gives kCutValue and block 4
    // kDoubleLife. Reordering the enumeration would change the gifts.
    return block == 0 ? coins(pack == 0 ? kFirstFullCoins : kFullCoins) : Gift{block, 1};
}

} // namespace

void DataConfig::Init() {
    // Cleared so that a second Init does not append the rows again.
    dataLevelGiftList.clear();
    for (int pack = 0; pack < kPackCount; ++pack) {
        for (int block = 0; block < kBlocksPerPack; ++block) {
            const Gift half = kHalfGifts[pack][block];
            const Gift full = fullGift(pack, block);
            dataLevelGiftList.push_back({half.type, half.value, full.type, full.value});
        }
    }
}

const DataLevelGift& DataConfig::GetlevelGift(int mode, int indexRange) const {
    // Pack 2, block 3 is row 13. Only the sum is clamped, so block 5 of a pack reads the next
    // pack's first row. Init must have filled the list.
    return dataLevelGiftList[std::clamp(mode * kBlocksPerPack + indexRange, 0,
                                        kPackCount * kBlocksPerPack - 1)];
}

} // namespace tavorin
