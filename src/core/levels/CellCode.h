// What the integer in a grid cell stands for, in level tables, saved runs and the editor alike.
#pragma once

#include <optional>

namespace tavorin {

constexpr int kBoardColumns = 11;
/// The pitch of rows and columns, in canvas units.
constexpr float kCellSize = 65;

namespace cell {

constexpr int kEmpty = 0;
constexpr int kBrick = 1;
/// The triangles, named after the corner that holds the right angle.
constexpr int kLowerLeft = -1;
constexpr int kUpperLeft = -2;
constexpr int kUpperRight = -3;
constexpr int kLowerRight = -4;
constexpr int kAddBall = 2;
constexpr int kAddCoin = 3;
constexpr int kShield = 5;
constexpr int kSplit = 6;
constexpr int kShuffle = 7;
constexpr int kRowLaser = 8;
constexpr int kColumnLaser = 9;
constexpr int kCrossLaser = 10;
constexpr int kBombBrick = 15;
constexpr int kRowBrick = 16;
constexpr int kColumnBrick = 17;
constexpr int kCrossBrick = 18;
/// Only the endless board builds these two.
constexpr int kDiamondBrick = 19;
constexpr int kOctagonBrick = 20;

} // namespace cell

/// The value is the number in the name of the brick's template.
enum class BrickType {
    Square,
    LowerLeft,
    UpperLeft,
    UpperRight,
    LowerRight,
    Bomb,
    Row,
    Column,
    Cross,
    Diamond,
    Octagon
};

enum class ItemType { AddBall, AddCoin, Shield, Split, Shuffle, RowLaser, ColumnLaser, CrossLaser };

constexpr std::optional<BrickType> brickTypeOf(int code) {
    if (code == cell::kBrick)
        return BrickType::Square;
    if (code >= cell::kLowerRight && code <= cell::kLowerLeft)
        return static_cast<BrickType>(-code);
    if (code >= cell::kBombBrick && code <= cell::kOctagonBrick)
        return static_cast<BrickType>(code - cell::kBombBrick + static_cast<int>(BrickType::Bomb));
    return std::nullopt;
}

/// The same without the types that only the endless board knows.
constexpr std::optional<BrickType> levelBrickTypeOf(int code) {
    return code < cell::kDiamondBrick ? brickTypeOf(code) : std::nullopt;
}

/// The split and the lasers each have a second code.
constexpr std::optional<ItemType> itemTypeOf(int code) {
    switch (code) {
    case cell::kAddBall:
        return ItemType::AddBall;
    case cell::kAddCoin:
        return ItemType::AddCoin;
    case cell::kShield:
        return ItemType::Shield;
    case cell::kSplit:
    case 14:
        return ItemType::Split;
    case cell::kShuffle:
        return ItemType::Shuffle;
    case cell::kRowLaser:
    case 11:
        return ItemType::RowLaser;
    case cell::kColumnLaser:
    case 12:
        return ItemType::ColumnLaser;
    case cell::kCrossLaser:
    case 13:
        return ItemType::CrossLaser;
    default:
        return std::nullopt;
    }
}

} // namespace tavorin
