// One cell of a level's preview: the small picture of a brick or an item, or a gap.
#pragma once

#include "engine/scene/Templates.h"

namespace tavorin {

class Image;

class UIReviewItem final : public Component {
public:
    static UIReviewItem& Create(Node& parent, int type);
    /// The name of the template that shows a cell code.
    static std::string CreateCurrentType(int type);

    /// On a colourful level, gives a brick the colour of a hexadecimal text.
    void InitColor(int colorful, const std::string& color);
    void SetType(int type) { mType = type; }

    /// Only bricks have one.
    Ref<Image> mFace;

private:
    int mType = 0;
};

/// Adds the template of every kind of cell.
void addReviewItems(Templates& table);

} // namespace tavorin
