// The campaign catalogue: any text is either refused or gives entries whose pictures can be asked for.

#include "Fuzz.h"
#include "core/levels/GridText.h"
#include "core/records/RecordJson.h"
#include "kit/promotion/SelfAd.h"

namespace tavorin {
namespace {

void readEntries(const std::vector<std::string>& entries) {
    const std::string baseUrl = "https://pictures.example/";
    for (const std::string& entry : entries)
        fuzz::check(
            ZQ::SelfAdAsset::FromEntry(baseUrl, split(entry, ','), "")->assetUrl.starts_with(baseUrl));
}

} // namespace

void fuzz::read(std::string_view text) {
    try {
        const auto catalogue = parseRecord<ZQ::JsonSelfAd>(text);
        readEntries(catalogue.icon);
        for (const ZQ::JsonSelfAdJsonApp& app : catalogue.app)
            readEntries(app.portrait_pic);
    } catch (const RecordError&) {
        return;
    } catch (const FormatError&) {
        return;
    }
}

} // namespace tavorin
