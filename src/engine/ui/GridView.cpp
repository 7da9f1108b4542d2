/*
 * Keeps a sliding window of cells, with one deque entry for each slot from mFirstSlot up to
 * endSlot(). As the view scrolls, layOut() works out which rows are near it, recycles the cells
 * that have left and asks the source for those that have come in. Recycled cells are switched off
 * and wait as spares, which newCell() uses up before it builds more.
 */
#include "engine/ui/GridView.h"

#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace tavorin {
namespace {

/// Kept beyond each edge of the view, for cells that draw outside their row.
constexpr int kMarginRows = 1;

} // namespace

void GridView::init(int itemCount, const Layout& layout, CellSource source) {
    // A stored source means that an earlier init() has subscribed already; doing so again would
    // lay out twice for each scroll.
    if (!mSource)
        scrollView->onValueChanged += guarded(*this, [this](Vec2) { layOut(); });
    mItemCount = itemCount;
    mLayout = layout;
    mSource = std::move(source);
    // Rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3 rows. The layout must have at
    // least one column, as this divides by it.
    content().setHeight(static_cast<float>(rowsFor(itemCount)) * rowHeight);
    refresh();
}

void GridView::refresh() {
    recycleAll();
    layOut();
}

void GridView::moveToSlot(int slot) {
    const int row = slot / mLayout.columns;
    // Zero when the content is shorter than the view, which keeps the bounds of the clamp below in
    // order.
    const float travel = std::max(0.0F, content().size().y - scrollView->node().size().y);
    scrollView->stopMovement();
    content().setY(std::clamp(static_cast<float>(row) * rowHeight, 0.0F, travel));
    layOut();
}

Node* GridView::cellAt(int slot) const {
    return slot >= mFirstSlot && slot < endSlot() ? mCells[slot - mFirstSlot] : nullptr;
}

Node& GridView::content() const {
    return *scrollView->content;
}

void GridView::layOut() {
    const auto firstSlotOf = [this](float row) {
        return std::clamp(static_cast<int>(row) * mLayout.columns, 0, mItemCount);
    };
    const float scrolled = content().position().y;
    // With rows of 100, 3 columns, 20 items and a view 400 high scrolled by 250, the first row is
    // 2 - 1 = 1, so slot 3. The end row is 7 + 1 = 8, so slot 24, clamped to 20.
    const int first = firstSlotOf(std::floor(scrolled / rowHeight) - kMarginRows);
    const int end =
        firstSlotOf(std::ceil((scrolled + scrollView->node().size().y) / rowHeight) + kMarginRows);

    // When the old and new windows do not overlap, start afresh. The trimming loops below could
    // otherwise pop from an empty deque.
    if (first >= endSlot() || end <= mFirstSlot) {
        recycleAll();
        mFirstSlot = first;
    }
    // Trimming comes before growing, so that the new cells can reuse the ones just recycled.
    for (; mFirstSlot < first; ++mFirstSlot, mCells.pop_front())
        recycle(mCells.front());
    for (; endSlot() > end; mCells.pop_back())
        recycle(mCells.back());
    for (; mFirstSlot > first; --mFirstSlot)
        mCells.push_front(makeCell(mFirstSlot - 1));
    while (endSlot() < end)
        mCells.push_back(makeCell(endSlot()));
}

Node* GridView::makeCell(int slot) {
    Component* cell = mSource(*this, slot);
    // The null still takes its place in the deque, because cellAt() finds a cell by its distance
    // from mFirstSlot.
    if (!cell)
        return nullptr;
    const float span = content().size().x - mLayout.paddingLeft - mLayout.paddingRight - mLayout.itemWidth;
    // A content 720 wide with paddings of 20 and 3 items of 200 leaves a span of 480 and a pitch
    // of 240, so the centres lie at 120, 360 and 600. The max avoids dividing by zero for a single
    // column.
    const float pitch = span / static_cast<float>(std::max(1, mLayout.columns - 1));
    const auto [row, column] = std::div(slot, mLayout.columns);
    cell->node().setPlace(
        at::topLeft(mLayout.paddingLeft + mLayout.itemWidth / 2 + static_cast<float>(column) * pitch,
                    (static_cast<float>(row) + 0.5F) * rowHeight, {mLayout.itemWidth, rowHeight}));
    return &cell->node();
}

void GridView::recycle(Node* cell) {
    if (!cell)
        return;
    cell->setActive(false);
    mSpares.push_back(cell);
}

void GridView::recycleAll() {
    for (Node* cell : std::exchange(mCells, {}))
        recycle(cell);
}

Node* GridView::takeSpare() {
    if (mSpares.empty())
        return nullptr;
    Node* cell = mSpares.back();
    mSpares.pop_back();
    cell->setActive(true);
    return cell;
}

} // namespace tavorin
