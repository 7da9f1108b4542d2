#include "core/theme/Celebration.h"
#include "core/theme/Frames.h"
#include "core/theme/Pieces.h"
#include "engine/ui/ScrollView.h"
#include "screens/levels/UIReviewItem.h"
#include "screens/levels/UITipGameLevel.h"

namespace tavorin {
namespace {

constexpr float kPreviewCell = 44;
constexpr float kPreviewMargin = 10;
/// The half row shows that a taller level scrolls.
constexpr float kTallestPreview = 12.5F * kPreviewCell;
constexpr int kHighestCellCode = cell::kOctagonBrick;

/// Makes the preview's window as tall as the level, up to a limit.
class PreviewFitter final : public Behaviour {
public:
    explicit PreviewFitter(LayoutGroup& cells) : mCells(cells) {}

private:
    void onLateUpdate() override {
        node().setHeight(std::min(mCells->node().size().y, kTallestPreview) + 2 * kPreviewMargin);
    }

    Ref<LayoutGroup> mCells;
};

/// Squares and triangles differ in colour, as the bricks of a level do; the rest stand out as special.
Color previewColor(BrickType type) {
    if (type == BrickType::Square)
        return theme::kBrickColors[5];
    return type < BrickType::Bomb ? theme::kBrickColors[4] : theme::kBrickColors[1];
}

void buildReviewItem(UIReviewItem& item, int code) {
    item.node().setSize({kPreviewCell, kPreviewCell});
    if (const auto type = levelBrickTypeOf(code)) {
        item.mFace = theme::brick(item.node(), *type, kPreviewCell).face;
        item.mFace->color = previewColor(*type);
    } else if (const auto kind = itemTypeOf(code)) {
        theme::item(item.node(), *kind, kPreviewCell);
    }
}

} // namespace

void addReviewItems(Templates& table) {
    for (int code = cell::kLowerRight; code <= kHighestCellCode; ++code)
        table.add<UIReviewItem>(UIReviewItem::CreateCurrentType(code),
                                [code](UIReviewItem& item) { buildReviewItem(item, code); });
}

void buildTipGameLevel(UITipGameLevel& dialog) {
    Node& card = theme::dialogCard(dialog, "Stage");
    theme::closeButton(dialog, card);
    dialog.mlevelId = theme::titleOf(card);
    dialog.stars = theme::starCrest(card, at::size(theme::kContentWidth, 76), 68);

    Node& window = theme::panel(card, theme::kField, 20, at::size(theme::kContentWidth, 0)).node();
    dialog.mScroll = theme::scrollView(window, at::fill(kPreviewMargin));
    // A level is met from its bottom, so the preview starts there.
    Node& cells = *dialog.mScroll->content;
    cells.setPlace({.anchorMin{0, 0}, .anchorMax{1, 0}, .pivot{0.5F, 0}});
    auto& rows = cells.add<LayoutGroup>(kBoardColumns, Vec2{});
    rows.bottomUp = true;
    window.add<PreviewFitter>(rows);
    dialog.UIBrickParent = cells;

    theme::primaryButton(card, "Play", handler(dialog, &UITipGameLevel::NextLevel));
}

} // namespace tavorin
