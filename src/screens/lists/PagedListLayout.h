// The template of a paged list, for the layouts of the screens that have one.
#pragma once

#include "engine/scene/Templates.h"
#include "screens/lists/PagedList.h"

namespace tavorin {

struct ListShape {
    /// The window onto the pages, and the pages' width. A place that stretches from top to bottom gives the
    /// window its height instead.
    Vec2 size;
    int columns = 1;
    float rowHeight = 0;
    float spacing = 0;
    /// Above the first row and below the last.
    float margin = 0;
    /// Under the window. A list of one page has no use for them.
    bool showsDots = false;
};

/// The title becomes that of the first page.
void buildPagedList(PagedList& list, Text& title, const ListShape& shape);

/// A centred window that runs from a height under its parent's top edge to a height over its bottom edge, and
/// so grows with the screen.
constexpr Place between(float top, float bottom) {
    return {{0.5F, 0}, {0.5F, 1}, {0.5F, 0.5F}, {0, (bottom - top) / 2}, {0, -top - bottom}};
}

/// The place's own size gives way to the shape's.
template <std::derived_from<PagedList> Controller>
Controller& pagedList(Node& parent, Place place, Text& title, const ListShape& shape) {
    place.sizeDelta.x = shape.size.x;
    if (place.anchorMin.y == place.anchorMax.y)
        place.sizeDelta.y = shape.size.y;
    return assemble<Controller>(parent, place, [&](PagedList& list) { buildPagedList(list, title, shape); });
}

} // namespace tavorin
