#include "core/theme/Animations.h"
#include "core/theme/Widgets.h"
#include "gameplay/game/GameScreen.h"
#include "gameplay/game/UIPropManage.h"

namespace tavorin {
namespace {

using Handler = void (GameScreen::*)();

struct PropKey {
    std::string_view icon;
    Handler exchange;
    Handler buy;
    Handler locked;
};

/// In the order of Prop.
constexpr std::array<PropKey, kProps.size()> kKeys{{
    {"halve", &GameScreen::BricksCutValueExchange, &GameScreen::BricksCutValueBuy,
     &GameScreen::BricksCutValueForbidOpen},
    {"cut-row", &GameScreen::BricksCutRowExchange, &GameScreen::BricksCutRowBuy,
     &GameScreen::BricksCutRowForbidOpen},
    {"extra-balls", &GameScreen::AddBallsExchange, &GameScreen::AddBallsBuy, &GameScreen::AddballsForbidOpen},
    {"shield", &GameScreen::DoubleLifeExchange, &GameScreen::DoubleLifeBuy,
     &GameScreen::DoubleLifeForbidOpen},
}};

constexpr TextStyle kLabel = theme::kValue.sized(22);

/// Where the used cover and the two tips lie: over the key and its depth.
constexpr Place kOverKey = at::fill(0, 0, 0, -7);

/// A card that pops up over the button itself, stays a moment and fades: the bar and the field around it
/// stay clear, wherever the launcher's count stands. What it says goes under its node.
TweenAnimation& tip(Node& button, Color color) {
    Node& card = theme::panel(button, color, theme::kButtonCorner, kOverKey).node();
    card.setActive(false);
    return theme::animate(card, 1.6F,
                          {{card, Property::Scale, 0.7F, 1, Ease::OutBack, 0, 0.15F},
                           {card, Property::Alpha, 0, 1, Ease::OutQuad, 0, 0.1F},
                           {card, Property::Alpha, 1, 0, Ease::InQuad, 0.8F, 1}});
}

} // namespace

void buildPropButton(UIPropManage& button, GameScreen& screen, Prop prop) {
    const PropKey& key = kKeys.at(static_cast<std::size_t>(prop));
    const PropTerms terms = termsOf(prop);
    Node& root = button.node();

    // Returns the line under the icon.
    const auto face = [&](Ref<Node>& slot, Handler onClick, Color color, Color ink) -> Node& {
        UIButton& cap = theme::blankButton(root, color, at::fill(), handler(screen, onClick));
        slot = cap.node();
        theme::icon(theme::faceOf(cap), key.icon, at::center(0, 17, {44, 44}), ink);
        return theme::row(theme::faceOf(cap), 6, at::center(0, -27, {110, 28}));
    };

    Node& owned = face(button.mExchangeGameObject, key.exchange, theme::kRaised, theme::kInk);
    button.mExchangeText = theme::word(owned, "", kLabel);

    Node& price = face(button.mBuyGameObject, key.buy, theme::kRaised, theme::kInk);
    theme::coin(price, at::size(24, 24));
    theme::word(price, std::to_string(terms.price), kLabel.colored(theme::kGold));

    Node& lock = face(button.mForbidOpen, key.locked, theme::kCard, theme::kMuted);
    theme::icon(lock, "lock", at::size(24, 24), theme::kMuted);

    button.mForbidGameObject = theme::cover(root, kOverKey);
    theme::panel(*button.mForbidGameObject, theme::kNight.withAlpha(0.65F), theme::kButtonCorner, at::fill());

    button.mBuyTipAnimation = tip(root, theme::kGo);
    theme::icon(button.mBuyTipAnimation->node(), "check", at::size(52, 52), theme::kField);
    button.mForbidTipAnimation = tip(root, theme::kInk);
    theme::paragraph(button.mForbidTipAnimation->node(), "From stage " + std::to_string(terms.openLevel),
                     kLabel.colored(theme::kField).aligned(Align::Center), 112);
}

} // namespace tavorin
