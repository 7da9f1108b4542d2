// The pieces that balls pass through: pick-ups, shield, split, shuffle and lasers.
#pragma once

#include "core/levels/CellCode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "gameplay/pieces/Piece.h"

namespace tavorin {

class BrickList;
class NewBall;
class TweenAnimation;

class Item : public Piece {
public:
    static Item& Create(ItemType type);

    void Init(Node& parent, int row, int column) { PutInCell(parent, row, column); }
    /// At every row advance and revive: an item that has been used vanishes.
    void UpdateState();
    /// Leaves the board without giving anything.
    virtual void Dead() { Vanish(); }

protected:
    template <class Kind>
    static Kind& Instantiate() {
        return instantiate<Kind>(scene().root());
    }

    virtual void Hit(NewBall& ball) = 0;
    void Vanish();
    void VanishAtNextRow();

private:
    void onTrigger(Node& other) override;

    std::function<void()> mUpdate;
};

// These two go with the first ball that takes them.

class NewAddBall final : public Item {
public:
    static NewAddBall& Create() { return Instantiate<NewAddBall>(); }
    void AddBallHit();
    void AddBallDead();

    /// Uses left.
    int mRank = 1;

private:
    void Hit(NewBall& /*ball*/) override { AddBallHit(); }
    void Dead() override { AddBallDead(); }
};

class NewAddCoin final : public Item {
public:
    static NewAddCoin& Create() { return Instantiate<NewAddCoin>(); }
    void AddCoinHit();
    void AddCoinDead();

    /// Uses left.
    int mRank = 1;

private:
    void Hit(NewBall& /*ball*/) override { AddCoinHit(); }
    void Dead() override { AddCoinDead(); }
};

// The rest serve every ball until the next row advance.

class NewDoubleLife final : public Item {
public:
    static NewDoubleLife& Create() { return Instantiate<NewDoubleLife>(); }
    void DoubleLifeHit(NewBall& ball);
    void DoubleLifeDead() { Dead(); }

private:
    void Hit(NewBall& ball) override { DoubleLifeHit(ball); }
};

class NewFaker final : public Item {
public:
    static NewFaker& Create() { return Instantiate<NewFaker>(); }
    void FakerHit(NewBall& ball);
    void FakerDead() { Dead(); }

private:
    void Hit(NewBall& ball) override { FakerHit(ball); }
};

class NewShuffle final : public Item {
public:
    static NewShuffle& Create() { return Instantiate<NewShuffle>(); }
    void ShuffleHit(NewBall& ball);
    void ShuffleDead() { Dead(); }

private:
    void Hit(NewBall& ball) override { ShuffleHit(ball); }
};

class Laser : public Item {
public:
    void ShowLaser();
    void HideLaser();

    /// Each sits on its beam's node. A laser lacks the beam that it does not fire.
    Ref<TweenAnimation> mRowLaserAnimation;
    Ref<TweenAnimation> mColumnLaserAnimation;

protected:
    void Fire(const BrickList& bricks);

private:
    void onWake() override { HideLaser(); }
};

class NewRowlaser final : public Laser {
public:
    static NewRowlaser& Create() { return Instantiate<NewRowlaser>(); }
    void RowLaserHit(NewBall& ball);
    void RowLaserDead() { Dead(); }

private:
    void Hit(NewBall& ball) override { RowLaserHit(ball); }
};

class NewColumnLaser final : public Laser {
public:
    static NewColumnLaser& Create() { return Instantiate<NewColumnLaser>(); }
    void ColumnLaserHit(NewBall& ball);
    void ColumnLaserDead() { Dead(); }

private:
    void Hit(NewBall& ball) override { ColumnLaserHit(ball); }
};

class NewCrossLaser final : public Laser {
public:
    static NewCrossLaser& Create() { return Instantiate<NewCrossLaser>(); }
    void CrossLaserHit(NewBall& ball);
    void CrossLaserDead() { Dead(); }

private:
    void Hit(NewBall& ball) override { CrossLaserHit(ball); }
};

/// A piece without behaviour, which no cell code builds.
class NewScater final : public Component {};

void buildAddBall(NewAddBall& item);
void buildAddCoin(NewAddCoin& item);
void buildDoubleLife(NewDoubleLife& item);
void buildFaker(NewFaker& item);
void buildShuffle(NewShuffle& item);
void buildRowLaser(NewRowlaser& item);
void buildColumnLaser(NewColumnLaser& item);
void buildCrossLaser(NewCrossLaser& item);

} // namespace tavorin
