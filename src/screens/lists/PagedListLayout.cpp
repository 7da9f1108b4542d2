/*
 * Builds the scroll view, the page area and the row of dots for a paged list, then hands the list
 * the factories and samples from which it makes more. buildPagedList() takes the area from the
 * view before it makes the first page, because that page then replaces the area as the view's
 * content. Further pages still go into the area, side by side with the first.
 */
#include "screens/lists/PagedListLayout.h"

#include "core/theme/Widgets.h"
#include "engine/ui/ScrollView.h"

namespace tavorin {
namespace {

constexpr float kDotSize = 20;

// With the pivot in the top left corner, a node that grows does so to the right and downward, and
// its first row stays put.
Place hanging(Vec2 size) {
    return at::topLeft(0, 0, size).withPivot({0, 1});
}

Node& addPage(Node& area, const ListShape& shape) {
    Node& page = area.addChild("Page", hanging(shape.size));
    page.add<LayoutGroup>(shape.columns, Vec2{shape.spacing, shape.spacing},
                          Padding{.top = shape.margin, .bottom = shape.margin});
    return page;
}

Node& addDot(Node& row) {
    Node& dot = theme::panel(row, theme::kRaised, theme::kRound, at::size(kDotSize, kDotSize)).node();
    theme::panel(dot, theme::kInk, theme::kRound, at::fill());
    return dot;
}

} // namespace

void buildPagedList(PagedList& list, Text& title, const ListShape& shape) {
    ScrollView& view = theme::scrollView(list.node(), at::fill());
    Node& area = *view.content;
    area.setPlace(hanging(shape.size));
    Node& dots = theme::row(list.node(), kDotSize * 0.7F, at::bottom(0, -24, {shape.size.x, kDotSize}));
    dots.setActive(shape.showsDots);

    // The factories outlive this call. The shape is therefore captured by value, while the area,
    // the dots and the title are captured by reference and have to live as long as the list uses
    // them.
    list.copyPage = [&area, shape]() -> Node& { return addPage(area, shape); };
    list.copyToggle = [&dots]() -> Node& { return addDot(dots); };
    // A copy lands beside the original title, with the text and place that one has at the time of
    // the call.
    list.copyTitle = [&title]() -> Text& {
        return theme::label(*title.node().parent(), title.text(), theme::kTitle, title.node().place());
    };

    list.mScrollRect = view;
    list.viewPort = view.node();
    list.horizontalScrollArea = area;
    list.togglesLayout = dots.get<LayoutGroup>();
    // Needs copyPage from above. Reading view.content after this line gives the first page and no
    // longer the area.
    list.pageSample = view.content = list.copyPage();
    list.toggleSample = list.copyToggle();
    list.titleSample = title;
    list.verticalItemHeight = shape.rowHeight;
    list.verticalitemHeightSpacing = shape.spacing;
    list.verticalScroll = list.horizontalScrollPage = true;
}

} // namespace tavorin
