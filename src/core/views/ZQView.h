// The base of every screen and pop-up: showing, closing and jumping, and who lies over whom.
#pragma once

#include "engine/scene/Templates.h"

namespace tavorin {

class Button;

namespace ZQ {

/// The first close or jump wins. From then on the view takes no touch and no back key.
class ZQView : public Behaviour {
public:
    /// Makes a view from the template of that name, or of its class's name, stretched over the parent.
    template <class T>
    static T& Create(Node& parent, const std::string& prefabName = {}) {
        T& view = instantiate<T>(
            std::string(kTemplateFolder) + (prefabName.empty() ? typeName<T>() : prefabName), parent);
        view.node().setPlace(at::fill());
        return view;
    }

    virtual void InitWidgets();
    virtual void Show(bool playAnim);
    virtual void Close(bool playAnim);
    virtual void JumpTo(ZQView& targetdialog);
    virtual void CloseToJump(bool playAnim);
    virtual void BackKey();
    virtual void DoClose();

    /// Each runs one frame after the callback of the same name.
    virtual void BeforeShow() {}
    virtual void AfterShow() {}
    /// Ends every close and every jump.
    virtual void AfterClose() {}

    virtual void SignInFloatParentDialog(ZQView& /*parent*/) {}
    virtual void SignInFloatSonDialog(ZQView& floatson);
    virtual void SignOutFloatSonDialog(ZQView& floatson);
    const std::vector<Ref<ZQView>>& GetFloatSonDialog() const { return floatSonDialog; }
    void ClearFloatSonDialog() { floatSonDialog.clear(); }
    /// The latest pop-up over this view, or over that one, and so on; or the view itself.
    ZQView& topmost();

    /// The son appears when this view closes, and this view again when the son does.
    void SetSonDialog(ZQView& son);

    bool IsShow() const { return node().active(); }
    bool GetDialogActiveSelf() const { return IsShow(); }
    bool IsClosing() const { return mClosing; }

    static void SetBtnOnClick(const Ref<Button>& button, Callback action);

    /// Each runs once and is then empty. A jump does not run afterCloseCallback.
    Callback beforeShowCallback;
    Callback afterShowCallback;
    Callback afterCloseCallback;
    Callback afterJumpToCallback;

protected:
    /// Reacts to the back key. Views that ignore the key override this with nothing.
    void onUpdate() override;
    /// True when the key went down in this frame and this view, with nothing over it, is the one to act.
    bool takeBackKey();

    virtual void MakeRelationship();
    virtual void AdaptiveScreen();
    virtual void DoAfterClose();
    virtual void DoCloseToJump();

    /// A show up to, but without, the after-show step.
    void beginShow();
    void startAfterShow();
    /// False when the view is closing already or is not shown.
    bool beginClose();
    /// The end of a close, for a view that stays in the scene.
    void leaveToSonOrParent(bool animateParent);
    /// Pop-ups never stay behind on a view that goes away.
    void handPopUpsTo(ZQView& heir);

    Ref<ZQView> parentDialog;
    Ref<ZQView> sonDialog;
    std::vector<Ref<ZQView>> floatSonDialog;
    Callback JumpToCallback;
    bool isAdaptive = false;

private:
    Routine RunBeforeShow();
    Routine RunAfterShow();
    void raise();
    void leave(Callback showSuccessor, Callback& afterwards);

    bool mClosing = false;
};

} // namespace ZQ
} // namespace tavorin
