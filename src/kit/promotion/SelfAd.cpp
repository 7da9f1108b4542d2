/*
 * Loads the campaign catalogue and hands out campaigns from it. Init asks AssetDownloader for the
 * text; when it arrives, OnFetchConfig parses it and fills selfAdUnitList over a number of fixed
 * steps, icons before campaigns. The queries work on whatever the list holds at that moment, so
 * before the fetch they find nothing, and a campaign becomes ready as its pictures arrive. Only
 * GetInterstitial changes the order of the list.
 */
#include "kit/promotion/SelfAd.h"

#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "core/levels/GridText.h"
#include "core/records/RecordJson.h"
#include "engine/ui/CanvasScaler.h"
#include "kit/promotion/AssetDownloader.h"
#include "platform/Host.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

constexpr int kCatalogueRetries = 3;

// Empty and malformed content both give an empty catalogue, from which OnFetchConfig adds no
// campaigns.
JsonSelfAd readCatalogue(const std::string& content) {
    try {
        return content.empty() ? JsonSelfAd() : parseRecord<JsonSelfAd>(content);
    } catch (const RecordError& error) {
        ZQLog::Debug(fmt::format("SelfAd FromJson ex : {} ,content : {}", error.what(), content));
        return {};
    }
}

} // namespace

void SelfAd::Init(std::string_view confUrl, std::string_view iconUrl, std::string_view picUrl) {
    if (std::exchange(isInit, true))
        return;
    mConfUrl = confUrl.empty() ? conf_url : confUrl;
    mIconUrl = iconUrl.empty() ? icon_url : iconUrl;
    mPicUrl = picUrl.empty() ? pic_url : picUrl;
    const auto arrived = [this](const std::string& content) {
        ZQLog::Debug("AdSdk selfad DownloadContent content: " + content);
        run(OnFetchConfig(content));
    };
    AssetDownloader::Instance().DownloadContent(mConfUrl, 0, kCatalogueRetries, guarded(*this, arrived));
}

Routine SelfAd::OnFetchConfig(std::string content) {
    const JsonSelfAd catalogue = readCatalogue(content);
    const std::string& ownId = host().device.identifier;
    std::map<std::string, SelfAdAssets> icons;
    try {
        for (const std::string& entry : catalogue.icon) {
            const std::vector<std::string> parts = split(entry, ',');
            const auto icon = SelfAdAsset::FromEntry(mIconUrl, parts, parts.size() > 2 ? parts[2] : "");
            if (icon->id == ownId)
                continue;
            ZQLog::Debug("SelfAd OnFetchConfig " + icon->ToString());
            icon->FetchPicture();
            icons[icon->id].push_back(icon);
            co_await fixedStep();
        }
        for (const JsonSelfAdJsonApp& app : catalogue.app) {
            if (app.id == ownId)
                continue;
            // The campaign copies the list but shares the assets in it, so an icon whose download
            // ends later still counts as loaded there. The icons must all be read first, as the
            // copy takes in no later ones. An application without icons gets an empty list.
            selfAdUnitList.push_back(std::make_unique<SelfAdCampaign>(mPicUrl, app, icons[app.id]));
            co_await fixedStep();
        }
    } catch (const FormatError& error) {
        // Both loops share this handler: campaigns added before a bad priority stay, but a bad
        // icon entry ends the work before any campaign is added.
        ZQLog::Warning(std::string("The rest of the catalogue is ignored: ") + error.what());
    }
}

SelfAdCampaign* SelfAd::GetInterstitial(bool isPortrait) {
    for (auto campaign = selfAdUnitList.begin(); campaign != selfAdUnitList.end(); ++campaign) {
        ZQLog::Debug("Campaign debug: " + (*campaign)->id);
        if ((*campaign)->IsInterstitialLoaded(isPortrait)) {
            // With A, B, C and D in the list and B the first one ready, the order becomes A, C, D,
            // B, and B is returned from the end. The rotation moves the owning pointers and not
            // the campaigns, so addresses given out earlier stay valid.
            std::rotate(campaign, campaign + 1, selfAdUnitList.end());
            return selfAdUnitList.back().get();
        }
    }
    return nullptr;
}

bool SelfAd::TryGetAdCampaign(const std::string& id, bool isPortrait, SelfAdCampaign*& campaign) const {
    const auto found = std::ranges::find(selfAdUnitList, id, &SelfAdCampaign::id);
    const bool ready = found != selfAdUnitList.end() && (*found)->IsIconLoaded() &&
                       (*found)->IsInterstitialLoaded(isPortrait);
    // The caller's pointer is overwritten on failure too, with null.
    campaign = ready ? found->get() : nullptr;
    if (ready)
        ZQLog::Debug(fmt::format(
            "TryGetAdCampaign id: {}, IsIconLoaded: True, IsInterstitialLoaded: True, isPortrait: {}", id,
            boolText(isPortrait)));
    else
        ZQLog::Debug("TryGetAdCampaign id: " + id + " not found!");
    return ready;
}

bool SelfAd::InterstitialReady(bool isPortrait) const {
    return std::ranges::any_of(
        selfAdUnitList, [=](const auto& campaign) { return campaign->IsInterstitialLoaded(isPortrait); });
}

std::vector<SelfAdCampaign*> SelfAd::GetAllAds() const {
    std::vector<SelfAdCampaign*> all;
    all.reserve(selfAdUnitList.size());
    for (const auto& campaign : selfAdUnitList)
        all.push_back(campaign.get());
    return all;
}

bool isScreenPortrait() {
    // A square screen counts as portrait.
    const Vec2 screen = scene().scaler().screenSize();
    return screen.y >= screen.x;
}

} // namespace tavorin::ZQ
