/*
 * Arranges a node's children in rows, working from the top left corner. Nested groups go first,
 * because their sizes feed the rows measured here. One pass over the rows then sums their heights,
 * and a second one positions the children.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <span>

namespace tavorin {
namespace {

Vec2 extentOf(std::span<Node* const> row, float gap) {
    // Starting at minus one gap cancels the gap added before the first child: widths 10 and 20
    // with a gap of 5 give -5 + 15 + 25 = 35.
    Vec2 extent{-gap, 0};
    for (const Node* child : row)
        extent = {extent.x + gap + child->size().x, std::max(extent.y, child->size().y)};
    return extent;
}

} // namespace

void LayoutGroup::arrange() {
    mPlaced.clear();
    for (const auto& child : node().children()) {
        if (!child->active() || child->get<IgnoreLayout>())
            continue;
        if (auto* inner = child->get<LayoutGroup>())
            inner->arrange();
        mPlaced.push_back(child.get());
    }

    // Without children kOneRow makes this 0, but then neither loop below starts.
    const std::size_t perRow = columns == kOneRow ? mPlaced.size() : static_cast<std::size_t>(columns);
    const auto rowFrom = [&](std::size_t first) {
        return std::span(mPlaced).subspan(first, std::min(perRow, mPlaced.size() - first));
    };
    float contentHeight = 0;
    for (std::size_t first = 0; first < mPlaced.size(); first += perRow)
        contentHeight += extentOf(rowFrom(first), spacing.x).y + (first > 0 ? spacing.y : 0);
    // Has to happen before the room is measured, so that the centring below adds nothing.
    if (fitsHeight)
        node().setHeight(padding.top + contentHeight + padding.bottom);

    const Vec2 room = node().size() - Vec2{padding.left + padding.right, padding.top + padding.bottom};
    const float top = padding.top + (room.y - contentHeight) / 2;
    float advance = 0;
    for (std::size_t first = 0; first < mPlaced.size(); first += perRow) {
        const Vec2 extent = extentOf(rowFrom(first), spacing.x);
        const float middle = advance + extent.y / 2;
        Vec2 pen{padding.left + (room.x - extent.x) * alignment,
                 -(top + (bottomUp ? contentHeight - middle : middle))};
        for (Node* child : rowFrom(first)) {
            const Vec2 size = child->size();
            if (child->place().anchorMin != Vec2{0, 1} || child->place().anchorMax != Vec2{0, 1})
                child->setPlace(at::topLeft(0, 0, size).withPivot(child->place().pivot));
            // The pen is at the row's left edge and middle, so a centred pivot moves half a width
            // to the right.
            child->setPosition(pen + size * (child->place().pivot - Vec2{0, 0.5F}));
            pen.x += size.x + spacing.x;
        }
        advance += extent.y + spacing.y;
    }
}

} // namespace tavorin
