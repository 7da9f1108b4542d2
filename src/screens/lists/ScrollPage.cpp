/*
 * Each frame, once the delay has passed, the view is eased toward the normalized position of the
 * target page. A drag is passed on to the scroll view, and its end picks the target anew.
 * Dragging, the wheel and SetCurrentPage() only choose a target; onUpdate() does the moving.
 */
#include "screens/lists/ScrollPage.h"

#include "engine/motion/GameTime.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace tavorin {
namespace {

/// Of the distance between two pages.
constexpr float kLeastSwipe = 0.01F;

} // namespace

void ScrollPage::onStart() {
    rect = node().get<ScrollView>();
    // Drags reach the view through the handlers below, which also suspend the easing.
    rect->listensToDrags = false;
    startime = gameTime().now();
}

void ScrollPage::onUpdate() {
    if (gameTime().now() < startime + delay)
        return;
    UpdatePages();
    float position = rect->normalizedPosition().x;
    // The step is capped at 1 so that a long frame lands on the target and not beyond it. At the
    // default 8 per second, a frame of 0.05 s covers 0.4 of the remaining way.
    if (!isDrag && !pages.empty())
        position = mix(position, targethorizontal, std::min(gameTime().delta() * smooting, 1.0F));
    rect->setNormalizedX(std::clamp(position, 0.0F, 1.0F));
    UpdateTogglesState();
}

void ScrollPage::UpdatePages() {
    const auto count = std::ranges::count_if(rect->content->children(), &Node::active);
    if (count == std::ssize(pages))
        return;
    if (count > 0) {
        pages.assign(1, 0);
        // Four pages give 0, 1/3, 2/3 and 1. A single page never gets here, so the divisor is not
        // zero.
        while (std::ssize(pages) < count)
            pages.push_back(static_cast<float>(pages.size()) / static_cast<float>(count - 1));
    }
    PickTarget();
}

void ScrollPage::UpdateTogglesState() {
    // The exact comparison works because the target is copied out of pages.
    for (std::size_t index = 0; index < ui_Toggle.size(); ++index)
        ui_Toggle[index]->setActive(index < pages.size() && pages[index] == targethorizontal);
}

bool ScrollPage::CanMove(float xPosDiff) const {
    return pages.size() > 1 && std::abs(xPosDiff) >= (pages[1] - pages[0]) * kLeastSwipe;
}

void ScrollPage::SetCurrentPage(int index) {
    // Fetched here too, so that the call does not depend on onStart() having run.
    rect = node().get<ScrollView>();
    UpdatePages();
    Target(index);
}

int ScrollPage::TargetIndex() const {
    const auto found = std::ranges::find(pages, targethorizontal);
    return found == pages.end() ? 0 : static_cast<int>(found - pages.begin());
}

void ScrollPage::Target(int index) {
    // Negative indices become 0 before the cast, which would otherwise turn them into huge ones.
    if (!pages.empty())
        targethorizontal = pages[std::min(static_cast<std::size_t>(std::max(index, 0)), pages.size() - 1)];
}

void ScrollPage::PickTarget() {
    isDrag = false;
    Target(TargetIndex());
    // Measured from the page the drag began on, so a drag turns one page at most. With three pages
    // the threshold is 0.5 * 0.01 = 0.005: let go at 0.52 after starting on 0.5, the view goes on
    // to 1.
    const float diff = rect->normalizedPosition().x - targethorizontal;
    if (CanMove(diff))
        Target(TargetIndex() + (diff > 0 ? 1 : -1));
}

void ScrollPage::onBeginDrag(const Touch& touch) {
    isDrag = true;
    rect->onBeginDrag(touch);
}

void ScrollPage::onDrag(const Touch& touch) {
    rect->onDrag(touch);
}

void ScrollPage::onEndDrag(const Touch& touch) {
    rect->onEndDrag(touch);
    PickTarget();
}

void ScrollPage::onWheel(float notches) {
    Target(TargetIndex() + (notches < 0) - (notches > 0));
}

} // namespace tavorin
