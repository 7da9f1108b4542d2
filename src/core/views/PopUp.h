// What makes a view a pop-up, for the game's dialogs and the kit's alike: it opens over the view on top,
// and is destroyed when it has closed.
#pragma once

#include "core/views/ZQView.h"

namespace tavorin {

template <class Base>
class PopUp : public Base {
public:
    void SignInFloatParentDialog(ZQ::ZQView& parent) override { floatParentDialog = parent; }

protected:
    void MakeRelationship() override;
    void AdaptiveScreen() override {}
    void DoAfterClose() override;
    void DoCloseToJump() override;

    /// The last step of a close or a jump. A pop-up that the scene keeps hides instead.
    virtual void Dismiss() { this->node().destroy(); }
    /// Leaves the parent's list of pop-ups and gives the top back to it.
    void signOut();

    Ref<ZQ::ZQView> floatParentDialog;
};

} // namespace tavorin
