// The editor's grid cells and palette buttons.
#pragma once

#include "core/levels/CellCode.h"
#include "engine/scene/Component.h"

namespace tavorin {

class Image;
class Sprite;
class Text;
class UIEdit;

/// The cell codes that the palette offers, in the order of the pictures in Textures/Editor.
constexpr int kFirstToolCode = cell::kLowerRight;
constexpr int kLastToolCode = cell::kCrossLaser;

class UIEditBrickElementItem final : public Component {
public:
    static UIEditBrickElementItem& Create(Node& parent, UIEdit& edit);

    void OnClick();
    void ShowEmptyBrick();
    void HideEmptyBrick();

    Ref<Image> mImage;
    Ref<Text> mText;
    int mType = cell::kEmpty;
    int mValue = 0;
    Ref<UIEdit> mEdit;

private:
    void show(const Sprite& sprite, int number);
};

class UIEditToolElementItem final : public Component {
public:
    static UIEditToolElementItem& Create(Node& parent, Signal<int> clickCallback);

    void SetData(int type, const Sprite& sprite);
    void UpdateState(int type);
    void OnClick() { mClickCallback(mType); }

    Ref<Image> mBg;
    Ref<Image> mImage;
    Ref<Text> mText;
    int mType = cell::kEmpty;
    Signal<int> mClickCallback;
};

void buildEditBrickElement(UIEditBrickElementItem& item);
void buildEditToolElement(UIEditToolElementItem& item);

/// Fit the tint and the text to the piece that the item now stands for.
void dressItem(UIEditBrickElementItem& item);
void dressItem(UIEditToolElementItem& item);

} // namespace tavorin
