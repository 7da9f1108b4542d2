#include "core/theme/Frames.h"
#include "screens/store/CoinReceiverCoin.h"
#include "screens/store/UIIAP.h"
#include "screens/store/UIIAPItem.h"

namespace tavorin {
namespace {

constexpr float kRowWidth = 604;
constexpr float kRowGap = 12;
/// Between the rows and the card's sides.
constexpr float kCardSide = 32;
constexpr float kCardWidth = kRowWidth + 2 * kCardSide;
/// Where the counter's coin stands, from the middle of the shower's frame: the coins fly there.
constexpr Vec2 kCounterCoin{-272, 402};
/// From the counter's middle to its coin.
constexpr float kCounterToCoin = 60;
/// The shower's frame hangs from the card's top, so that its middle is this far under it and the counter's
/// coin stands in the header.
constexpr float kShowerMiddle = kCounterCoin.y + theme::kSheetHeaderMiddle;
constexpr int kShowerCoins = 16;

/// One coin more for each pack, stacked like a pyramid.
void coinHeap(Node& row, std::size_t count) {
    constexpr std::array<Vec2, kCoinPacks.size()> kPlaces{
        {{0, 0}, {30, 0}, {15, 22}, {-30, 0}, {-15, 22}, {0, 44}}};
    Rect bounds;
    for (std::size_t index = 0; index < count; ++index) {
        bounds.min.x = std::min(bounds.min.x, kPlaces[index].x);
        bounds.max = {std::max(bounds.max.x, kPlaces[index].x), std::max(bounds.max.y, kPlaces[index].y)};
    }
    for (std::size_t index = count; index-- > 0;) {
        const Vec2 offset = kPlaces[index] - bounds.center();
        theme::coin(row, at::left(76 + offset.x, offset.y, {50, 50}));
    }
}

/// The rows share the list's height, so that they fill the card on any screen.
Place rowPlace(std::size_t index) {
    constexpr auto kCount = static_cast<float>(kCoinPacks.size());
    const auto above = static_cast<float>(index);
    return {{0, 1 - (above + 1) / kCount}, {1, 1 - above / kCount}, {0.5F, 0.5F}, {}, {0, -kRowGap}};
}

UIIAPItem& packRow(Node& list, std::size_t index) {
    Node& row = theme::panel(list, theme::kNight, theme::kButtonCorner, rowPlace(index)).node();
    auto& item = row.add<UIIAPItem>();
    coinHeap(row, index + 1);
    item.mPriceText =
        theme::label(row, "", theme::kValue.sized(40).aligned(Align::Left), at::left(232, 0, {160, 52}));
    item.mDiscountText =
        theme::label(row, "", theme::kValue.sized(30).colored(theme::kDanger), at::left(376, 12, {96, 40}));
    if (kCoinPacks[index].discountPercent != 0)
        theme::label(row, "off", theme::kCaption.sized(22), at::left(376, -20, {96, 28}));
    UIButton& buy = theme::blankButton(row, theme::kGo, at::right(90, 3, {148, 80}),
                                       handler(item, &UIIAPItem::BuyDiamond));
    item.mCashText =
        theme::label(theme::faceOf(buy), "Buy", theme::kValue.colored(theme::kField), at::fill(10));
    return item;
}

/// A spiral by the golden angle spreads any number of coins evenly.
Vec2 showerPlace(int index) {
    const auto turn = static_cast<float>(index + 1);
    return direction(turn * 137.5F) * 52 * std::sqrt(turn);
}

} // namespace

void buildCoinStore(UIIAP& store) {
    Node& card = theme::sheet(store, "Coins", kCardWidth);
    theme::closeButton(store, card);

    // Half a gap above the first row and below the last, so that the rows' own edges keep to the header's and
    // the card's.
    constexpr float kHalfGap = kRowGap / 2;
    Node& list = card.addChild("Packs", at::fill(kCardSide, theme::kSheetHeader - kHalfGap, kCardSide,
                                                 theme::kSheetFooter - kHalfGap));
    for (std::size_t index = 0; index < kCoinPacks.size(); ++index)
        store.mStoreItemList.emplace_back(packRow(list, index));

    constexpr float kCounterIn = kCardWidth / 2 + kCounterCoin.x + kCounterToCoin;
    store.mDiamondText =
        theme::coinCounter(card, at::topLeft(kCounterIn, theme::kSheetHeaderMiddle, theme::kCounterSize),
                           handler(store, &UIIAP::AddStars));
    Node& shower = card.addChild("Shower", at::top(0, kShowerMiddle, {}));
    for (int index = 0; index < kShowerCoins; ++index) {
        const Vec2 place = showerPlace(index);
        auto& coin =
            theme::coin(shower, at::center(place.x, place.y, {48, 48})).node().add<CoinReceiverCoin>();
        coin.counterPosition = kCounterCoin;
        store.coins.emplace_back(coin);
    }
}

} // namespace tavorin
