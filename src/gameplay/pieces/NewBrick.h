// A numbered brick. Each hit takes one off; at zero it breaks, and a special one takes others with it.
#pragma once

#include "core/levels/CellCode.h"
#include "engine/math/Color.h"
#include "gameplay/pieces/Piece.h"

#include <span>

namespace tavorin {

class Collider;
class Image;
class Templates;
class Text;
class TweenAnimation;

class NewBrick final : public Piece {
public:
    static NewBrick& Create(BrickType type);
    static std::string TemplateName(BrickType type);

    void InitBrickProp(BrickType type);
    /// Before Init. A colourful brick keeps its colour, whatever its number.
    void InitColorBrick(int maxvalue, int iscolorful, const std::string& colorhex);
    void Init(Node& parent, int row, int column, int rank);
    void UpdateState();

    void BrickHit();
    /// checkPoint runs when the brick has left the board, before its chain.
    void BrickDead(const Callback& checkPoint, bool brickPropEffect);
    void CutValue();
    /// Starts the number pulsing when the brick comes into the lowest safe row.
    void UpdateWarningState(int currentFloor);

    Ref<Image> mFace;
    Ref<Text> mRankText;
    Ref<Collider> mCollider;
    Ref<TweenAnimation> mScaleAnim;
    Ref<TweenAnimation> mColorAnim;
    std::span<const Color> mBrickColors;

    /// Hits left.
    int mRank = 10;
    bool isBombBrick = false;
    bool isRowLaserBrick = false;
    bool isColumnBrick = false;
    bool isCrossBrick = false;
    int isColorful = 0;

private:
    void onContact(Node& other) override;
    void BrickPropEffect();
    Callback BreakReport();

    bool mWarning = false;
};

/// One template for each type.
void addBricks(Templates& table);

} // namespace tavorin
