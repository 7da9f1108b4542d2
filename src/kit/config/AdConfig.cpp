/*
 * Starts the ad configuration and turns its option strings into plain fields. Init sets defaults
 * and starts a routine that chooses a provider, polls it until it is ready, parses the lists and
 * fields, and only then sets ready and broadcasts. A provider that stays silent gives way to the
 * local table. Reads go through remoteConfig, so ChooseProvider has to come first. Values that the
 * source changes later reach GetOpts but not the parsed fields.
 */
#include "kit/config/AdConfig.h"

#include "core/kit/ZQLog.h"
#include "core/levels/GridText.h"
#include "engine/services/MessageBus.h"
#include "kit/config/DefaultConfig.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

constexpr double kPollInterval = 1;
constexpr int kPollsBeforeFallback = 10;
constexpr int kDefaultAbsenceMinutes = 10;
constexpr int kInitialShowInterval = 3;
constexpr int kDefaultChildAge = 18;

// Only the value 1 counts as on; 2, a missing name or text that is no number is off.
bool isOn(const Options& opts, std::string_view name) {
    return AdConfig::GetOptAsInt(opts, name, 0) == 1;
}

// Looser than isOn: any number but 0 counts, so "admob=1;fb=2;x=0" gives admob and fb. Text that
// is no number counts as 0. The names keep the order of the options.
std::vector<std::string> namesThatAreOn(const Options& opts, std::string_view what) {
    std::vector<std::string> names;
    for (const auto& [name, value] : opts) {
        const int state = tryParseInt(value).value_or(0);
        ZQLog::Debug(fmt::format("OnInit {} = {}, state: {}", what, name, state));
        if (state != 0)
            names.push_back(name);
    }
    return names;
}

} // namespace

void AdConfig::Init(Providers remotes) {
    // The flag is set before the routine starts, so a second call returns even while the first is
    // still polling, and its remotes are dropped.
    if (std::exchange(isInit, true))
        return;
    SetDefaultValue();
    SetAvailableRemotes(std::move(remotes));
    run(OnInit());
}

void AdConfig::SetDefaultValue() {
    showBanner = showInterstitial = showRewardedVideo = showRectangle = false;
    video_menu = kDefaultAbsenceMinutes;
    // Holds only until ParseFields, which takes 0 when "times" is absent.
    show_interval = kInitialShowInterval;
    show_delay = 0;
}

Routine AdConfig::OnInit() {
    ZQLog::Debug("AdConfig OnInit Start.");
    ChooseProvider();
    // Readiness is tested before the first wait, so a source that is ready costs no delay. The
    // local table is tried once, after the tenth wait, about ten seconds in. If it loads, the next
    // test sees it as remoteConfig and the loop ends; if not, the chosen source is polled on
    // without limit.
    for (int polls = 1; !remoteConfig->Ready(); ++polls) {
        ZQLog::Debug("AdConfig OnInit not ready.");
        co_await seconds(kPollInterval);
        if (polls == kPollsBeforeFallback)
            FallBackToLocalTable();
    }
    ParseNameLists();
    ParseFields();
    ready = true;
    bus().broadcast(MESSAGE_ADCONFIG_READY);
}

void AdConfig::ChooseProvider() {
    ZQLog::Debug(fmt::format("AdSdk.REMOTECONFIG_MODE :{}", nameOf(wantedRemoteMode())));
    // The first provider of the wanted mode wins. The projection calls GetMode through each
    // pointer it visits, so the list must hold no null.
    const auto match =
        std::ranges::find(availableRemotes, wantedRemoteMode(), &RemoteConfigProvider::GetMode);
    if (match != availableRemotes.end()) {
        remoteConfig = *match;
    } else {
        ZQLog::Warning("remoteConfig == null !!! set local config");
        remoteConfig = std::make_shared<DefaultConfig>();
    }
    ZQLog::Debug(fmt::format("remote config : {} start !", nameOf(remoteConfig->GetMode())));
    remoteConfig->Init();
}

void AdConfig::FallBackToLocalTable() {
    ZQLog::Debug("AdConfig try to load local config!");
    auto local = std::make_shared<DefaultConfig>();
    local->Init();
    // remoteConfig is replaced only by a table that has loaded; otherwise the earlier source stays
    // and may still become ready.
    if (!local->Ready())
        return;
    ZQLog::Debug("AdConfig OnInit local config ready.");
    remoteConfig = std::move(local);
}

void AdConfig::ParseNameLists() {
    const Options plain = GetOpts("ad_provider");
    ZQLog::Debug(fmt::format("ad_provider opts count: {}", plain.size()));
    providers = namesThatAreOn(plain, "ad provider");

    const Options mediated = GetOpts("adm_provider");
    ZQLog::Debug(fmt::format("adm_provider mediation_opts count: {}", mediated.size()));
    mediation_providers = namesThatAreOn(mediated, "mediation provider");

    const Options breaks = GetOpts("ad_break");
    adBreaks = namesThatAreOn(breaks, "ad break");
    ZQLog::Debug(fmt::format("ad_break count: {}", breaks.size()));
}

void AdConfig::ParseFields() {
    const Options app = GetCountedOpts("app_opts");
    force_redirect = GetOptAsInt(app, "force_redirect", 0);
    redirect_url = GetOptAsString(app, "redirect_url", "");
    adSwitchMenu = isOn(app, "switch_menu");
    adAfterRate = isOn(app, "ad_after_rate");
    adResume = GetOptAsInt(app, "resume_ad", 0);

    const Options ads = GetCountedOpts("ad_opts");
    showBanner = isOn(ads, "banner_on");
    showInterstitial = isOn(ads, "full_on");
    showRewardedVideo = isOn(ads, "rewardedvideo_on");
    showRVInti = isOn(ads, "rvfull_on");
    showRectangle = isOn(ads, "rect_on");
    skip_version = GetOptAsString(ads, "skip_version", "");
    // A missing or unreadable value leaves this field and the next as they were, where the others
    // take a fixed default.
    retry_times = GetOptAsInt(ads, "retry_times", retry_times);
    retry_interval = GetOptAsInt(ads, "retry_interval", retry_interval);
    mediation = GetOptAsInt(ads, "mediation", MEDIATION_CLOSE);
    mediation2 = GetOptAsInt(ads, "mediation2", MEDIATION_CLOSE);
    bannerType = GetOptAsInt(ads, "banner_type", ADMOB_ADAPTIVE_BANNER);

    const Options pacing = GetCountedOpts("full_opts_extra");
    video_menu = GetOptAsInt(pacing, "video_menu", kDefaultAbsenceMinutes);
    show_delay = GetOptAsInt(pacing, "delay", 0);
    show_interval = GetOptAsInt(pacing, "times", 0);
    show_cd = GetOptAsInt(pacing, "cd", 0);
    full_mode = GetOptAsInt(pacing, "full_mode", FULL_MODE_TIMES);

    forChildAge = GetOptAsInt(GetCountedOpts("age_opts"), "forchild", kDefaultChildAge);
}

Options AdConfig::GetCountedOpts(std::string_view key) {
    Options opts = GetOpts(key);
    ZQLog::Debug(fmt::format("{} count: {}", key, opts.size()));
    return opts;
}

// Parses the string afresh on each call, so the result is the caller's own and does not follow
// later changes of the source.
Options AdConfig::GetOpts(std::string_view key) {
    return remoteConfig && remoteConfig->Ready() ? ParserParams2Dict(remoteConfig->GetValue(key)) : Options();
}

int AdConfig::GetOptAsInt(const Options& opts, std::string_view key, int defaultVal) {
    const std::string* value = opts.find(key);
    // The default serves both for a missing name and for a value that is no number.
    return value ? tryParseInt(*value).value_or(defaultVal) : defaultVal;
}

std::string AdConfig::GetOptAsString(const Options& opts, std::string_view key, std::string_view defaultVal) {
    const std::string* value = opts.find(key);
    return value ? *value : std::string(defaultVal);
}

std::vector<Options::Entry> AdConfig::ParserParams(std::string_view paramStr) {
    std::vector<Options::Entry> entries;
    for (const std::string_view piece : split(paramStr, ';')) {
        // From "a=1;a=2;b=1=2;c" this keeps a=1 and a=2. The piece b=1=2 has three parts and c has
        // one, so both are dropped; Options would keep b with the value "1=2".
        if (const auto parts = split(piece, '='); parts.size() == 2)
            entries.emplace_back(parts[0], parts[1]);
    }
    return entries;
}

} // namespace tavorin::ZQ
