/*
 * Holds one advertised application with its pictures and hands out those that are ready. The
 * constructor creates the portrait assets and has each one fetched; FetchPicture either finds the
 * file in the cache or lets AssetDownloader report it later, and assetUrl then changes from an
 * address to a file path. The getters pass over assets that are not loaded.
 */
#include "kit/promotion/SelfAdCampaign.h"

#include "core/kit/PackageInstalledUtils.h"
#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "core/levels/GridText.h"
#include "engine/services/MessageBus.h"
#include "kit/promotion/AssetDownloader.h"
#include "platform/Host.h"
#include "platform/system/System.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

constexpr float kPictureDelay = 2.5F;
constexpr int kPictureRetries = 1;

} // namespace

void SelfAdAsset::FetchPicture() {
    if (std::string cached = AssetDownloader::GetCachedAssetFilePath(assetUrl); !cached.empty()) {
        isLoaded = true;
        assetUrl = std::move(cached);
        return;
    }
    // The receiver owns a share of the asset, which keeps it alive until the download ends. For
    // this, shared_from_this needs the asset to be held by a shared_ptr already. If every attempt
    // fails, isLoaded stays false.
    const auto arrived = [asset = shared_from_this()](const std::string& path) {
        asset->isLoaded = true;
        asset->assetUrl = path;
        bus().broadcast<SelfAdAsset&>(AD_ASSET_DOWNLOAD_COMPLETED, *asset);
    };
    AssetDownloader::Instance().DownloadFile(assetUrl, kPictureDelay, kPictureRetries, arrived);
}

std::string SelfAdAsset::ToString() const {
    return fmt::format("SelfAdAsset id: {}, assetUrl: {}, isLoaded: {}, priority: {}", id, assetUrl,
                       boolText(isLoaded), priority);
}

SelfAdCampaign::SelfAdCampaign(const std::string& pictureBaseUrl, const JsonSelfAdJsonApp& appConf,
                               SelfAdAssets adIcons)
    : id(appConf.id),
      url(appConf.url),
      priority(appConf.priority),
      title(appConf.title),
      desc(appConf.desc),
      reward(appConf.reward),
      packageInstalled(PackageInstalledUtils::IsInstalled(id)),
      assetsIcon(std::move(adIcons)) {
    // Installation is checked once, in the constructor. An installed application fetches no
    // portrait pictures, and AnyLoaded keeps it from counting as ready.
    if (packageInstalled)
        return;
    for (const std::string& entry : appConf.portrait_pic)
        assetsPortrait.emplace_back(SelfAdAsset::FromEntry(pictureBaseUrl, split(entry, ','), id))
            ->FetchPicture();
}

bool SelfAdCampaign::AnyLoaded(const SelfAdAssets& assets) const {
    return !packageInstalled && std::ranges::any_of(assets, &SelfAdAsset::isLoaded);
}

std::string SelfAdCampaign::GetIconUnit() {
    const auto icon = std::ranges::find_if(assetsIcon, &SelfAdAsset::isLoaded);
    if (icon == assetsIcon.end())
        return {};
    // With a not loaded, and b and c loaded, the order becomes a, c, b and b is returned, so the
    // next call gives c.
    std::rotate(icon, icon + 1, assetsIcon.end());
    ZQLog::Debug("GetIconUnit " + assetsIcon.back()->ToString());
    return assetsIcon.back()->assetUrl;
}

std::string SelfAdCampaign::GetInterstitial(bool isPortrait) const {
    SelfAdAssets loaded;
    std::ranges::copy_if(isPortrait ? assetsPortrait : assetsLandscape, std::back_inserter(loaded),
                         &SelfAdAsset::isLoaded);
    return loaded.empty() ? std::string()
                          : loaded[Utils::GetRandomInt(static_cast<int>(loaded.size()))]->assetUrl;
}

void ZQSelfAdUtils::OpenAd(const SelfAdCampaign& adUnit) {
    host().system.openUrl(adUnit.url);
}

} // namespace tavorin::ZQ
