// The kit's configuration: it picks a source, waits for its values and parses what the ad manager needs.
#pragma once

#include "engine/scene/Singleton.h"
#include "kit/config/Options.h"
#include "kit/config/RemoteConfigProvider.h"

namespace tavorin::ZQ {

/// No arguments.
constexpr std::string_view MESSAGE_ADCONFIG_READY = "MESSAGE_ADCONFIG_READY";

/// docs/service-kit.md lists the keys. The fields are parsed once; until then every ad format is off.
class AdConfig final : public Singleton<AdConfig> {
public:
    using Providers = std::vector<std::shared_ptr<RemoteConfigProvider>>;

    /// Values of full_mode.
    static constexpr int FULL_MODE_TIMES = 0;
    static constexpr int FULL_MODE_CD = 1;
    /// Values of bannerType.
    static constexpr int ADMOB_ADAPTIVE_BANNER = 0;
    static constexpr int ADMOB_BANNER = 1;
    /// Values of mediation and mediation2.
    static constexpr int MEDIATION_CLOSE = 0;
    static constexpr int MEDIATION_ADMOB = 1;
    static constexpr int REQ_ALL_START = 0;
    static constexpr int REQ_ONE_BYE_ONE = 1;
    /// Values of force_redirect.
    static constexpr int kRedirectAtStart = 1;
    static constexpr int kOfferUpgrade = 2;
    static constexpr int kUrgeUpgrade = 3;
    /// Values of adResume.
    static constexpr int kResumeWithInterstitial = 1;
    static constexpr int kResumeWithVideo = 2;

    /// Only the first call counts.
    void Init(Providers remotes);
    void SetAvailableRemotes(Providers list) { availableRemotes = std::move(list); }
    void SetDefaultValue();

    /// The source's current value of the key; empty while the source has no values.
    Options GetOpts(std::string_view key);
    static int GetOptAsInt(const Options& opts, std::string_view key, int defaultVal);
    static std::string GetOptAsString(const Options& opts, std::string_view key, std::string_view defaultVal);
    static Options ParserParams2Dict(std::string_view paramStr) { return Options(paramStr); }
    /// Keeps repeated names, and only the entries with exactly one "=".
    static std::vector<Options::Entry> ParserParams(std::string_view paramStr);

    bool IsMediationOpen() const { return mediation == MEDIATION_ADMOB || mediation2 == MEDIATION_ADMOB; }
    double DoubleValue(std::string_view key) { return ready ? remoteConfig->DoubleValue(key) : 0; }
    bool BoolValue(std::string_view key) { return ready && remoteConfig->BoolValue(key); }
    std::string StringValue(std::string_view key) { return ready ? remoteConfig->StringValue(key) : ""; }

    /// The names that are on in ad_provider, adm_provider and ad_break.
    std::vector<std::string> providers;
    std::vector<std::string> mediation_providers;
    std::vector<std::string> adBreaks;

    // From app_opts. The rating rules read rate_pop for themselves.

    int rate_pop = 0;
    std::string redirect_url;
    int force_redirect = 0;
    bool adSwitchMenu = false;
    bool adAfterRate = false;
    int adResume = 0;

    // From ad_opts.

    bool showBanner = false;
    bool showInterstitial = false;
    bool showRVInti = false;
    bool showRewardedVideo = false;
    bool showRectangle = false;
    int retry_times = 0;
    int retry_interval = 0;
    std::string skip_version;
    int mediation = MEDIATION_CLOSE;
    int mediation2 = MEDIATION_CLOSE;
    int bannerType = ADMOB_ADAPTIVE_BANNER;

    // From full_opts_extra.

    /// Minutes in the background after which adResume acts.
    int video_menu = 0;
    int show_interval = 0;
    int show_delay = 0;
    int show_cd = 0;
    int full_mode = FULL_MODE_TIMES;

    /// From age_opts.
    int forChildAge = 0;

    /// Every field has been parsed.
    bool ready = false;

private:
    Routine OnInit();
    void ChooseProvider();
    void FallBackToLocalTable();
    void ParseNameLists();
    void ParseFields();
    Options GetCountedOpts(std::string_view key);

    bool isInit = false;
    std::shared_ptr<RemoteConfigProvider> remoteConfig;
    Providers availableRemotes;
};

} // namespace tavorin::ZQ
