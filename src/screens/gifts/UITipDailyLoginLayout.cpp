/*
 * Builds the daily login dialog: the amount at the top, a calendar of seven days, the Collect
 * button and a celebration that covers the card. A day stacks its base look, the look of today,
 * the picture with the coins and the collected look, and UILoginDayItem picks among them by
 * switching nodes on and off. While the days are built, the loop gathers the animation tracks that
 * the celebration will play.
 */
#include "core/theme/Animations.h"
#include "core/theme/Frames.h"
#include "core/theme/Rewards.h"
#include "screens/gifts/UITipDailyLogin.h"

namespace tavorin {
namespace {

constexpr int kColumns = 3;
constexpr float kGap = 15;
constexpr float kCorner = 24;
// The two gaps come off the width before it is split in three. Six days then fill two rows, and
// the seventh has a row to itself at full width.
constexpr Vec2 kDaySize{(theme::kContentWidth - 2 * kGap) / kColumns, 176};
constexpr Vec2 kLastDaySize{theme::kContentWidth, 176};
constexpr float kTagHeight = 42;
constexpr float kDimming = 0.55F;
constexpr Place kBadgePlace = at::topRight(12, 12, {48, 48});

/// The heap grows with the day's coins.
constexpr std::array<std::string_view, kLoginStreakDays> kDayArt{
    "Gifts/coins-1", "Gifts/coins-2", "Gifts/coins-2", "Gifts/coins-3",
    "Gifts/coins-4", "Gifts/coins-4", "Gifts/chest"};

/// The strip along the top of a day. Returns the day's number.
Text& dayTag(Node& look, Color color, Color ink) {
    Node& strip = look.addChild(
        "Tag", {.anchorMin{0, 1}, .anchorMax{1, 1}, .pivot{0.5F, 1}, .sizeDelta{0, kTagHeight}});
    strip.clips = true;
    // The panel reaches 24 below the strip and is clipped there, which leaves the upper corners
    // round and the lower edge straight.
    theme::panel(strip, color, kCorner, at::fill(0, 0, 0, -kCorner));
    Node& line = theme::row(strip, 7, at::fill());
    theme::word(line, "Day", theme::kCaption.colored(ink));
    // Empty until UILoginDayItem::SetState writes the number.
    return theme::word(line, "", theme::kCaption.colored(ink));
}

Node& tick(Node& parent, const Place& place) {
    Node& badge = theme::panel(parent, theme::kGo, theme::kRound, place).node();
    // The inset grows with the badge, about 8.6 for the size of 48 and 11.5 for 64, so the check
    // keeps its proportions.
    theme::icon(badge, "check", at::fill(place.sizeDelta.x * 0.18F), theme::kField);
    return badge;
}

/// Returns the tick that collecting stamps on today.
Node& buildDay(UILoginDayItem& day, std::string_view art, bool last) {
    Node& root = day.node();
    Node& common = root.addChild("Common", at::fill());
    theme::panel(common, theme::kNight, kCorner, at::fill());
    day.mCommonId = dayTag(common, last ? theme::kVideo : theme::kRaised, theme::kInk);
    day.mCommon = common;

    Node& today = root.addChild("Today", at::fill());
    // Three panels lie on one another: a halo 9 beyond the day, a gold one 3 beyond it and a
    // raised one 2 inside, which leaves a gold rim of 5. The corner radius changes by the same
    // amounts, 33, 27 and 22, so the curves stay parallel.
    Node& halo = theme::panel(today, theme::kGold.withAlpha(0.35F), kCorner + 9, at::fill(-9)).node();
    theme::sway(halo, Property::Alpha, 0.2F, 1, 1.4F);
    theme::panel(today, theme::kGold, kCorner + 3, at::fill(-3));
    theme::panel(today, theme::kRaised, kCorner - 2, at::fill(2));
    day.mGetId = dayTag(today, theme::kGold, theme::kField);
    theme::glow(today, theme::kGold.withAlpha(0.45F), at::fill(0, kTagHeight - 10, 0, 20));
    day.mGet = today;

    // The wide last day has its picture on the left and its coins on the right. The others have
    // the picture in the middle and the coins below.
    const Place artPlace = last ? at::center(-84, -20, {152, 114}) : at::center(0, 2, {122, 84});
    theme::picture(root, art, artPlace);
    day.mRewardCount = last ? theme::label(root, "", theme::kHero.sized(68), at::center(88, -21, {170, 80}))
                            : theme::label(root, "", theme::kValue.sized(32), at::bottom(0, 26, {130, 40}));

    // A collected day is dimmed, and a tick takes the place of its coins.
    Node& got = theme::panel(root, theme::kCard.withAlpha(kDimming), kCorner, at::fill()).node();
    // This mix is the colour that the veil above gives to the base panel, so the opaque patch
    // hides the picture without showing as a patch.
    theme::panel(got, theme::kNight.mixedWith(theme::kCard, kDimming), 0, artPlace);
    tick(got, at::center(0, 0, {64, 64}));
    day.mGot = got;
    return tick(today, kBadgePlace);
}

} // namespace

void buildDailyLogin(UITipDailyLogin& dialog) {
    Node& card = theme::dialogCard(dialog, "Daily reward");
    dialog.mRewardCounttext = theme::coinAmount(card, at::size(theme::kContentWidth, 88));

    Node& calendar = card.addChild("Calendar", at::size(theme::kContentWidth, 0));
    calendar.add<LayoutGroup>(kColumns, Vec2{kGap, kGap});
    std::vector<TweenAnimation::Track> collecting;
    for (std::size_t index = 0; index < dialog.mLoginDays.size(); ++index) {
        const bool last = index + 1 == dialog.mLoginDays.size();
        const Vec2 size = last ? kLastDaySize : kDaySize;
        auto& day = calendar.addChild("Day", at::size(size.x, size.y)).add<UILoginDayItem>();
        // Every day's tick gets a track, since which day is today is known only in SetStates. The
        // ticks of the other days stay unseen inside their inactive look of today.
        collecting.push_back({buildDay(day, kDayArt[index], last), Property::Scale, 0, 1, Ease::OutBack});
        dialog.mLoginDays[index] = day;
    }

    theme::paragraph(card, "Come back tomorrow for more!");
    Node& collect =
        theme::primaryButton(card, "Collect", handler(dialog, &UITipDailyLogin::GetReward)).node();
    collecting.push_back({collect, Property::Alpha, 1, 0.35F});

    Node& reward = theme::unarranged(theme::cover(card));
    theme::coinFountain(reward, at::center(0, 40));
    // The tracks move nodes elsewhere in the card but belong to the celebration, which is inactive
    // until GetReward shows it.
    theme::animate(reward, 0.3F, std::move(collecting)).autoPlay = true;
    reward.setActive(false);
    dialog.mReward = reward;
}

} // namespace tavorin
