// Ends an endless run: the floor reached, and a reward when that is a record.
#pragma once

#include "screens/results/LoseDialog.h"

#include <array>

namespace tavorin {

class ParticleSystem;
class Text;

class UIEndlessLose final : public LoseDialog {
public:
    static constexpr int kRecordReward = 5;

    void BeforeShow() override;
    void AfterShow() override;
    int ContinuePrice() const override { return 30; }

    void WatchAds();

    Ref<Text> mEndlessScoreText;
    /// The first is shown for a new record, the second otherwise.
    std::array<Ref<Node>, 2> mNewRecordRewards;
    Ref<ParticleSystem> mFireParticle;

private:
    GameScreen& Game() const override;
    ZQ::ZQView& Home() const override;
    void RestartGame() override;
    void LeaveGame() override;
};

void buildEndlessLose(UIEndlessLose& dialog);

} // namespace tavorin
