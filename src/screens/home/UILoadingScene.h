// The first screen: it counts a percentage up behind the start-up's progress.
#pragma once

#include "engine/scene/Node.h"

namespace tavorin {

class Image;
class Text;

class UILoadingScene final : public Component {
public:
    void Loading();

    Ref<Text> uiLoadingProgress;
    Ref<Image> mProgressBar;
    /// Runs once, when the count has reached 100.
    Callback mLoadingCompleteCallback;

private:
    Routine RunProgress();

    int mProgress = 0;
};

void buildLoadingScene(UILoadingScene& screen);

} // namespace tavorin
