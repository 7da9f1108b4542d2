// The consent record, which the game and the service kit share.
#pragma once

#include "core/records/RecordMerge.h"
#include "engine/scene/Singleton.h"

namespace tavorin {

struct GDPRConfirm {
    /// The consent dialog has not been shown yet.
    bool firstShow = true;
    bool agree = true;

    template <class Fields>
    void describe(Fields& field) {
        field("firstShow", firstShow);
        field("agree", agree);
    }
};

/// Shown in either version is shown; the answer is the player's when it changed since the start, else the
/// file's.
std::optional<GDPRConfirm> merged(const Versions<GDPRConfirm>& versions);

class DataGDPRConfirm final : public Singleton<DataGDPRConfirm> {
public:
    static constexpr std::string_view GDPRConfirmName = "GDPRConfirm";

    /// Reads the record, or makes one, and saves it.
    void Init();
    void Save() const;

    bool GetGDPRFirstShow() const { return gdprConfirm.firstShow; }
    bool GetGDPRAgreeState() const { return gdprConfirm.agree; }
    void SetGDPRFirstShow(bool firstShow) { Store({firstShow, gdprConfirm.agree}); }
    void SetGDPRAgreeState(bool agree) { Store({gdprConfirm.firstShow, agree}); }

private:
    void onWake() override { Init(); }
    void Store(GDPRConfirm record);

    GDPRConfirm gdprConfirm;
};

} // namespace tavorin
