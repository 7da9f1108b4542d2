// Drives a scroll view of pages that stand side by side, each a vertical list of cells.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace tavorin {

class LayoutGroup;
class ScrollView;
class Text;

/// A drag keeps to the axis that it began on: sideways it turns pages, otherwise it scrolls the current one.
/// Every child of a page carries a UIItem, which is told whether it is in view.
class PagedList : public Component, public DragHandler, public WheelHandler {
public:
    /// Builds the pages, titles and indicators. Call it once, after the list has woken.
    void SetMaxPageNum(int num);
    /// How many of the built pages are in use.
    void SetPageNum(int num);
    void RemovePage(Node& page);
    const std::vector<Ref<Node>>& GetPages() const { return pages; }
    int GetCurrentPageIndex() const { return currentPageIndex; }

    void UpdateTogglesLayout(int num);
    void UpdateTitlesAndToggles();

    /// Goes to a row, or a page, leaving preItemNum others in view before it.
    void LocateTargetVerticalItem(int index, int preItemNum, bool playAnim, bool longer);
    void LocateTargetHorizontalItem(int index, int preItemNum, bool playAnim, bool longer);
    Routine MoveVerticalItemAnim(Ref<Node> transform, float locateFrom, float locatTo, bool longer);
    Routine MoveHorizontalItemAnim(Ref<Node> transform, float locateFrom, float locatTo, bool longer);

    /// Turns a page every so many seconds, to the last and back again.
    void StartAutoScroll(float time);
    void StopAutoScroll() { mAutoScrolling.stop(); }

    void SetVerticalItemsVisible(Vec2 pos = {});
    void ShowVerticalItem(const Node& item, const Node& parent) const;

    void onBeginDrag(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onEndDrag(const Touch& touch) override;
    void onWheel(float notches) override;

    Ref<ScrollView> mScrollRect;
    Ref<Node> viewPort;
    Ref<Node> horizontalScrollArea;
    Ref<LayoutGroup> togglesLayout;
    Ref<Node> pageSample;
    Ref<Text> titleSample;
    /// Its first child marks the current page.
    Ref<Node> toggleSample;
    /// Each makes one more like its sample, beside it.
    std::function<Node&()> copyPage;
    std::function<Text&()> copyTitle;
    std::function<Node&()> copyToggle;

    float decelerationRate = 0.168F;
    float verticalItemHeight = 0;
    float verticalitemHeightSpacing = 0;
    /// Culls after every move of the list.
    bool verticalScroll = false;
    /// Ends a sideways drag on a whole page.
    bool horizontalScrollPage = false;

private:
    void onWake() override;
    /// The window may grow with the screen after the list has woken.
    void MeasureViewPort();
    Node& CurrentPage() const;
    void PlacePages();
    void UseVerticalMode();
    void UseHorizontalMode();
    Routine DoAutoScroll();
    Routine DoSetVerticalItemsVisible();

    std::vector<Ref<Node>> pages;
    std::vector<Ref<Text>> titles;
    std::vector<Ref<Node>> toggles;
    int pageNum = 0;
    int currentPageIndex = 0;
    float viewPortX = 0;
    float viewPortY = 0;
    float pageSampleX = 0;
    float pageSampleY = 0;

    bool autoScroll = false;
    float autoScrollTime = 0;
    /// True while the pages turn forwards.
    bool autoScrollOrder = true;

    /// The axis of this drag has been chosen.
    bool isReady = false;
    Vec2 beginDragPosition;
    Vec2 currentDragPosition;

    RoutineHandle mCulling;
    RoutineHandle mAutoScrolling;
};

class UIScrollRectController final : public PagedList {};
class UIScrollRectVerticalController final : public PagedList {};

} // namespace tavorin
