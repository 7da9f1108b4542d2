/*
 * Turns a cell code into the name of a template, makes the preview cell from it and tints bricks
 * on colourful levels. The code is kept in the cell because the tinting depends on it.
 */
#include "screens/levels/UIReviewItem.h"

#include "core/levels/CellCode.h"
#include "engine/ui/Image.h"

namespace tavorin {
namespace {

/// By ItemType.
constexpr std::string_view kItemNames[] = {"AddBall", "AddCoin",  "DoubleLife",  "Faker",
                                           "Shuffle", "Rowlaser", "ColumnLaser", "CrossLaser"};

} // namespace

UIReviewItem& UIReviewItem::Create(Node& parent, int type) {
    auto& item = instantiate<UIReviewItem>(std::string(kTemplateFolder) + CreateCurrentType(type), parent);
    item.SetType(type);
    return item;
}

std::string UIReviewItem::CreateCurrentType(int type) {
    if (const auto brick = levelBrickTypeOf(type))
        return "Review_NewBrick" + std::to_string(static_cast<int>(*brick));
    // The item's value indexes kItemNames, so a new ItemType needs its name there, in the same
    // position.
    if (const auto item = itemTypeOf(type))
        return "Review_New" + std::string(kItemNames[static_cast<int>(*item)]);
    return "Review_NewBrickEmpty";
}

void UIReviewItem::InitColor(int colorful, const std::string& color) {
    // The brick test also guards mFace, which items and gaps leave unset. A text that is no colour
    // keeps the present one.
    if (colorful == 1 && levelBrickTypeOf(mType))
        mFace->color = Color::fromHtml("#" + color).value_or(mFace->color);
}

} // namespace tavorin
