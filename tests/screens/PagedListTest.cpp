/*
 * Checks the paged list with pages that scroll on their own, and the simpler ScrollPage that snaps
 * to whole pages. The list tests run once for each of the two controller types, so both must keep
 * the same behaviour. The fixture fills the pages with cells that note whether the list has them
 * shown, and turns rows and page dots into short strings that can be compared at a glance.
 * Gestures are sent through the test engine, and time or frames must pass before positions are
 * read, because pages coast, snap and step over several frames.
 */
#include "core/theme/Widgets.h"
#include "core/views/UIItem.h"
#include "engine/ui/ScrollView.h"
#include "screens/lists/PagedListLayout.h"
#include "screens/lists/ScrollPage.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace tavorin::test {
namespace {

// Stands in for a real row: it records the last state the list gave it and counts its taps.
struct Cell final : UIItem {
    void UpdateState(bool show) override { shown = show; }

    bool shown = false;
    int taps = 0;
};

/// Three pages 600 by 800, each with 20 rows that are 100 high and 20 apart.
template <class Controller>
class PagedListTest : public testing::Test {
protected:
    // The scroll position at the end of a page: 20 rows at a pitch of 120, less the gap after the
    // last one, are 2380 high, and 800 of that is the view, which leaves 1580.
    static constexpr float kEnd = 20 * 120 - 20 - 800;

    PagedListTest() {
        list.SetMaxPageNum(3);
        for (const Ref<Node>& each : list.GetPages()) {
            for (int row = 0; row < 20; ++row) {
                auto& cell = each->addChild("Cell", at::size(600, 100)).add<Cell>();
                theme::tappable(cell.node(), [&cell] { ++cell.taps; });
            }
        }
        game.frames();
        list.LocateTargetVerticalItem(0, 0, false, false);
    }

    Node& page(std::size_t index = 0) { return *list.GetPages().at(index); }
    float areaX() { return list.horizontalScrollArea->position().x; }

    /// A '#' for each row in view.
    std::string shownRows(std::size_t index = 0) {
        std::string marks;
        for (const Cell* cell : page(index).template getAll<Cell>())
            marks += cell->shown ? '#' : '.';
        return marks;
    }

    /// 'O' for the current page's dot, 'o' for the others.
    std::string dots() {
        std::string marks;
        // Inactive dots are left out, so the length of the string is also the number of pages on
        // offer.
        for (const auto& dot : list.togglesLayout->node().children()) {
            if (dot->active())
                marks += dot->children().front()->active() ? 'O' : 'o';
        }
        return marks;
    }

    void swipe(Vec2 by) {
        game.drag({}, by);
        // Leaves time for the page to snap into place, so callers can compare exact positions.
        game.wait(3);
    }

    TestEngine game;
    Text& title = theme::label(scene().root(), "Title", theme::kTitle, at::top(0, 100, {300, 60}));
    Controller& list = pagedList<Controller>(
        scene().root(), {}, title, {.size = {600, 800}, .rowHeight = 100, .spacing = 20, .showsDots = true});
};

using Controllers = testing::Types<UIScrollRectController, UIScrollRectVerticalController>;
TYPED_TEST_SUITE(PagedListTest, Controllers);

TYPED_TEST(PagedListTest, ADragKeepsToItsFirstAxisAndIsNoTap) {
    // The fixture is a base class that depends on the type parameter, so its members have to be
    // reached through this.
    auto& game = this->game;
    game.press({});
    // This first move picks the axis, and an even diagonal counts as vertical. It is not scrolled
    // itself: the move to 320 brings the page to 300, and the 300 sideways are ignored.
    game.moveTo({20, 20});
    game.moveTo({-280, 320});
    game.frames(30);
    game.release();
    EXPECT_NEAR(this->page().position().y, 300, 1);
    EXPECT_EQ(this->areaX(), 0);
    EXPECT_EQ(this->shownRows(), "..########..........");

    game.press({});
    // Now the first move is mostly sideways, so the pages follow from -30 to -130, which is -100,
    // and the 290 upwards leave the rows where they were.
    game.moveTo({-30, 10});
    game.moveTo({-130, 300});
    EXPECT_NEAR(this->areaX(), -100, 1);
    EXPECT_NEAR(this->page().position().y, 300, 1);
    game.release();
    for (const Cell* cell : this->page().template getAll<Cell>())
        EXPECT_EQ(cell->taps, 0);
}

TYPED_TEST(PagedListTest, SwipesTurnWholePagesAndEachPageScrollsByItself) {
    // There is no page before the first, so the list springs back. The same 80 the other way is
    // enough to turn a page of 600.
    this->swipe({80, 0});
    EXPECT_EQ(this->areaX(), 0);
    this->swipe({-80, 0});
    EXPECT_FLOAT_EQ(this->areaX(), -600);
    EXPECT_EQ(this->dots(), "oOo");
    EXPECT_FALSE(this->title.node().active());
    EXPECT_TRUE(this->game.shows("Title"));
    EXPECT_EQ(this->shownRows(1), "#######.............");

    // Far more than the page holds, so it stops at its end. Rows 13 to 19 are in view there, row
    // 13 by its lower part.
    this->game.wheel({}, -100);
    this->game.frames();
    EXPECT_FLOAT_EQ(this->page(1).position().y, this->kEnd);
    EXPECT_EQ(this->shownRows(1), ".............#######");
    EXPECT_EQ(this->page(0).position().y, 0);

    this->swipe({-80, 0});
    this->swipe({-80, 0});
    EXPECT_FLOAT_EQ(this->areaX(), -1200);
    EXPECT_EQ(this->dots(), "ooO");
}

TYPED_TEST(PagedListTest, AFlingCoastsAndComesToRestWithinTheList) {
    // The finger lets go while moving fast, so the page must run on by more than 100 and still not
    // pass its end.
    this->game.drag({0, -300}, {0, 300}, 5);
    const float released = this->page().position().y;
    this->game.wait(4);
    EXPECT_GT(this->page().position().y, released + 100);
    EXPECT_LE(this->page().position().y, this->kEnd + 0.1F);
}

TYPED_TEST(PagedListTest, CullsHalfARowBeyondTheView) {
    Node& row = *this->page().children().front();
    // The limits are for the row's y, and a row exactly on one is hidden. Above the view it is 50,
    // half a row; below it is -870, which is the view of 800, half a row and the spacing of 20.
    for (const auto& [y, shown] : {std::pair{49.0F, true}, {50, false}, {-869, true}, {-870, false}}) {
        row.setY(y);
        this->list.ShowVerticalItem(row, this->page());
        EXPECT_EQ(row.get<Cell>()->shown, shown) << y;
    }
}

TYPED_TEST(PagedListTest, LocatesARowAtOnceOrInSteps) {
    // The row is placed with the given number of rows before it: row 5 with 2 before is 3 times
    // 120, or 360. A negative number before counts as 0, so row 2 with -1 gives 240. Results are
    // held between 0 and the end, as with row 19, which would be at 2280.
    const struct {
        int row, before;
        float y;
    } cases[] = {{5, 2, 360}, {1, 2, 0}, {-3, 0, 0}, {2, -1, 240}, {19, 0, this->kEnd}};
    for (const auto& each : cases) {
        this->list.LocateTargetVerticalItem(each.row, each.before, false, false);
        EXPECT_FLOAT_EQ(this->page().position().y, each.y) << each.row;
    }

    this->list.LocateTargetVerticalItem(0, 0, false, false);
    this->list.LocateTargetVerticalItem(5, 0, true, false);
    // In steps the page moves one row pitch a frame; the second 600 shows that it stops on
    // arrival.
    for (const float y : {120.0F, 240.0F, 360.0F, 480.0F, 600.0F, 600.0F}) {
        this->game.frames();
        EXPECT_FLOAT_EQ(this->page().position().y, y);
    }

    this->page().setHeight(300);
    this->list.LocateTargetVerticalItem(2, 0, false, false);
    EXPECT_EQ(this->page().position().y, 0) << "a short page stays at the top";
}

TYPED_TEST(PagedListTest, TurnsPagesByItselfUntilAFingerScrolls) {
    this->list.StartAutoScroll(1);
    // Half a second of offset puts the checks midway between two turns. From page 0 the list goes
    // to 1 and 2, turns round at the last page, comes back to 0 and starts again.
    this->game.wait(0.5);
    std::string visited;
    for (int turn = 0; turn < 5; ++turn) {
        this->game.wait(1);
        visited += std::to_string(this->list.GetCurrentPageIndex());
    }
    EXPECT_EQ(visited, "12101");

    // Still on page 1 after three seconds: scrolling the rows by hand has stopped the turning. The
    // sideways drag that follows sets it going again.
    this->swipe({0, 80});
    EXPECT_EQ(this->dots(), "oOo");
    this->game.drag({}, {80, 0});
    this->game.wait(1.5);
    EXPECT_EQ(this->dots(), "oOo") << "back one by the swipe, on one by itself";
}

TYPED_TEST(PagedListTest, ARemovedPageMakesRoom) {
    this->list.toggleSample->setWidth(40);
    this->list.UpdateTogglesLayout(3);
    EXPECT_EQ(this->list.togglesLayout->padding.left, 202);

    // Both pages are taken before the removal, because afterwards the indexes shift and the last
    // page moves up from 1200 to 600.
    Node& removed = this->page(1);
    Node& last = this->page(2);
    this->list.RemovePage(removed);
    EXPECT_FALSE(removed.active());
    EXPECT_EQ(last.position().x, 600);
    EXPECT_EQ(this->dots(), "Oo");
}

TEST(ScrollPage, RestsOnWholePagesAndMarksTheCurrentOne) {
    TestEngine game;
    ScrollView& view = theme::scrollView(scene().root(), at::size(600, 400));
    view.horizontal = true;
    view.vertical = false;
    view.content->setPlace(at::topLeft(0, 0, {1800, 400}).withPivot({0, 1}));
    auto& pager = view.node().add<ScrollPage>();
    for (int page = 0; page < 3; ++page) {
        view.content->addChild("Page");
        // The marks are matched to the pages by index, so there must be one for each.
        pager.ui_Toggle.emplace_back(scene().root().addChild("Mark"));
    }
    // Waits for the snap to end, then expects the content to be shifted by whole widths of 600 and
    // no other mark than this page's to be lit.
    const auto expectPage = [&](std::size_t page) {
        game.wait(2);
        EXPECT_NEAR(view.content->position().x, -600.0F * static_cast<float>(page), 0.1);
        for (std::size_t mark = 0; mark < 3; ++mark)
            EXPECT_EQ(pager.ui_Toggle[mark]->active(), mark == page);
    };
    expectPage(0);

    game.drag({}, {-60, 0});
    expectPage(1);
    game.press({});
    game.moveTo({20, 0});
    // A drag of 24 in all is too short to turn the page, unlike the 60 before, so it falls back to
    // where it was.
    game.moveTo({24, 0});
    game.release();
    expectPage(1);
    // A page number past the end is held to the last page, which is 2.
    pager.SetCurrentPage(9);
    expectPage(2);
    game.drag({}, {-200, 0});
    expectPage(2);
    game.wheel({}, 1);
    expectPage(1);
}

} // namespace
} // namespace tavorin::test
