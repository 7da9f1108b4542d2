/*
 * Runs the drawing of one level at a time and its saving. Starting a level rebuilds the grid and
 * clears the chosen tool; a palette click then sets the tool, and clicked cells take it over and
 * report back so that the brick count and score stay current. Saving turns the cells into lines
 * for three tables and stores the next level id. The save tip doubles as a lock: once it shows,
 * nothing more is saved until a new level is started.
 */
#include "tools/editor/UIEdit.h"

#include "core/levels/CellCode.h"
#include "core/records/GameSaveData.h"
#include "core/stores/Saturating.h"
#include "engine/services/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tools/editor/UIEditItems.h"
#include "tools/project/Outputs.h"
#include "tools/tables/Grids.h"
#include "tools/tables/WriteCSV.h"

#include <fmt/format.h>

namespace tavorin {
namespace {

constexpr int kScorePerBrick = 20;
constexpr int kDefaultBallCount = 50;
// Rows of zeros written before the drawn ones: 3 rows of 9 cells make 27 zeros.
constexpr std::size_t kEmptyLeadingRows = 3;
/// The editor's own code for a bomb brick, which is saved as the game's.
constexpr int kEditorBomb = 11;

// The editor's bomb code is tested by itself, because isCountedBrick is asked only about codes up
// to cell::kBrick.
bool countsAsBrick(int code) {
    return code == kEditorBomb || (code <= cell::kBrick && isCountedBrick(code));
}

} // namespace

void UIEdit::onWake() {
    mAllSprites = resources().sprites("Textures/Editor");
    loadLevelId();
}

void UIEdit::onStart() {
    ConfirmCreateBrickElementRow();
    CreateToolElementItems();
}

void UIEdit::loadLevelId() {
    GameSaveData& records = GameSaveData::Instance();
    mCurrentLevelId = records.LoadOrSetAside<int>(mCurrentLevelIdName).value_or(0);
    // 0 stands for no usable record as well as for a stored 0. Either way numbering starts at 1,
    // which is stored at once.
    if (mCurrentLevelId == 0)
        records.Save(mCurrentLevelIdName, mCurrentLevelId = 1);
}

// The row count is checked before anything is touched, so a bad entry leaves the present drawing
// as it is. This also runs from onStart, which is how the first grid comes about.
void UIEdit::ConfirmCreateBrickElementRow() {
    const auto rows = readNumber(*mRowCountInput, 1, kMostRows,
                                 fmt::format("Rows must be a whole number from 1 to {}", kMostRows));
    if (!rows)
        return;
    // The exchange empties the member before the nodes go, so the list does not keep references to
    // destroyed cells.
    for (const auto& item : std::exchange(mBrickElementItems, {}))
        item->node().destroy();
    CreateBrickElementItems(*rows * kNarrowColumns);
    // With no tool chosen, cell clicks do nothing and saving is refused until a piece is picked
    // from the palette.
    ToolElementClickCallback(kNoTool);
    mSaveTip->setActive(false);
    mThreeStarsScoreInput->setText("0");
    mBallCountInput->setText(std::to_string(kDefaultBallCount));
    // Saving stores the next id but leaves the member alone, so the id has to be read again here.
    loadLevelId();
    mCurrentLevelIdText->setNumber(mCurrentLevelId);
    // These references belong to the old grid's cells and would otherwise still be counted.
    mCurrentLevelBricks.clear();
    showCounts();
}

void UIEdit::CreateBrickElementItems(int num) {
    mScroll->setNormalizedY(1);
    for (int made = 0; made < num; ++made)
        mBrickElementItems.emplace_back(UIEditBrickElementItem::Create(*UIEditBrickElementParent, *this));
    UIEditBrickElementParent->get<LayoutGroup>()->arrange();
    mScroll->setNormalizedY(0);
}

void UIEdit::CreateToolElementItems() {
    for (int type = kFirstToolCode; type <= kLastToolCode; ++type) {
        auto& item = UIEditToolElementItem::Create(*UIEditToolElementParent,
                                                   handler(*this, &UIEdit::ToolElementClickCallback));
        // Pictures are found by their distance from the first code, so their order must match the
        // codes. The call to at throws if there are too few.
        item.SetData(type, mAllSprites.at(type - kFirstToolCode));
        mToolElementItems.emplace_back(item);
    }
}

void UIEdit::ToolElementClickCallback(int type) {
    mElementType = type;
    // A piece that does not count as a brick starts with value 0 instead of the number left from
    // the last brick.
    if (!countsAsBrick(type))
        mBrickRankInput->setText("0");
    // kNoTool equals no palette code, so passing it switches every highlight off.
    for (const auto& item : mToolElementItems)
        item->UpdateState(type);
}

std::optional<int> UIEdit::GetCurrentBrickRank() {
    return readNumber(*mBrickRankInput, INT_MIN, INT_MAX, "The value must be a whole number");
}

// A tool must be chosen first: kNoTool gives an index far outside the list, and at throws.
const Sprite& UIEdit::GetCurrentSprite() const {
    return mAllSprites.at(mElementType - kFirstToolCode);
}

const Sprite& UIEdit::GetDefaultSprite() const {
    return mAllSprites.at(cell::kBrick - kFirstToolCode);
}

const Sprite& UIEdit::GetEmptySprite() const {
    return mAllSprites.at(cell::kEmpty - kFirstToolCode);
}

void UIEdit::UpdateCurrentHighestScore(UIEditBrickElementItem& brick) {
    // Removing the cell first keeps it from being counted twice when it is painted again, and
    // drops it when a brick is painted over with something else. The caller must have set the new
    // mType already.
    std::erase_if(mCurrentLevelBricks, [&](const auto& each) { return each.get() == &brick; });
    if (countsAsBrick(brick.mType))
        mCurrentLevelBricks.emplace_back(brick);
    showCounts();
}

void UIEdit::showCounts() {
    mBrickCountText->setNumber(std::ssize(mCurrentLevelBricks));
    // With 12 bricks the score shown is 240.
    mCurrentHighestScoreText->setNumber(std::ssize(mCurrentLevelBricks) * kScorePerBrick);
}

void UIEdit::ShowEmptyBricks() {
    for (const auto& item : mBrickElementItems)
        item->ShowEmptyBrick();
}

void UIEdit::HideEmptyBricks() {
    for (const auto& item : mBrickElementItems)
        item->HideEmptyBrick();
}

void UIEdit::WriteCsv() {
    // The tip showing means that this level has been written, and a second save would append it
    // again under the same id.
    if (mSaveTip->active() || mElementType == kNoTool)
        return;
    const auto balls = readNumber(*mBallCountInput, INT_MIN, INT_MAX, "Balls must be a whole number");
    if (!balls)
        return;
    try {
        // An OutputError from any of the three writes ends the save before the id moves on, so the
        // next attempt uses the same id.
        appendLevel(*balls);
    } catch (const OutputError& error) {
        showError(fmt::format("Not saved: {}", error.what()));
        return;
    }
    // The sum stops at the largest int instead of overflowing.
    GameSaveData::Instance().Save(mCurrentLevelIdName, saturatingAdd(mCurrentLevelId, 1));
}

// Types and values are built side by side and must stay the same length, so that a position means
// the same cell in both tables. A grid of 8 rows gives 27 + 72 = 99 entries, or 11 rows of 9.
void UIEdit::appendLevel(int ballCount) {
    std::vector<std::string> types(kEmptyLeadingRows * kNarrowColumns, "0");
    std::vector<std::string> values = types;
    for (const auto& item : mBrickElementItems) {
        if (item->mType == kEditorBomb)
            item->mType = cell::kBombBrick;
        types.push_back(std::to_string(item->mType));
        values.push_back(std::to_string(item->mValue));
    }
    const auto append = [this](const std::string& table, const std::string& line) {
        // The tip is hidden before each write and shown again only through the callback, so a
        // write that throws does not leave it showing.
        mSaveTip->setActive(false);
        WriteCSV::Instance().WriteNewLine("Assets/Resources/Level", table, line,
                                          [this] { mSaveTip->setActive(true); });
    };
    append("LevelBrickType111.csv", cutIntoRows(types, kNarrowColumns));
    append("LevelBrickValue111.csv", cutIntoRows(values, kNarrowColumns));
    // Level 7 with 50 balls and 12 bricks becomes 7,50,240. The score is the text on the screen,
    // so showCounts must be up to date.
    append("LevelConfig111.csv",
           fmt::format("{},{},{}", mCurrentLevelId, ballCount, mCurrentHighestScoreText->text()));
}

std::optional<int> UIEdit::readNumber(const InputField& field, int least, int most,
                                      std::string_view complaint) {
    const auto number = tryParseInt(field.text());
    // Both bounds are allowed. With INT_MIN and INT_MAX only text that is not an integer is
    // refused.
    if (!number || *number < least || *number > most) {
        showError(complaint);
        return std::nullopt;
    }
    mErrorTip->setActive(false);
    return number;
}

void UIEdit::showError(std::string_view text) {
    mErrorText->setText(text);
    mErrorTip->setActive(true);
}

} // namespace tavorin
