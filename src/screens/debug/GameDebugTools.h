// The lock of the hidden debug mode, which a sequence of taps in the options dialog opens for one run.
#pragma once

#include "engine/scene/Singleton.h"

namespace tavorin {

class GameDebugTools final : public Singleton<GameDebugTools> {
public:
    /// Broadcast once, at the unlock, without arguments.
    static constexpr std::string_view Msg_DebugStateChanged = "Msg_DebugStateChanged";

    GameDebugTools();

    bool IsDebug() const { return debugKey.empty(); }

    /// Forgets what was typed. Nothing else does, so one wrong symbol spoils the attempt.
    void StartSetPW() { keyStr.clear(); }
    void SetPW(std::string_view s);
    void CheckPW();

private:
    /// Neither of these may ever be logged.
    std::string debugKey;
    std::string keyStr;
};

} // namespace tavorin
