// A vertical grid of any length that holds only the cells near the view and reuses those that leave it.
#pragma once

#include "engine/scene/Templates.h"

#include <deque>

namespace tavorin {

class ScrollView;

/// Slots are counted row by row from the top left. The cells of one grid all come from one template.
class GridView final : public Component {
public:
    /// The cells of a row are spread evenly between the paddings.
    struct Layout {
        int columns = 1;
        float itemWidth = 0;
        float paddingLeft = 0;
        float paddingRight = 0;
    };

    /// Takes a cell with newCell() and fills it, or returns null to leave the slot empty.
    using CellSource = std::function<Component*(GridView& grid, int slot)>;

    Ref<ScrollView> scrollView;
    float rowHeight = 100;

    void init(int itemCount, const Layout& layout, CellSource source);

    /// A spare cell, or else a new one from the template of that name.
    template <class T>
    T& newCell(const std::string& templateName) {
        if (Node* spare = takeSpare())
            return *spare->get<T>();
        return instantiate<T>(std::string(kTemplateFolder) + templateName, content());
    }

    /// Asks the source anew for every cell that is laid out.
    void refresh();
    /// Brings the slot's row to the top edge, as far as the grid's ends allow.
    void moveToSlot(int slot);
    /// Null unless the slot has a cell that is laid out.
    Node* cellAt(int slot) const;

private:
    Node& content() const;
    int rowsFor(int slots) const { return (slots + mLayout.columns - 1) / mLayout.columns; }
    int endSlot() const { return mFirstSlot + static_cast<int>(mCells.size()); }

    void layOut();
    Node* makeCell(int slot);
    void recycle(Node* cell);
    void recycleAll();
    Node* takeSpare();

    int mItemCount = 0;
    Layout mLayout;
    CellSource mSource;
    /// The cells of the slots from mFirstSlot on. They are children of the content, as the spare ones are.
    std::deque<Node*> mCells;
    int mFirstSlot = 0;
    std::vector<Node*> mSpares;
};

} // namespace tavorin
