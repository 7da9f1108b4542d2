#include "core/theme/Frames.h"
#include "screens/store/CoinReceiverCoin.h"
#include "screens/store/UIIAP.h"
#include "screens/store/UIIAPItem.h"

namespace tavorin {
namespace {

/// The rows are as tall as puts the card's title on a line with the counter.
constexpr Vec2 kRowSize{604, 117};
constexpr Vec2 kCounterCoin{-272, 402};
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

UIIAPItem& packRow(Node& list, std::size_t index) {
    Node& row =
        theme::panel(list, theme::kNight, theme::kButtonCorner, at::size(kRowSize.x, kRowSize.y)).node();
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
    Node& card = theme::dialogCard(store, "Coins");
    card.setWidth(kRowSize.x + 64);
    theme::closeButton(store, card);

    Node& list = theme::column(card, 12, at::size(kRowSize.x, 0));
    for (std::size_t index = 0; index < kCoinPacks.size(); ++index)
        store.mStoreItemList.emplace_back(packRow(list, index));

    Node& overlay = theme::unarranged(card.addChild("Overlay", at::fill()));
    store.mDiamondText =
        theme::coinCounter(overlay, at::center(kCounterCoin.x + 60, kCounterCoin.y, theme::kCounterSize),
                           handler(store, &UIIAP::AddStars));
    for (int index = 0; index < kShowerCoins; ++index) {
        const Vec2 place = showerPlace(index);
        auto& coin =
            theme::coin(overlay, at::center(place.x, place.y, {48, 48})).node().add<CoinReceiverCoin>();
        coin.counterPosition = kCounterCoin;
        store.coins.emplace_back(coin);
    }
}

} // namespace tavorin
