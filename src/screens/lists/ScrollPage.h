// Makes the horizontal scroll view on the same node come to rest on whole pages, and marks the current one.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace tavorin {

class ScrollView;

/// Every active child of the scroll view's content is a page.
class ScrollPage final : public Behaviour, public DragHandler, public WheelHandler {
public:
    void SetCurrentPage(int index);
    void UpdatePages();
    void UpdateTogglesState();
    /// Whether a drag of this normalized length turns the page.
    bool CanMove(float xPosDiff) const;

    void onBeginDrag(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onEndDrag(const Touch& touch) override;
    void onWheel(float notches) override;

    /// The dots, and on each the mark of the current page.
    std::vector<Ref<Node>> ui_Point;
    std::vector<Ref<Node>> ui_Toggle;
    /// The share of the way to its page that the view covers, per second.
    float smooting = 8;
    /// Seconds that the content is given to lay itself out.
    float delay = 0.1F;

private:
    void onStart() override;
    void onUpdate() override;
    void PickTarget();
    void Target(int index);
    /// 0 when the target is no page.
    int TargetIndex() const;

    Ref<ScrollView> rect;
    /// Normalized positions, as is the target.
    std::vector<float> pages;
    float targethorizontal = 0;
    bool isDrag = false;
    double startime = 0;
};

} // namespace tavorin
