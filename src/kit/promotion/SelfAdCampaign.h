// One of the maker's other applications, with the pictures that advertise it.
#pragma once

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace tavorin::ZQ {

/// An application's entry in the catalogue.
struct JsonSelfAdJsonApp {
    /// Each is "file,priority".
    std::vector<std::string> portrait_pic;
    std::string url;
    int priority = 0;
    /// The package name.
    std::string id;
    std::string title;
    std::string desc;
    int reward = 0;

    template <class Fields>
    void describe(Fields& field) {
        field("portrait_pic", portrait_pic);
        field("url", url);
        field("priority", priority);
        field("id", id);
        field("title", title);
        field("desc", desc);
        field("reward", reward);
    }
};

class SelfAdAsset : public std::enable_shared_from_this<SelfAdAsset> {
public:
    /// Argument: SelfAdAsset&. Not sent for a picture that was in the cache.
    static constexpr std::string_view AD_ASSET_DOWNLOAD_COMPLETED = "AD_ASSET_DOWNLOAD_COMPLETED";

    SelfAdAsset(std::string url, int rank, std::string package)
        : id(std::move(package)), assetUrl(std::move(url)), priority(rank) {}

    /// From the parts of a catalogue entry. Throws FormatError for a priority that is no whole number.
    static std::shared_ptr<SelfAdAsset> FromEntry(const std::string& baseUrl,
                                                  const std::vector<std::string>& parts, std::string package);

    /// Finds the picture in the cache, or else has it downloaded.
    void FetchPicture();
    std::string ToString() const;

    std::string id;
    /// The remote address until the picture is loaded, and then the path of its file.
    std::string assetUrl;
    int priority;
    bool isLoaded = false;
};

using SelfAdAssets = std::vector<std::shared_ptr<SelfAdAsset>>;

class SelfAdCampaign final : public Object {
public:
    /// Fetches the pictures, unless the application is installed. Throws FormatError as FromEntry does.
    SelfAdCampaign(const std::string& pictureBaseUrl, const JsonSelfAdJsonApp& appConf, SelfAdAssets adIcons);

    /// Never true for an installed application; once true, true for good.
    bool IsIconLoaded() const { return AnyLoaded(assetsIcon); }
    bool IsPortraitLoaded() const { return AnyLoaded(assetsPortrait); }
    bool IsLandscapeLoaded() const { return AnyLoaded(assetsLandscape); }
    bool IsInterstitialLoaded(bool isPortrait) const {
        return isPortrait ? IsPortraitLoaded() : IsLandscapeLoaded();
    }

    /// The paths of the loaded icons in turn, and of a loaded picture at random. Empty when there is none.
    std::string GetIconUnit();
    std::string GetInterstitial(bool isPortrait) const;

    const std::string id;
    const std::string url;
    const int priority;
    const std::string title;
    const std::string desc;
    const int reward;
    const bool packageInstalled;

private:
    bool AnyLoaded(const SelfAdAssets& assets) const;

    SelfAdAssets assetsIcon;
    SelfAdAssets assetsPortrait;
    /// The catalogue has no place for these.
    SelfAdAssets assetsLandscape;
};

struct ZQSelfAdUtils {
    static void OpenAd(const SelfAdCampaign& adUnit);
};

} // namespace tavorin::ZQ
