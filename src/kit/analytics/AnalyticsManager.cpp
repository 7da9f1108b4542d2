/*
 * Events come in through the public methods, the message bus and the Android hook, are logged, and
 * go on to the back-ends in the order of analyticsList. Calls about levels, purchases, pausing and
 * dimensions reach the whole list, while OnEvent can be narrowed to one back-end by its mode. Init
 * must come first, as the list is empty until then. Saved dimension values are loaded during Init,
 * collected in customDimension as the game runs, and written back on pause.
 */
#include "kit/analytics/AnalyticsManager.h"

#include "core/kit/AndroidUtils.h"
#include "core/kit/Utils.h"
#include "core/kit/ZQLog.h"
#include "core/records/ZQPlayerPrefs.h"
#include "engine/motion/GameTime.h"
#include "engine/services/MessageBus.h"

#include <fmt/core.h>

#include <algorithm>

namespace tavorin::ZQ {
namespace {

// Indexed like GaCustomDimension::lists, so the two must keep the same order and length. The
// members are virtual, so a call through these pointers still reaches the back-end's override.
constexpr std::array kDimensionSetters{&AnalyticsAbstract::SetCustomDimension01,
                                       &AnalyticsAbstract::SetCustomDimension02,
                                       &AnalyticsAbstract::SetCustomDimension03};

} // namespace

void AnalyticsManager::Init(Backends items) {
    if (mReady)
        return;
    analyticsList = std::move(items);
    for (const auto& backend : analyticsList)
        backend->Init();
    // Has to follow the loop above: the saved values are passed to back-ends, which must be in the
    // list and initialized by then.
    LoadCustomDimension();
    bus().addListener<AdBase&, AdEvent>(MESSAGE_ADSDK_EVENT, *this,
                                        handler(*this, &AnalyticsManager::OnAdEvent));
    bus().addListener<AdSdkError>(MESSAGE_ADSDK_ERROR_EVENT, *this,
                                  handler(*this, &AnalyticsManager::OnAdSdkErrorEvent));
    // Events from the Android side take the overload with a value and the default mode, so they
    // reach all back-ends.
    ZQAndroidUtils::AnalyticsHook() =
        guarded(*this, [this](const std::string& name, float value) { OnEvent(name, value); });
    // Set before the broadcast, so that a listener that checks isReady or sends its first event
    // finds the manager ready.
    mReady = true;
    bus().broadcast(MESSAGE_ANALYTICS_INIT);
}

void AnalyticsManager::StartLevel(const std::string& level01, const std::string& level02) {
    ZQLog::Debug(Tag, fmt::format("StartLevel level01: {} ,level02: {}", level01, level02));
    for (const auto& backend : analyticsList)
        backend->StartLevel(level01, level02);
}

void AnalyticsManager::FailLevel(const std::string& level01, const std::string& level02) {
    ZQLog::Debug(Tag, fmt::format("FailLevel level01: {} ,level02: {}", level01, level02));
    for (const auto& backend : analyticsList)
        backend->FailLevel(level01, level02);
}

void AnalyticsManager::FinishLevel(const std::string& level01, const std::string& level02, int score) {
    ZQLog::Debug(Tag, fmt::format("FinishLevel level01: {} ,level02: {},score: {}", level01, level02, score));
    for (const auto& backend : analyticsList)
        backend->FinishLevel(level01, level02);
}

// The price and the receipt go to the back-ends but are left out of the log.
void AnalyticsManager::BusinessEvent(const std::string& itemId, const std::string& currency, int amount,
                                     float price, const std::string& receipt) {
    ZQLog::Debug(Tag, fmt::format("BusinessEvent itemId:{},amount:{},currency:{}", itemId, amount, currency));
    for (const auto& backend : analyticsList)
        backend->OnBusinessEvent(itemId, currency, amount, price, receipt);
}

void AnalyticsManager::OnEvent(const std::string& eventName, Mode mode) {
    ZQLog::Debug(Tag, "OnEvent eventName : " + eventName);
    for (const auto& backend : GetAnalyticsItems(mode))
        backend->OnEvent(eventName);
}

void AnalyticsManager::OnEvent(const std::string& eventName, float value, Mode mode) {
    ZQLog::Debug(Tag, fmt::format("OnEvent eventName : {} ,value : {}", eventName, value));
    for (const auto& backend : GetAnalyticsItems(mode))
        backend->OnEvent(eventName, value);
}

void AnalyticsManager::OnEvent(const std::string& eventName, const std::string& value, Mode mode) {
    // The event's name doubles as the name of its value: "Coins" with "5" is sent as the event
    // "Coins" holding the pair Coins, 5.
    OnEvent(eventName, EventValues{{eventName, value}}, mode);
}

void AnalyticsManager::OnEvent(const std::string& eventName, const EventValues& values, Mode mode) {
    // An event without values is dropped; it does not fall back to the overload that sends the
    // name alone.
    if (values.empty()) {
        ZQLog::Debug(Tag, "OnEvent values is empty, eventName: " + eventName);
        return;
    }
    ZQLog::Debug(Tag, "OnEvent eventName : " + eventName);
    for (const auto& backend : GetAnalyticsItems(mode))
        backend->OnEvent(eventName, values);
}

// Returns a list of its own that shares the back-ends. If two of them had the mode Firebase, only
// the earlier would be in it, and a mode that nobody has gives an empty list, so the event is
// logged but not sent.
AnalyticsManager::Backends AnalyticsManager::GetAnalyticsItems(Mode mode) const {
    if (mode == Mode::Undefine)
        return analyticsList;
    const auto first = std::ranges::find(analyticsList, mode, &AnalyticsAbstract::GetMode);
    return first == analyticsList.end() ? Backends() : Backends{*first};
}

// Each pair ends in a comma, the last one included: a with 1 and b with 2 give "a=1,b=2,". Names
// and values are not escaped.
std::string AnalyticsManager::DictionaryToStr(const EventValues& values) {
    std::string text;
    for (const auto& [key, value] : values)
        text += fmt::format("{}={},", key, value);
    return text;
}

// The index counts from 0 and must be below 3, while the log counts from 1. Back-ends get the
// value on every call, even a repeated one; only the saved list leaves out duplicates.
void AnalyticsManager::SetCustomDimension(std::size_t index, const std::string& tag, bool save) {
    ZQLog::Debug(fmt::format("SetCustomDimension0{} tag: {}", index + 1, tag));
    for (const auto& backend : analyticsList)
        std::invoke(kDimensionSetters[index], backend, tag);
    if (!save)
        return;
    saveCustomDimension = true;
    if (auto& list = customDimension.lists[index]; std::ranges::count(list, tag) == 0)
        list.push_back(tag);
}

void AnalyticsManager::LoadCustomDimension() {
    customDimension =
        ZQPlayerPrefs::Load<GaCustomDimension>(PrefsKey_CustomDimension).value_or(GaCustomDimension());
    for (std::size_t index = 0; index < customDimension.lists.size(); ++index) {
        // Passing false keeps this from marking the data as changed, so a run that adds nothing to
        // save does not write at its pauses. It also leaves the list alone while it is being
        // walked.
        for (const std::string& tag : customDimension.lists[index])
            SetCustomDimension(index, tag, false);
    }
}

void AnalyticsManager::OnPause() {
    for (const auto& backend : analyticsList)
        backend->OnPause();
    // The mark stays set once a value was saved, so every later pause in this run writes the lists
    // again.
    if (saveCustomDimension)
        ZQPlayerPrefs::SaveJsonData(PrefsKey_CustomDimension, customDimension);
}

void AnalyticsManager::OnResume() {
    for (const auto& backend : analyticsList)
        backend->OnResume();
}

void AnalyticsManager::LogIsTablet() {
    if (ZQPlayerPrefs::GetBool(PrefsKey_IsTablet, false))
        return;
    OnEvent(Utils::IsTabletDevice() ? "Tablet" : "Phone");
    // Saved whether or not a back-end took the event, so this belongs after Init.
    ZQPlayerPrefs::SaveBool(PrefsKey_IsTablet, true);
}

void AnalyticsManager::LogGameTimeSpan() {
    const auto report = [this](bool& pending, int threshold, const char* eventName) {
        // The exchange comes last, so a mark is used up only when the manager is ready and the
        // time has passed. A first call at 1900 seconds sends the 20 and 30 minute events and
        // leaves the 40 minute one pending; a call at 2000 sends nothing.
        if (mReady && gameTime().now() >= threshold && std::exchange(pending, false))
            OnEvent(eventName);
    };
    report(logGameTimeMore20m, GameTimeMore20m, "GameTimeMore20Min");
    report(logGameTimeMore30m, GameTimeMore30m, "GameTimeMore30Min");
    report(logGameTimeMore40m, GameTimeMore40m, "GameTimeMore40Min");
}

} // namespace tavorin::ZQ
