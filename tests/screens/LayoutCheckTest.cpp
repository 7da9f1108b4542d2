// Every screen and dialog at the shapes of the phones and tablets that players hold, read through the scene:
// all that shows lies on the screen and inside the safe area, nothing covers a control or a text, no text
// spills out of its box or comes near a close button, touch targets are large enough, the bars of a screen
// keep to its edges under the banner's strip and a pop-up stands in the middle of the safe area. On a game
// screen the balls turn at an edge that the player sees, and the height that the field does not need lies
// in one band.
#include "core/LayerManager.h"
#include "core/stores/DataLogin.h"
#include "core/stores/DataTheme.h"
#include "core/views/CurrentTopDialog.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/Field.h"
#include "gameplay/game/UIPropManage.h"
#include "gameplay/launcher/Shooter.h"
#include "kit/ads/AdSdk.h"
#include "kit/clients/local/PlaceholderAd.h"
#include "kit/consent/AgeGate.h"
#include "kit/dialogs/ZQAdBreak.h"
#include "kit/dialogs/ZQCommonMsgDialog.h"
#include "kit/promotion/SelfAdDialogs.h"
#include "kit/startup/AdLogicManager.h"
#include "screens/consent/UIGDPRConfirmDialog.h"
#include "screens/home/UIHome.h"
#include "screens/home/UILoadingScene.h"
#include "screens/levels/UILevel.h"
#include "screens/packs/UIMenu.h"
#include "screens/prompts/UITipPayConfirm.h"
#include "screens/quests/UIQuest.h"
#include "screens/results/UILevelWin.h"
#include "screens/skins/SkinUnlock.h"
#include "screens/skins/UISkin.h"
#include "screens/store/UIIAP.h"
#include "support/Play.h"
#include "support/Shapes.h"
#include "tools/ToolsProject.h"
#include "tools/editor/UIEdit.h"
#include "tools/editor/UIEditItems.h"
#include "tools/project/AuthoringProject.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

constexpr float kSmallestTarget = 80;
/// No control may stand in it: a banner may cover it.
constexpr float kBannerZone = 100;
/// How far the controls of a bar may stand from the edge that it keeps to: a bar's own margin. A bar that
/// floats stands a hundred and more away on a tall phone.
constexpr float kBarTolerance = 50;
/// How far a pop-up may stand from the middle of the safe area.
constexpr float kOffCentre = 8;
/// Overlaps and overruns smaller than this are rounding, or a shadow's edge.
constexpr float kSlack = 2;
/// What stands on a screen keeps this far from its safe edges; only bars and backgrounds reach them.
constexpr float kEdgeMargin = 8;
/// A text keeps this far from a close button's cross, so that neither crowds the other.
constexpr float kCloseClearance = 40;
/// A band of the bare field above the ceiling taller than this reads as more field.
constexpr float kBareBand = 40;

/// Controls that are smaller than a finger by design, by the text that they show or their name, with the
/// reason.
const std::map<std::string, std::string, std::less<>> kSmallByDesign{};

/// Pop-ups that stand off the middle by design, with the reason.
const std::map<std::string, std::string, std::less<>> kOffCentreByDesign{
    {"level won", "its stars rise above the card, which keeps the middle"},
    {"own interstitial", "it keeps clear of the banner's strip"},
    {"own quit prompt", "it keeps clear of the banner's strip"},
};

/// What may meet the screen's sides, by the name of the node that holds it, with the reason.
const std::map<std::string, std::string, std::less<>> kAtTheSidesByDesign{
    {"UIEditBrickElementItem",
     "the editor's grid has the game field's nine columns of 80, as wide as the canvas"},
};

/// How a view is framed, and so what it must keep to.
enum class Frame {
    /// A pop-up: its card stands in the middle of the safe area.
    PopUp,
    /// A screen without bars.
    Plain,
    /// A bar at the top.
    TopBar,
    /// A bar at the top and one at the bottom.
    Bars,
};

struct View {
    const char* name;
    Frame frame;
    /// Brings the view up and returns its root.
    std::function<Node&(TestGame&)> open;
    /// Has won nothing yet, so that every prop is locked; otherwise 40 levels are won.
    bool newPlayer = false;
};

template <class T>
Node& waitedFor(TestGame& game) {
    return game.waitFor<T>().node();
}

Node& topView(TestGame& game) {
    game.settle();
    return CurrentTopDialog::Instance().mCurrentTopDialog->node();
}

/// Runs an opener of the scene controller and returns the pop-up that it opened.
Node& opened(TestGame& game, const std::function<void(UIControl&)>& open) {
    open(game.control());
    return topView(game);
}

/// Over a level in play with every prop open.
Node& overLevel(TestGame& game, const std::function<void(UIControl&)>& open) {
    startLevel(game, levelOf({"9"}, 1, 100, 40));
    return opened(game, open);
}

Node& overEndless(TestGame& game, const std::function<void(UIControl&)>& open) {
    startEndless(game);
    return opened(game, open);
}

template <class T>
Node& prepared(TestGame& game) {
    T& view = UIDialog::Create<T>(*game.control().canvas);
    view.InitWidgets();
    view.Show(true);
    return waitedFor<T>(game);
}

/// A kit pop-up without the campaign that would fill its picture.
template <class T>
Node& kitPrepared(TestGame& game, const std::string& templateName) {
    ZQ::ZQFloatDialog::Create<T>(*game.control().adCanvas, templateName).Show(true);
    return waitedFor<T>(game);
}

Node& levelSelect(TestGame& game) {
    game.tap("Play");
    return waitedFor<UILevel>(game);
}

Node& levelInPlay(TestGame& game) {
    return startLevel(game, levelOf({"9"}, 40, 100, 40)).node();
}

/// Where the first ball of the last volley landed: over the first prop, where its marks rise.
constexpr float kRestingBallX = -200;

void restBallOverTheFirstProp(GameScreen& screen) {
    const Shooter& launcher = screen.GetShooter();
    launcher.mGun->setX(kRestingBallX);
    launcher.mBall->setX(kRestingBallX);
}

/// Leaves the mark of a bought prop over the button while it shows.
Node& levelWithABoughtProp(TestGame& game) {
    GameScreen& screen = startLevel(game, levelOf({"9"}, 40, 100, 40));
    restBallOverTheFirstProp(screen);
    game.tap(*screen.PropButton(Prop::CutValue));
    game.waitFor<UITipPayConfirm>().PayConfirm();
    game.wait(0.4);
    return screen.node();
}

/// Leaves the hint of a locked prop over the button while it shows.
Node& levelWithALockedPropTapped(TestGame& game) {
    GameScreen& screen = startLevel(game, levelOf({"9"}, 40));
    restBallOverTheFirstProp(screen);
    game.tap(*screen.PropButton(Prop::CutValue));
    game.wait(0.4);
    return screen.node();
}

Node& editorSaved(TestGame& game) {
    static const ToolsProject project;
    authoringProject() = AuthoringProject::at(project.path(), {});
    buildEditorScene();
    UIEdit& editor = game.waitFor<UIEdit>();
    game.tap("Brick");
    game.tap(*editor.mBrickElementItems.at(0));
    game.tap("Save");
    game.frames();
    return editor.node();
}

const std::vector<View>& views() {
    using C = UIControl;
    static const std::vector<View> table{
        // Full-screen views.
        {"home", Frame::TopBar, [](TestGame& game) -> Node& { return game.control().uiHome->node(); }},
        {"loading", Frame::Plain,
         [](TestGame& game) -> Node& {
             Node& screen = game.control().uiLoadingScene->node();
             screen.setActive(true);
             game.frames();
             return screen;
         }},
        {"level select", Frame::Bars, levelSelect},
        {"level in play", Frame::Bars, levelInPlay},
        {"level with a bought prop", Frame::Bars, levelWithABoughtProp},
        {"level with a locked prop tapped", Frame::Bars, levelWithALockedPropTapped, true},
        {"endless in play", Frame::Bars, [](TestGame& game) -> Node& { return startEndless(game).node(); }},
        {"skins", Frame::Bars,
         [](TestGame& game) -> Node& {
             levelSelect(game);
             game.tap("Icons/palette");
             return waitedFor<UISkin>(game);
         }},
        {"quests", Frame::TopBar,
         [](TestGame& game) -> Node& {
             levelSelect(game);
             game.tap("Icons/trophy");
             return waitedFor<UIQuest>(game);
         }},
        {"pack menu", Frame::Bars,
         [](TestGame& game) -> Node& {
             UIMenu& menu = UIDialog::Create<UIMenu>(*game.control().canvas);
             menu.InitWidgets();
             game.control().uiHome->JumpTo(menu);
             return waitedFor<UIMenu>(game);
         }},
        {"coin store", Frame::TopBar, prepared<UIIAP>},
        {"level editor, saved", Frame::Plain, editorSaved},

        // Pop-ups that players reach.
        {"options", Frame::PopUp, [](TestGame& game) -> Node& { return opened(game, &C::ShowOption); }},
        {"pause", Frame::PopUp, [](TestGame& game) -> Node& { return overLevel(game, &C::ShowPause); }},
        {"level won", Frame::PopUp,
         [](TestGame& game) -> Node& {
             startLevel(game, levelOf({"1"}, 1, 10));
             playVolley(game);
             return waitedFor<UILevelWin>(game);
         }},
        {"level continue", Frame::PopUp,
         [](TestGame& game) -> Node& { return overLevel(game, &C::ShowContinue); }},
        {"endless continue", Frame::PopUp,
         [](TestGame& game) -> Node& { return overEndless(game, &C::ShowContinue); }},
        {"level lost", Frame::PopUp,
         [](TestGame& game) -> Node& { return overLevel(game, &C::ShowLevelLose); }},
        {"endless lost", Frame::PopUp,
         [](TestGame& game) -> Node& { return overEndless(game, &C::ShowEndlessLose); }},
        {"level tip", Frame::PopUp,
         [](TestGame& game) -> Node& {
             levelSelect(game);
             return opened(game, [](C& control) { control.ShowTipGameLevelManual(0, 0, "", 0, ""); });
         }},
        {"no stars", Frame::PopUp, [](TestGame& game) -> Node& { return opened(game, &C::ShowNoStars); }},
        {"pay confirm", Frame::PopUp,
         [](TestGame& game) -> Node& {
             return overLevel(game,
                              [](C& control) { control.ShowPayConfirm("Halve Bricks Level!", 100, {}); });
         }},
        {"pay or watch", Frame::PopUp,
         [](TestGame& game) -> Node& { return opened(game, [](C& control) { control.ShoTipPay({}); }); }},
        {"video stars", Frame::PopUp,
         [](TestGame& game) -> Node& { return opened(game, &C::ShowVideoAddStars); }},
        {"no video", Frame::PopUp,
         [](TestGame& game) -> Node& { return opened(game, &C::ShowVideoUnavailable); }},
        {"video gift", Frame::PopUp,
         [](TestGame& game) -> Node& {
             return opened(game, [](C& control) { control.ShowVideoOpen(false); });
         }},
        {"how to play", Frame::PopUp, [](TestGame& game) -> Node& { return opened(game, &C::ShowGuide); }},
        {"props guide", Frame::PopUp,
         [](TestGame& game) -> Node& { return opened(game, &C::ShowPropsGuide); }},
        {"new prop", Frame::PopUp,
         [](TestGame& game) -> Node& { return opened(game, [](C& control) { control.ShowTipProp(15); }); }},
        {"rate", Frame::PopUp, [](TestGame& game) -> Node& { return opened(game, &C::ShowRate); }},
        {"stage unlocked", Frame::PopUp,
         [](TestGame& game) -> Node& {
             return opened(game, [](C& control) { control.ShowUnlockStage(40); });
         }},
        {"reward", Frame::PopUp,
         [](TestGame& game) -> Node& {
             return opened(game, [](C& control) { control.ShowAchievement(RewardType::Diamond, 100); });
         }},
        {"skin purchase", Frame::PopUp,
         [](TestGame& game) -> Node& {
             return opened(game, [](C& control) {
                 const SkinPrice& price = DataTheme::GetSkinPrices()[1];
                 control.ShowSkinPayConfirm(1, price, unlockOf(price.price), {});
             });
         }},
        {"new skin", Frame::PopUp,
         [](TestGame& game) -> Node& { return opened(game, [](C& control) { control.ShowTipNewSkin(1); }); }},
        {"daily login", Frame::PopUp,
         [](TestGame& game) -> Node& {
             return opened(game, [](C& control) { control.ShowDailyLogin(loginWeekOn(3)); });
         }},
        {"free gift", Frame::PopUp, [](TestGame& game) -> Node& { return opened(game, &C::ShowFreeGift); }},
        {"video gift paid", Frame::PopUp,
         [](TestGame& game) -> Node& { return opened(game, &C::ShowSpecialAdsGetGift); }},
        {"debug", Frame::PopUp,
         [](TestGame& game) -> Node& { return opened(game, [](C& control) { control.ShowGameDebug({}); }); }},
        {"game consent", Frame::PopUp, prepared<UIGDPRConfirmDialog>},

        // The service kit's pop-ups.
        {"message", Frame::PopUp,
         [](TestGame& game) -> Node& {
             ZQ::ZQCommonMsgDialog::Show(
                 "A new version", "It plays better.", [] {}, [] {}, *game.control().adCanvas);
             return topView(game);
         }},
        {"quit", Frame::PopUp,
         [](TestGame& game) -> Node& {
             ZQ::AdLogicManager::Instance().ShowQuit();
             return topView(game);
         }},
        {"kit consent", Frame::PopUp,
         [](TestGame& game) -> Node& {
             ZQ::AdLogicManager::Instance().ShowGDPRDialog();
             return waitedFor<ZQ::UIGDPRConfirmDialog>(game);
         }},
        {"ad break", Frame::PopUp,
         [](TestGame& game) -> Node& {
             ZQ::AdLogicManager::Instance().GetAdBreakItem().get<ZQ::ZQAdBreak>()->Show(true);
             return waitedFor<ZQ::ZQAdBreak>(game);
         }},
        {"rewarded video", Frame::PopUp,
         [](TestGame& game) -> Node& {
             ZQ::AdSdk::Instance().ShowRewardedVideo(nullptr);
             return waitedFor<ZQ::PlaceholderAd>(game);
         }},
        {"own interstitial", Frame::PopUp,
         [](TestGame& game) -> Node& { return kitPrepared<ZQ::SelfAdInterstitial>(game, "ZQAdsWindow"); }},
        {"own quit prompt", Frame::PopUp,
         [](TestGame& game) -> Node& { return kitPrepared<ZQ::SelfAdQuitDialog>(game, "ZQAdQuit"); }},
        {"age gate", Frame::PopUp,
         [](TestGame& game) -> Node& {
             ZQ::ZQAgeGate::ShowAgeGate(*game.control().adCanvas, "https://example.org/privacy", [] {});
             return waitedFor<ZQ::ZQAgeGate>(game);
         }},
    };
    return table;
}

// Reading the scene.

/// The rectangle with these two corners, whichever they are.
Rect spanning(Vec2 a, Vec2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Rect worldRect(const Node& node, Rect local) {
    const Transform& toWorld = node.toWorld();
    return spanning(toWorld.apply(local.min), toWorld.apply(local.max));
}

Rect worldRect(const Node& node) {
    return worldRect(node, node.rect());
}

Rect intersection(Rect a, Rect b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool isEmpty(Rect rect) {
    return rect.max.x - rect.min.x <= kSlack || rect.max.y - rect.min.y <= kSlack;
}

bool within(Rect inner, Rect outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::ostream& operator<<(std::ostream& out, Rect rect) {
    return out << "(" << rect.min.x << ", " << rect.min.y << ")-(" << rect.max.x << ", " << rect.max.y << ")";
}

/// Something that shows, in drawing order.
struct Element {
    const Node* node;
    /// Cut to what the clipping nodes above it let show.
    Rect rect;
    /// Its text, or its node's name.
    std::string label;
    bool tappable = false;
    /// Drawn fully enough to hide what lies under it.
    bool opaque = false;
    bool isText = false;
    /// The text's own box, and the panel that it is written on: the innermost one above it under its middle.
    Rect box;
    Rect panel;
    /// Swallows touches without acting on them: it lies over a control on purpose.
    bool inCover = false;
};

bool isTappable(const Node& node) {
    return node.get<Button>() || node.get<Toggle>() || node.get<Slider>();
}

bool contains(Rect rect, Vec2 point) {
    return point.x >= rect.min.x && point.x <= rect.max.x && point.y >= rect.min.y && point.y <= rect.max.y;
}

/// Panels are the drawn rectangles above the node, outermost first.
void collect(std::vector<Element>& found, const Node& node, float alpha, Rect clip, std::vector<Rect>& panels,
             bool inCover) {
    if (!node.active() || node.scale().x == 0 || node.scale().y == 0)
        return;
    alpha *= node.alpha;
    if (alpha < 0.05F)
        return;
    const Rect whole = worldRect(node);
    if (node.clips)
        clip = intersection(clip, whole);
    inCover = inCover || (node.touchable && !isTappable(node) && !node.get<Graphic>());
    const auto* image = node.get<Image>();
    // Without a picture, only a stretched image draws.
    if (image && !image->sprite && image->mode != Image::Mode::Stretch)
        image = nullptr;
    const bool drawsPanel = image && image->mode != Image::Mode::Fit && image->color.a * alpha > 0.5F;
    if (drawsPanel)
        panels.push_back(whole);

    Element element{.node = &node, .rect = intersection(whole, clip), .label = node.name()};
    element.inCover = inCover;
    if (auto* text = node.get<Text>(); text && !text->plainText().empty()) {
        const Rect letters = worldRect(node, text->letterBox());
        element.rect = intersection(letters, clip);
        element.box = letters;
        const auto writtenOn = std::find_if(panels.rbegin(), panels.rend(),
                                            [&](Rect panel) { return contains(panel, letters.center()); });
        element.panel = writtenOn == panels.rend() ? clip : *writtenOn;
        element.label = "\"" + text->plainText() + "\"";
        element.isText = true;
        element.opaque = true;
    }
    element.tappable = isTappable(node);
    element.opaque = element.opaque || (image && image->color.a * alpha > 0.9F && !image->additive);
    if (!isEmpty(element.rect) && (element.isText || element.tappable || element.opaque))
        found.push_back(element);
    for (const auto& child : node.children())
        collect(found, *child, alpha, clip, panels, inCover);
    if (drawsPanel)
        panels.pop_back();
}

std::vector<Element> elementsOf(const Node& view) {
    std::vector<Element> found;
    float alpha = 1;
    for (const Node* above = view.parent(); above; above = above->parent())
        alpha *= above->alpha;
    const Rect everywhere{{-1e6F, -1e6F}, {1e6F, 1e6F}};
    std::vector<Rect> panels;
    collect(found, view, alpha, everywhere, panels, false);
    return found;
}

/// What a tappable control is called in a message: its own text, or the first text on it.
std::string nameOf(const Element& control, const std::vector<Element>& elements) {
    for (const Element& each : elements) {
        if (each.isText && each.node->isWithin(*control.node))
            return each.label + " (" + control.label + ")";
    }
    return control.label;
}

bool related(const Node& a, const Node& b) {
    return a.isWithin(b) || b.isWithin(a);
}

/// A control or a text, as what it is drawn over needs to be named.
bool needsRoom(const Element& element) {
    return element.isText || element.tappable;
}

Rect safeArea() {
    const CanvasScaler& scaler = scene().scaler();
    const Rect pixels = scaler.safeArea();
    const Vec2 screen = scaler.screenSize();
    const auto toWorld = [&](Vec2 fromBottomLeft) {
        return scaler.toWorld({fromBottomLeft.x, screen.y - fromBottomLeft.y});
    };
    return spanning(toWorld(pixels.min), toWorld(pixels.max));
}

Rect screenRect() {
    const CanvasScaler& scaler = scene().scaler();
    return spanning(scaler.toWorld({0, 0}), scaler.toWorld(scaler.screenSize()));
}

/// Whether the node or one that holds it is named in the list.
bool heldBy(const Node& node, const std::map<std::string, std::string, std::less<>>& names) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (names.contains(each->name()))
            return true;
    }
    return false;
}

/// Whether each side of the rectangle either meets the safe edge or keeps the margin from it.
bool keepsToTheEdges(Rect rect, Rect safe) {
    const std::array<float, 4> inside{rect.min.x - safe.min.x, rect.min.y - safe.min.y,
                                      safe.max.x - rect.max.x, safe.max.y - rect.max.y};
    return std::ranges::all_of(inside, [](float by) { return std::abs(by) <= kSlack || by >= kEdgeMargin; });
}

/// Which controls and texts lie wholly under a picture drawn later, as a price under the mark of a bought
/// prop.
std::vector<bool> hiddenOf(const std::vector<Element>& elements) {
    std::vector<bool> hidden(elements.size(), false);
    for (std::size_t under = 0; under < elements.size(); ++under) {
        for (std::size_t over = under + 1; over < elements.size() && !hidden[under]; ++over) {
            const Element& high = elements[over];
            hidden[under] = needsRoom(elements[under]) && high.opaque && !high.isText &&
                            !related(*elements[under].node, *high.node) &&
                            within(elements[under].rect, high.rect);
        }
    }
    return hidden;
}

/// Faults, one per line.
struct Faults {
    std::vector<std::string> lines;

    template <class... Parts>
    void operator()(const Parts&... parts) {
        std::ostringstream line;
        (line << ... << parts);
        lines.push_back(line.str());
    }
};

/// The shortest distance between two rectangles; nought where they meet.
float gapBetween(Rect a, Rect b) {
    const float across = std::max({0.0F, a.min.x - b.max.x, b.min.x - a.max.x});
    const float up = std::max({0.0F, a.min.y - b.max.y, b.min.y - a.max.y});
    return std::hypot(across, up);
}

const Node* controlHolding(const Node& node) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (isTappable(*each))
            return each;
    }
    return nullptr;
}

/// A text near a cross reads as running under it.
void crowdedCrosses(const std::vector<Element>& elements, Faults& fault) {
    for (const Element& cross : elements) {
        const Node* button = controlHolding(*cross.node);
        if (cross.label != "Icons/close" || !button)
            continue;
        for (const Element& each : elements) {
            const float gap = gapBetween(each.rect, cross.rect);
            if (each.isText && !each.node->isWithin(*button) && gap < kCloseClearance)
                fault(each.label, " at ", each.rect, " comes within ", gap,
                      " of the close button's cross at ", cross.rect, ", under ", kCloseClearance);
        }
    }
}

/// Where the edge of a ball that the launcher shoots along the heading turns.
Vec2 turningPoint(const Shooter& launcher, Vec2 heading, int layer) {
    const auto hit = physics().circleCast(launcher.mGun->worldPosition(), field::kBallRadius, heading, 1e4F,
                                          layerBit(layer));
    if (!hit)
        throw std::runtime_error("a ball from the launcher meets nothing");
    return hit->center + heading * field::kBallRadius;
}

/// The balls turn at an edge that shows, and the field's bare colour runs on in no wide band above the
/// ceiling. What lies between the field and the bars, the height that a tall screen has to spare, lies in
/// one band: over the ceiling or under the floor.
void fieldEdges(const Node& view, const std::vector<Element>& elements, Faults& fault) {
    const std::vector<Shooter*> launchers = view.getAll<Shooter>();
    if (launchers.empty())
        return;
    const Shooter& launcher = *launchers.front();
    const float ceiling = turningPoint(launcher, {0, 1}, LayerManager::LayerUI).y;
    const float floor = turningPoint(launcher, {0, -1}, LayerManager::LayerUnderwall).y;
    const float left = turningPoint(launcher, {-1, 0}, LayerManager::LayerUI).x;
    const float right = turningPoint(launcher, {1, 0}, LayerManager::LayerUI).x;

    // What the player sees behind the pieces at a height: the last picture drawn there across the field.
    std::vector<Rect> across;
    for (const Element& each : elements) {
        if (each.opaque && !each.isText && each.rect.min.x <= left + kSlack &&
            each.rect.max.x >= right - kSlack)
            across.push_back(each.rect);
    }
    const auto seenAt = [&across](float y) -> const Rect* {
        const auto found = std::ranges::find_if(
            across.rbegin(), across.rend(), [y](Rect rect) { return y >= rect.min.y && y <= rect.max.y; });
        return found == across.rend() ? nullptr : &*found;
    };
    const Rect* bare = seenAt(ceiling - kSlack);
    const float top = safeArea().max.y;
    std::vector<float> edges{ceiling, top};
    for (const Rect rect : across) {
        for (const float y : {rect.min.y, rect.max.y}) {
            if (y > ceiling && y < top)
                edges.push_back(y);
        }
    }
    std::ranges::sort(edges);
    edges.erase(std::ranges::unique(edges).begin(), edges.end());
    // The runs of bare field from the ceiling up to the top of the safe area.
    std::vector<std::pair<float, float>> bands;
    for (std::size_t index = 0; index + 1 < edges.size(); ++index) {
        if (seenAt((edges[index] + edges[index + 1]) / 2) != bare)
            continue;
        if (!bands.empty() && bands.back().second == edges[index])
            bands.back().second = edges[index + 1];
        else
            bands.emplace_back(edges[index], edges[index + 1]);
    }
    for (const auto& [from, to] : bands) {
        if (from == ceiling && to - from > kSlack)
            fault("the balls turn at the ceiling, y ", ceiling, ", in bare field: the edge that shows is ",
                  to - from, " over it");
        else if (from != ceiling && to - from > kBareBand)
            fault("a band of bare field ", to - from, " tall lies over the ceiling, from y ", from);
    }

    const float overCeiling = worldRect(named(view, "TopBar")).min.y - ceiling;
    const float underFloor = floor - worldRect(named(view, "BottomBar")).max.y;
    if (overCeiling > kSlack && underFloor > kSlack)
        fault("the spare height is split: ", overCeiling, " between the header and the ceiling and ",
              underFloor, " between the floor and the props bar");
}

/// Every fault of the view, one per line.
std::vector<std::string> faultsOf(const Node& view, std::string_view viewName, Frame frame) {
    const std::vector<Element> elements = elementsOf(view);
    Faults fault;
    crowdedCrosses(elements, fault);
    fieldEdges(view, elements, fault);

    const Rect safe = safeArea();
    const Rect inset{safe.min + Vec2{kEdgeMargin, kEdgeMargin}, safe.max - Vec2{kEdgeMargin, kEdgeMargin}};
    const Rect screen = screenRect();
    const std::vector<bool> hidden = hiddenOf(elements);
    for (std::size_t index = 0; index < elements.size(); ++index) {
        const Element& each = elements[index];
        if (hidden[index])
            continue;
        const std::string name = each.tappable ? nameOf(each, elements) : each.label;
        if (needsRoom(each)) {
            const bool sidesAllowed = heldBy(*each.node, kAtTheSidesByDesign);
            const Rect room =
                sidesAllowed ? Rect{{safe.min.x, inset.min.y}, {safe.max.x, inset.max.y}} : inset;
            if (!within(each.rect, room))
                fault(name, " at ", each.rect, " is not inside the safe area ", safe, " by ", kEdgeMargin);
        } else {
            // Of a picture only what reaches the screen matters. It may run up to a safe edge, as a
            // backdrop does, or keep the margin; stopping just short of the edge looks like touching it.
            const Rect shown = intersection(each.rect, screen);
            const Vec2 extent = shown.size();
            const bool bar = extent.x >= inset.size().x - kSlack || extent.y >= inset.size().y - kSlack;
            if (!bar && !isEmpty(shown) && !keepsToTheEdges(shown, safe))
                fault(name, " at ", shown, " is not inside the safe area ", safe, " by ", kEdgeMargin);
            continue;
        }
        // A list that scrolls cuts the rows at its edges.
        const bool cut = !within(each.box, each.rect);
        if (each.isText && !cut && !within(each.box, each.panel))
            fault(name, " at ", each.box, " runs out of its box ", each.panel);
        const Vec2 size = worldRect(*each.node).size();
        if (each.tappable && (size.x < kSmallestTarget - 0.5F || size.y < kSmallestTarget - 0.5F) &&
            !kSmallByDesign.contains(name))
            fault(name, " is ", size.x, " by ", size.y, ", smaller than a finger");
    }

    for (std::size_t under = 0; under < elements.size(); ++under) {
        const Element& low = elements[under];
        if (!needsRoom(low) || hidden[under])
            continue;
        for (std::size_t over = under + 1; over < elements.size(); ++over) {
            const Element& high = elements[over];
            // One inside the other is a state or a mark of it, or a backdrop that takes the taps around.
            if (related(*low.node, *high.node) || isEmpty(intersection(low.rect, high.rect)) ||
                within(low.rect, high.rect) || within(high.rect, low.rect))
                continue;
            if (low.tappable && high.tappable)
                fault(nameOf(high, elements), " overlaps ", nameOf(low, elements));
            else if (high.opaque && !high.inCover)
                fault(high.tappable ? nameOf(high, elements) : high.label, " at ", high.rect, " covers ",
                      low.tappable ? nameOf(low, elements) : low.label, " at ", low.rect);
        }
    }

    if (frame == Frame::PopUp && !kOffCentreByDesign.contains(viewName)) {
        // All that a pop-up shows over its backdrop stands in the middle of the safe area.
        Rect content{{1e6F, 1e6F}, {-1e6F, -1e6F}};
        for (const Element& each : elements) {
            const Vec2 extent = each.rect.size();
            if (extent.x < inset.size().x - kSlack && extent.y < inset.size().y - kSlack)
                content = {
                    {std::min(content.min.x, each.rect.min.x), std::min(content.min.y, each.rect.min.y)},
                    {std::max(content.max.x, each.rect.max.x), std::max(content.max.y, each.rect.max.y)}};
        }
        const Vec2 off = content.center() - safe.center();
        if (content.min.x < content.max.x && (std::abs(off.x) > kOffCentre || std::abs(off.y) > kOffCentre))
            fault("the pop-up at ", content, " stands off the safe area's middle by ", off.x, ", ", off.y);
    }
    if (frame != Frame::TopBar && frame != Frame::Bars)
        return fault.lines;
    // A view over the whole screen, as a pop-up is, can use no more of it than the safe area: its bars keep
    // to the safe edges. A view fitted to the safe area has the same edges.
    const Rect whole = intersection(worldRect(view), safe);
    float top = -1e6F;
    float bottom = 1e6F;
    std::string topmost;
    for (const Element& each : elements) {
        if (each.tappable && each.rect.max.y > top) {
            top = each.rect.max.y;
            topmost = nameOf(each, elements);
        }
        if (needsRoom(each))
            bottom = std::min(bottom, each.rect.min.y);
    }
    if (whole.max.y - top < kBannerZone - kSlack)
        fault(topmost, " stands in the banner zone: it is ", whole.max.y - top, " under the view's top");
    if (whole.max.y - top > kBannerZone + kBarTolerance)
        fault("the top bar floats: its highest control, ", topmost, ", is ", whole.max.y - top,
              " under the view's top");
    if (frame == Frame::Bars && bottom - whole.min.y > kBarTolerance)
        fault("the bottom bar floats: it ends ", bottom - whole.min.y, " over the view's bottom");
    return fault.lines;
}

// The check.

/// Set TAVORIN_LAYOUT_PICTURES to a folder to have a picture of each view there.
class LayoutCheck : public testing::TestWithParam<ScreenShape> {};

TEST_P(LayoutCheck, EveryViewFitsTheShapeAndNothingOverlaps) {
    const ScreenShape& shape = GetParam();
    for (const View& view : views()) {
        SCOPED_TRACE(testing::Message() << view.name << " at " << shape.name);
        const Scenario scenario = experienced(view.newPlayer ? Scenario{} : withProgress(40));
        TestGame game(withCoins(5000, on(shape, scenario)));
        const Node* root = nullptr;
        try {
            root = &view.open(game);
        } catch (const std::exception& error) {
            ADD_FAILURE() << view.name << " at " << shape.name << " does not open: " << error.what();
            continue;
        }
        if (const char* folder = std::getenv("TAVORIN_LAYOUT_PICTURES"))
            game.screenshot(std::filesystem::path(folder) /
                            (std::string(view.name) + " at " + shape.name + ".png"));
        for (const std::string& fault : faultsOf(*root, view.name, view.frame))
            ADD_FAILURE() << view.name << " at " << shape.name << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutCheck, testing::ValuesIn(kScreenShapes), [](const auto& info) {
    std::string name = info.param.name;
    name = name.substr(0, name.find(' '));
    return "At" + name + (info.param.unsafeEdges.top > 0 ? "WithInsets" : "");
});

} // namespace
} // namespace tavorin::test
