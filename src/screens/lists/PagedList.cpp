/*
 * Moves a row of pages sideways and the current page up and down, all through one scroll view
 * whose content is swapped to match the axis. Drags arrive here first: the opening movement picks
 * the axis, and only then is the scroll view told of the drag. Releases, automatic turns and
 * outside callers all change pages through LocateTargetHorizontalItem, which owns
 * currentPageIndex. Rows are told whether they are in view after vertical moves made here and,
 * with verticalScroll set, on the scroll view's own changes.
 */
#include "screens/lists/PagedList.h"

#include "core/views/UIItem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tavorin {
namespace {

constexpr int kStepsPerFrame = 2;
/// In widths of an indicator.
constexpr float kToggleSlot = 1.5F;
constexpr float kToggleGap = 0.2F;

// Counts steps, not seconds. At two steps a frame, 10 steps make 5 visible moves and 25 make 13,
// so the real time follows the frame rate.
constexpr int stepCount(bool longer) {
    return longer ? 25 : 10;
}

constexpr float stepOf(float from, float to, int step, int steps) {
    return from + (to - from) / static_cast<float>(steps) * static_cast<float>(step);
}

/// The first row or page in view when that many are to stand before the one at the index.
constexpr float firstInView(int index, int before) {
    // Row 7 with 2 before it gives 5, while row 1 with 2 before it stops at 0. A negative count is
    // taken as 0.
    return static_cast<float>(std::max(0, index - std::max(0, before)));
}

} // namespace

void PagedList::onWake() {
    MeasureViewPort();
    pageSampleX = pageSample->size().x;
    pageSampleY = pageSample->size().y;
    // The list passes drags on itself, once it knows their axis.
    mScrollRect->listensToDrags = false;
    if (verticalScroll)
        mScrollRect->onValueChanged += handler(*this, &PagedList::SetVerticalItemsVisible);
}

void PagedList::MeasureViewPort() {
    viewPortX = viewPort->size().x;
    viewPortY = viewPort->size().y;
}

void PagedList::SetMaxPageNum(int num) {
    // The samples serve as the first page, title and indicator, so only num - 1 copies are made.
    pages = {pageSample};
    titles = {titleSample};
    toggles = {toggleSample};
    for (int index = 1; index < num; ++index) {
        pages.emplace_back(copyPage());
        titles.emplace_back(copyTitle());
        toggles.emplace_back(copyToggle());
    }
    PlacePages();
    SetPageNum(num);
}

// Expects no more pages than were built, since the area's width is taken from num and not from the
// list.
void PagedList::SetPageNum(int num) {
    pageNum = num;
    for (int index = 0; const Ref<Node>& page : pages)
        page->setActive(index++ < num);
    horizontalScrollArea->setWidth(pageSampleX * static_cast<float>(num));
    UpdateTogglesLayout(num);
    UpdateTitlesAndToggles();
}

// The page is not destroyed but moved to the end, where the lower count hides it. Removing B from
// A, B, C leaves A, C in use and B spare, to be shown again by a later SetPageNum(3).
void PagedList::RemovePage(Node& page) {
    std::erase(pages, &page);
    pages.emplace_back(page);
    PlacePages();
    SetPageNum(pageNum - 1);
}

void PagedList::PlacePages() {
    for (float index = 0; const Ref<Node>& page : pages)
        page->setPosition({pageSampleX * index++, 0});
}

Node& PagedList::CurrentPage() const {
    // The checked access throws if no pages have been built yet.
    return *pages.at(static_cast<std::size_t>(currentPageIndex));
}

void PagedList::UpdateTogglesLayout(int num) {
    const float width = toggleSample->size().x;
    const auto count = static_cast<float>(num);
    // Three indicators 20 wide take 1.5 * 20 * 3 + 0.2 * 20 * 2 = 98. In a layout 401 wide, 303 is
    // left over, and the integer division gives a whole 151 on each side.
    const float taken = kToggleSlot * width * count + kToggleGap * width * (count - 1);
    const int pad = static_cast<int>(togglesLayout->node().size().x - taken) / 2;
    togglesLayout->padding.left = togglesLayout->padding.right = static_cast<float>(pad);
}

void PagedList::UpdateTitlesAndToggles() {
    for (int index = 0; const Ref<Text>& title : titles)
        title->setActive(index++ == currentPageIndex);
    for (int index = 0; const Ref<Node>& toggle : toggles) {
        toggle->setActive(index < pageNum);
        toggle->children().front()->setActive(index++ == currentPageIndex);
    }
}

void PagedList::UseVerticalMode() {
    mScrollRect->vertical = true;
    mScrollRect->horizontal = false;
    // Only the current page becomes the content, so the other pages keep their own scroll
    // positions.
    mScrollRect->content = CurrentPage();
}

void PagedList::UseHorizontalMode() {
    mScrollRect->vertical = false;
    mScrollRect->horizontal = true;
    mScrollRect->content = horizontalScrollArea;
}

void PagedList::LocateTargetVerticalItem(int index, int preItemNum, bool playAnim, bool longer) {
    UseVerticalMode();
    MeasureViewPort();
    mScrollRect->stopMovement();
    Node& page = CurrentPage();
    // A page shorter than the window gives 0 and so stays at its top.
    const float end = std::max(0.0F, page.size().y - viewPortY);
    // The page's y grows as it scrolls down. With rows of 100 + 10, row 7 and 2 before it, the
    // wish is 550; a page 800 high in a window of 500 stops it at 300.
    const float target =
        std::min((verticalItemHeight + verticalitemHeightSpacing) * firstInView(index, preItemNum), end);
    if (playAnim) {
        run(MoveVerticalItemAnim(page, page.position().y, target, longer));
    } else {
        page.setY(target);
        SetVerticalItemsVisible();
    }
}

void PagedList::LocateTargetHorizontalItem(int index, int preItemNum, bool playAnim, bool longer) {
    UseHorizontalMode();
    MeasureViewPort();
    // Clamping here lets callers ask for one page beyond either end and simply stay where they
    // are.
    currentPageIndex = std::max(0, std::min(index, pageNum - 1));
    Node& area = *horizontalScrollArea;
    // The area moves left, hence the minus. With four pages and a window all 720 wide, page 2
    // gives -1440, and nothing goes past -(2880 - 720) = -2160.
    const float target =
        -std::min(pageSampleX * firstInView(currentPageIndex, preItemNum), area.size().x - viewPortX);
    if (playAnim)
        run(MoveHorizontalItemAnim(area, area.position().x, target, longer));
    else
        area.setX(target);
}

Routine PagedList::MoveVerticalItemAnim(Ref<Node> transform, float locateFrom, float locatTo, bool longer) {
    co_await nextFrame();
    for (int step = 1; step <= stepCount(longer); ++step) {
        transform->setY(stepOf(locateFrom, locatTo, step, stepCount(longer)));
        SetVerticalItemsVisible();
        if (step % kStepsPerFrame == 0)
            co_await nextFrame();
    }
}

Routine PagedList::MoveHorizontalItemAnim(Ref<Node> transform, float locateFrom, float locatTo, bool longer) {
    co_await nextFrame();
    for (int step = 1; step <= stepCount(longer); ++step) {
        transform->setX(stepOf(locateFrom, locatTo, step, stepCount(longer)));
        if (step % kStepsPerFrame == 0)
            co_await nextFrame();
    }
    // The index changed before the move began, but the title and indicator switch only when the
    // page has arrived.
    UpdateTitlesAndToggles();
}

void PagedList::StartAutoScroll(float time) {
    autoScrollTime = time;
    // autoScroll outlives StopAutoScroll, which ends only the routine. That is how onEndDrag knows
    // to start turning again after a drag.
    autoScroll = autoScrollOrder = true;
    StopAutoScroll();
    mAutoScrolling = run(DoAutoScroll());
}

Routine PagedList::DoAutoScroll() {
    for (;;) {
        co_await seconds(autoScrollTime);
        // Keeps its direction until an end is reached. Three pages go 0, 1, 2, 1, 0, 1, and a
        // single page stays put because the target is clamped.
        autoScrollOrder = autoScrollOrder ? currentPageIndex + 1 < pageNum : currentPageIndex == 0;
        mScrollRect->decelerationRate = 0;
        LocateTargetHorizontalItem(currentPageIndex + (autoScrollOrder ? 1 : -1), 0, true, true);
    }
}

void PagedList::SetVerticalItemsVisible(Vec2 /*pos*/) {
    // A newer request replaces the one still running, so passes do not pile up while the list
    // moves.
    mCulling.stop();
    mCulling = run(DoSetVerticalItemsVisible());
}

Routine PagedList::DoSetVerticalItemsVisible() {
    MeasureViewPort();
    const Node& page = CurrentPage();
    for (const auto& item : page.children())
        ShowVerticalItem(*item, page);
    co_await nextFrame();
}

void PagedList::ShowVerticalItem(const Node& item, const Node& parent) const {
    const float y = item.position().y + parent.position().y;
    const float halfRow = verticalItemHeight / 2;
    // The margins let a row count as in view slightly beyond the window. With rows of 100, spacing
    // 10 and a window of 500, it is in view for y between -560 and 50.
    Ref<UIItem>(item.get<UIItem>())
        ->UpdateState(y < halfRow && y > -(viewPortY + halfRow + verticalitemHeightSpacing));
}

void PagedList::onBeginDrag(const Touch& touch) {
    isReady = false;
    // From the press, the finger has come far enough for its direction to be more than a tremble.
    beginDragPosition = touch.pressPosition;
    // Otherwise a timed turn could move the area under the finger.
    StopAutoScroll();
}

void PagedList::onDrag(const Touch& touch) {
    currentDragPosition = touch.position;
    if (!isReady) {
        const Vec2 moved = currentDragPosition - beginDragPosition;
        if (moved == Vec2{})
            return;
        // Runs once per drag. A movement of (30, -12) goes sideways; an equal one such as (10, 10)
        // counts as vertical.
        std::abs(moved.x) > std::abs(moved.y) ? UseHorizontalMode() : UseVerticalMode();
        isReady = true;
        // Page turns set the rate to 0, so each new drag has to restore it.
        mScrollRect->decelerationRate = decelerationRate;
        // Comes after the axis is chosen, so that the scroll view begins the drag with the right
        // content.
        mScrollRect->onBeginDrag(touch);
    }
    mScrollRect->onDrag(touch);
}

void PagedList::onEndDrag(const Touch& touch) {
    // Both positions are reset even when the drag never chose an axis and the next check returns.
    const float moved = std::exchange(currentDragPosition, {}).x - std::exchange(beginDragPosition, {}).x;
    if (!std::exchange(isReady, false))
        return;
    mScrollRect->onEndDrag(touch);
    if (!mScrollRect->horizontal || !horizontalScrollPage)
        return;
    mScrollRect->decelerationRate = 0;
    // One page at most, however far the finger went: a net move of -5 goes to the next page, 200
    // to the previous one, and 0 returns to the same page.
    LocateTargetHorizontalItem(currentPageIndex + (moved < 0) - (moved > 0), 0, true, false);
    if (autoScroll)
        mAutoScrolling = run(DoAutoScroll());
}

void PagedList::onWheel(float notches) {
    // Switching to the vertical mode now would change the axis and content in the middle of a
    // drag.
    if (isReady)
        return;
    UseVerticalMode();
    mScrollRect->onWheel(notches);
}

} // namespace tavorin
