// The catalogue of the maker's own campaigns: fetched once in a run, and turned so that they take turns.
#pragma once

#include "engine/scene/Singleton.h"
#include "kit/promotion/SelfAdCampaign.h"

namespace tavorin::ZQ {

struct JsonSelfAd {
    /// Each is "file,priority,package".
    std::vector<std::string> icon;
    std::vector<JsonSelfAdJsonApp> app;

    template <class Fields>
    void describe(Fields& field) {
        field("icon", icon);
        field("app", app);
    }
};

/// Campaigns live as long as the catalogue does.
class SelfAd final : public Singleton<SelfAd> {
public:
    static constexpr std::string_view conf_url = "https://assets.example.org/remote_config/conf/normal.conf";
    static constexpr std::string_view icon_url = "https://assets.example.org/remote_config/icon/";
    static constexpr std::string_view pic_url = "https://assets.example.org/remote_config/pic/";

    /// Only the first call counts. An empty address means its default.
    void Init(std::string_view confUrl, std::string_view iconUrl, std::string_view picUrl);
    /// Takes in one icon or campaign in each fixed step.
    Routine OnFetchConfig(std::string content);

    /// The first campaign with a picture for the orientation, which then goes to the end; or null.
    SelfAdCampaign* GetInterstitial(bool isPortrait);
    /// Succeeds for a campaign that has both an icon and a picture.
    bool TryGetAdCampaign(const std::string& id, bool isPortrait, SelfAdCampaign*& campaign) const;
    bool InterstitialReady(bool isPortrait) const;
    std::vector<SelfAdCampaign*> GetAllAds() const;

private:
    std::vector<std::unique_ptr<SelfAdCampaign>> selfAdUnitList;
    bool isInit = false;
    std::string mConfUrl;
    std::string mIconUrl;
    std::string mPicUrl;
};

bool isScreenPortrait();

} // namespace tavorin::ZQ
