/*
 * Writes analytics events to a size-limited local file. Start and the Send methods gather the
 * details of an event, record adds the time, the kind and the current dimensions, and
 * appendBounded puts the finished line into the file. When the file would grow too large, it is
 * rewritten with its newest lines and the new one.
 */
#include "kit/clients/LocalAnalytics.h"

#include "core/kit/TimerUtils.h"
#include "core/kit/ZQLog.h"
#include "core/records/RecordJson.h"
#include "engine/Engine.h"
#include "platform/Host.h"
#include "platform/storage/Files.h"

#include <span>
#include <utility>

namespace tavorin::ZQ {
namespace {

// Indexed by the value of ProgressionStatus, so both must keep the same order.
constexpr std::array kStatusNames{"Start", "Complete", "Fail"};
// Half the limit for the old lines and half for the new one keep a rewritten file within
// kMaxBytes.
constexpr std::size_t kLongestLine = LocalAnalytics::kMaxBytes / 2;

/// The whole lines within the last bytes of a text.
std::string newestLines(const std::string& text, std::size_t bytes) {
    // The search starts inside the kept range and drops everything up to the first line break,
    // since the cut may split a line. Keeping 5 bytes of "aa\nbb\ncc\n" leaves "cc\n". The min
    // stops the subtraction from wrapping on a short text.
    const std::size_t cut = text.find('\n', text.size() - std::min(text.size(), bytes));
    return cut == std::string::npos ? std::string() : text.substr(cut + 1);
}

void appendBounded(const std::string& line) {
    const std::filesystem::path file = host().dataFolder / LocalAnalytics::kFileName;
    const std::optional<std::uintmax_t> size = platform::fileSize(file);
    // With no size to be had, as for a file not yet created, the line is simply appended.
    if (!size || *size + line.size() <= LocalAnalytics::kMaxBytes)
        platform::appendToFile(file, line);
    else
        platform::replaceFile(file, newestLines(platform::readFile(file).value_or(""), kLongestLine) + line);
}

void record(const char* kind, const Json& details, std::span<const std::string> dimensions) {
    Json event{{"time", TimerUtils::GetTimeStamp()}, {"kind", kind}};
    event.update(details);
    for (std::size_t i = 0; i < dimensions.size(); ++i) {
        // Unset dimensions are left out; index 0 is written as "dimension01".
        if (!dimensions[i].empty())
            event["dimension0" + std::to_string(i + 1)] = dimensions[i];
    }
    // A failure costs one event and a warning, and does not reach the game code that reported it.
    try {
        const std::string line = jsonText(event) + '\n';
        if (line.size() > kLongestLine)
            throw std::length_error("it is too long");
        appendBounded(line);
    } catch (const std::exception& error) {
        ZQLog::Warning(std::string("An analytics event was lost: ") + error.what());
    }
}

} // namespace

std::shared_ptr<LocalAnalytics> LocalAnalytics::Shared() {
    struct Holder {
        std::shared_ptr<LocalAnalytics> client = std::make_shared<LocalAnalytics>();
    };
    // Callers share ownership with the engine's holder, so a back-end can keep using the client it
    // was given.
    return engineState<Holder>().client;
}

void LocalAnalytics::Start() {
    // Tests and sets the flag in one step, since more than one owner may call Start.
    if (std::exchange(mStarted, true))
        return;
    record("session", {{"version", host().device.version}}, mDimensions);
}

void LocalAnalytics::SendDesign(const std::string& id, std::optional<float> value) {
    Json details{{"id", id}};
    // Tests for presence, so a value of 0 is still written.
    if (value)
        details["value"] = *value;
    record("design", details, mDimensions);
}

void LocalAnalytics::SendProgression(ProgressionStatus status, const std::string& level01,
                                     const std::string& level02, std::optional<int> score) {
    Json details{{"status", kStatusNames.at(static_cast<std::size_t>(status))}, {"level01", level01}};
    if (!level02.empty())
        details["level02"] = level02;
    if (score)
        details["score"] = *score;
    record("progression", details, mDimensions);
}

// The signature is left out along with the receipt's text.
void LocalAnalytics::SendBusiness(const Purchase& purchase) {
    record("business",
           {{"currency", purchase.currency},
            {"amount", purchase.amount},
            {"itemType", purchase.itemType},
            {"itemId", purchase.itemId},
            {"cartType", purchase.cartType},
            {"hasReceipt", !purchase.receipt.empty()}},
           mDimensions);
}

} // namespace tavorin::ZQ
