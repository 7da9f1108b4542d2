// Enumerations shared by stores and screens.
#pragma once

namespace tavorin {

/// Diamond is coins.
enum class RewardType { None, Diamond, CutValue, CutRow, Addball, DoubleLife };

struct Define {
    enum class DeviceType { phone, tablet };
    enum class BlockType { board, container };
    enum class BlockState { unFilled, halfFilled, isFilled };
    /// Of levels and packs. Records store the plain number.
    enum LevelState : int { isLock, unLock, isFinish };
    enum class ScrollType { vertical, horizontal, both };
    enum class GameMode { normal, daily, rotate };
};

} // namespace tavorin
