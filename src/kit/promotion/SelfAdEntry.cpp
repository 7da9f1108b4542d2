// Reading a picture's entry in the catalogue. It needs no engine, so that it can be fuzzed on its own.

#include "core/levels/GridText.h"
#include "kit/promotion/SelfAdCampaign.h"

namespace tavorin::ZQ {

std::shared_ptr<SelfAdAsset> SelfAdAsset::FromEntry(const std::string& baseUrl,
                                                    const std::vector<std::string>& parts,
                                                    std::string package) {
    const int priority = parts.size() > 1 ? parseInt(parts[1]) : 1;
    return std::make_shared<SelfAdAsset>(baseUrl + parts.at(0), priority, std::move(package));
}

} // namespace tavorin::ZQ
