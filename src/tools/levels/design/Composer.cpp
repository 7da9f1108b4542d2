/*
 * Lays out the levels one after another, from pictures, lessons or stacked figures. A single
 * Composer makes them all and remembers which marks have been taught, which layouts exist, which
 * families rest and how often each figure was used. Each level therefore depends on those before
 * it, and ids have to come in rising order from 0. A stack that is too tall or repeats a layout is
 * rolled again, while a picture or lesson that repeats one throws.
 */
#include "tools/levels/design/Composer.h"

#include "tools/levels/Dice.h"
#include "tools/levels/design/Curve.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <set>

namespace tavorin {
namespace {

/// What may fill a slot, the more often the more it is listed.
constexpr std::string_view kItemChoices = "...&&&$$UYYS--||+";
constexpr std::string_view kSpecialChoices = "%%%%%***=IX";

/// A family comes back only after this many others.
constexpr std::size_t kFamilyRest = 12;
/// A level takes another figure while it is at least this many rows short.
constexpr int kRoomForFigure = 4;
constexpr int kMostRows = 34;
constexpr int kFriezePercent = 30;
constexpr int kGuestPercent = 60;
constexpr int kDeepestShade = 2;
constexpr int kMostTries = 200;

// The order matches the array in shade, and Count has to stay last because it is the number of
// choices.
enum class Shading { Flat, Rising, Outward, Radial, Count };

void shade(Sketch& figure, Shading shading, int stage) {
    const int rows = static_cast<int>(figure.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kBoardColumns; ++column) {
            const int across = std::abs(column - kBoardColumns / 2);
            const int along = std::abs(2 * row - rows + 1) / 2;
            // Rising splits the figure into three bands: six rows get 0, 0, 1, 1, 2, 2. The other
            // two patterns grow from the middle and are cut off at the deepest shade.
            const std::array shades{0, row * (kDeepestShade + 1) / rows, across / 2, (across + along) / 3};
            figure[row][column].shade = std::min(shades[static_cast<std::size_t>(shading)], kDeepestShade);
            figure[row][column].stage = stage;
        }
    }
}

class Composer {
public:
    explicit Composer(const Sketchbook& book) : mBook(book) {}

    /// Levels are asked for in order.
    Sketch next(int id) {
        // Seeding by id makes a level's rolls independent of how many the earlier levels used up.
        mDice = Dice(id);
        // Pictures come first, so a lesson listed for such an id would not be used. They are taken
        // in the book's order: id 9 gets the first, id 19 the second.
        if (isPictureLevel(id))
            return drawn(id, sketchOfPicture(mBook.pictures.at(mPictures++), mBook.palette));
        if (const auto lesson = mBook.lessons.find(id); lesson != mBook.lessons.end()) {
            for (const std::string& row : lesson->second)
                mTaught.insert(row.begin(), row.end());
            Sketch sketch = sketchOfFigure(lesson->second);
            shade(sketch, Shading::Rising, 0);
            return drawn(id, sketch);
        }
        for (int attempt = 0; attempt < kMostTries; ++attempt) {
            const Family& family = nextFamily();
            Sketch sketch = stack(family, demandOf(id).rows);
            // The footing goes in before the check, so it counts towards the most rows.
            addFooting(sketch);
            // The height is tested first, so a layout that is too tall is not remembered as seen.
            // The insertion both looks for a repeat and records a new layout.
            if (sketch.size() <= kMostRows && mSeen.insert(silhouetteOf(codesOf(sketch))).second) {
                ++mUses[&family];
                mResting.push_back(&family);
                // At most half the families rest, so a small book does not run dry: of 10 families
                // 5 rest, of 40 it is 12.
                if (mResting.size() > std::min(kFamilyRest, mBook.families.size() / 2))
                    mResting.pop_front();
                return sketch;
            }
        }
        throw std::runtime_error(fmt::format("level id {}: the families give no new layout", id));
    }

private:
    // A fixed drawing has no other version to try, so a repeat is an error in the book.
    Sketch drawn(int id, Sketch sketch) {
        addFooting(sketch);
        if (!mSeen.insert(silhouetteOf(codesOf(sketch))).second)
            throw std::runtime_error(fmt::format("level id {} repeats an earlier layout", id));
        return sketch;
    }

    // Undecided marks have the empty code and so pass here; fillSlot checks what '?' and '!' turn
    // into.
    bool isKnown(char mark) const {
        const int code = codeOfMark(mark);
        return code == cell::kEmpty || code == cell::kBrick || mTaught.contains(mark);
    }

    std::vector<const Drawing*> usable(const std::vector<Drawing>& figures) const {
        std::vector<const Drawing*> found;
        for (const Drawing& figure : figures) {
            const auto known = [this](const std::string& row) {
                return std::ranges::all_of(row, [this](char mark) { return isKnown(mark); });
            };
            if (std::ranges::all_of(figure, known))
                found.push_back(&figure);
        }
        return found;
    }

    /// One of the least used, by chance.
    template <class T>
    const T& freshest(std::vector<const T*> choices) {
        if (choices.empty())
            throw std::runtime_error("too few figures do without the pieces that have had no lesson yet");
        // The search returns the first of several equal choices, so shuffling beforehand is what
        // leaves ties to chance. The result refers into the sketchbook and outlives this list.
        mDice.shuffle(choices);
        return **std::ranges::min_element(choices, {}, [this](const T* choice) { return mUses[choice]; });
    }

    // With a family to leave out, it picks a guest purely by chance, and the caller neither counts
    // the guest as used nor sends it to rest.
    const Family& nextFamily(const Family* except = nullptr) {
        std::vector<const Family*> choices;
        for (const Family& family : mBook.families) {
            if (&family != except && std::ranges::count(mResting, &family) == 0 &&
                !usable(family.figures).empty())
                choices.push_back(&family);
        }
        return except ? *mDice.pick(choices) : freshest(choices);
    }

    // A mark not taught yet gives way to the other one, which is not checked itself. Before any
    // lesson, the 3 dots among the 17 item choices stay empty and the other 14 become '&'.
    char fillSlot(std::string_view choices, char otherwise) {
        const char mark = mDice.pick(choices);
        return isKnown(mark) ? mark : otherwise;
    }

    /// Takes one of the figures and decides what its drawing leaves open.
    Sketch vary(const std::vector<Drawing>& figures, bool reversible) {
        const Drawing& figure = freshest(usable(figures));
        // Counted even if the layout is then turned down, so further attempts move on to other
        // figures.
        ++mUses[&figure];
        // Decided once for the whole figure, so all its '?' hold the same item.
        std::map<char, char> decided{{'?', fillSlot(kItemChoices, '&')},
                                     {'!', fillSlot(kSpecialChoices, '%')}};
        // Each small letter is the opposite of its capital: where the bricks of one stand, the
        // other leaves gaps.
        for (const auto& [group, opposite] : {std::pair{'a', 'A'}, std::pair{'b', 'B'}}) {
            const bool there = mDice.percent(50);
            decided[group] = there ? '%' : '.';
            decided[opposite] = there ? '.' : '%';
        }

        Drawing drawing;
        for (const std::string& row : figure) {
            if (row.ends_with(kRepeatMark) && mDice.percent(50)) {
                // The copy takes no second prize.
                std::string& copy = drawing.emplace_back(row);
                std::ranges::replace(copy, '?', '.');
                std::ranges::replace(copy, '!', decided['!'] == '%' ? '%' : '#');
            }
            drawing.push_back(row);
        }
        for (std::string& row : drawing) {
            for (char& mark : row)
                mark = decided.contains(mark) ? decided[mark] : mark;
        }
        // Deciding the marks can empty an outer row, which would widen the single free row between
        // figures. One row is kept even if all are blank.
        const auto isBlank = [](const std::string& row) { return row.find_first_not_of(".~") == row.npos; };
        while (drawing.size() > 1 && isBlank(drawing.back()))
            drawing.pop_back();
        while (drawing.size() > 1 && isBlank(drawing.front()))
            drawing.erase(drawing.begin());

        Sketch sketch = sketchOfFigure(drawing);
        if (mDice.percent(50))
            mirror(sketch);
        if (reversible && mDice.percent(40))
            turnUpsideDown(sketch);
        return sketch;
    }

    /// Figures with a free row between them. A long level may have a guest from another family in its middle.
    Sketch stack(const Family& family, int rows) {
        // Rolled once, so all figures of a level share one pattern.
        const auto shading = static_cast<Shading>(mDice.below(static_cast<int>(Shading::Count)));
        Sketch sketch;
        const auto room = [&] { return rows - static_cast<int>(sketch.size()); };
        const auto add = [&](Sketch figure, int stage) {
            // Shading follows the turning in vary, so it goes by the rows as they finally stand.
            shade(figure, shading, stage);
            if (!sketch.empty())
                sketch.emplace_back();
            sketch.insert(sketch.end(), figure.begin(), figure.end());
        };
        // The first figure goes in whatever its height. For 20 rows and figures of 6, the sizes
        // are 6, 13 and 20. The last figure may overshoot: with room for 4, one of 7 rows and its
        // gap end 4 over.
        for (int stage = 0; stage == 0 || room() >= kRoomForFigure; ++stage) {
            if (stage > 0 && room() >= 2 * kRoomForFigure && mDice.percent(kFriezePercent))
                add(vary(mBook.friezes, false), stage);
            // The room is measured again after a frieze. With 14 rows left, a frieze of 2 and its
            // gap leave 11, too few for a guest.
            const bool guest = stage == 1 && room() >= 3 * kRoomForFigure && mDice.percent(kGuestPercent);
            const Family& source = guest ? nextFamily(&family) : family;
            add(vary(source.figures, source.reversible), stage);
        }
        return sketch;
    }

    // Has to outlive the composer, since the resting list and the use counts hold addresses inside
    // it.
    const Sketchbook& mBook;
    Dice mDice{0};
    std::size_t mPictures = 0;
    std::set<char> mTaught;
    std::set<IntGrid> mSeen;
    std::deque<const Family*> mResting;
    /// Of families and of figures.
    std::map<const void*, int> mUses;
};

} // namespace

std::vector<Sketch> composeLevels(const Sketchbook& book) {
    if (book.pictures.size() < kLevelCount / 10)
        throw std::runtime_error("every tenth level needs a picture");
    Composer composer(book);
    std::vector<Sketch> sketches;
    sketches.reserve(kLevelCount);
    // Rising order lets lessons teach their marks before later levels use them.
    for (int id = 0; id < kLevelCount; ++id)
        sketches.push_back(composer.next(id));
    return sketches;
}

} // namespace tavorin
