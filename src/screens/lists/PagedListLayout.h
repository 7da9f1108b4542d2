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

/// The place's own size gives way to the shape's.
template <std::derived_from<PagedList> Controller>
Controller& pagedList(Node& parent, Place place, Text& title, const ListShape& shape) {
    place.sizeDelta.x = shape.size.x;
    if (place.anchorMin.y == place.anchorMax.y)
        place.sizeDelta.y = shape.size.y;
    return assemble<Controller>(parent, place, [&](PagedList& list) { buildPagedList(list, title, shape); });
}

} // namespace tavorin
