/*
 * Small helpers for texts, URLs, files and the device. The file functions pass straight to the
 * platform layer, and the device ones read or command the engine's host, so those need a running
 * engine. The text and URL functions depend on their arguments alone.
 */
#include "core/kit/Utils.h"

#include "core/kit/AndroidUtils.h"
#include "core/kit/ZQLog.h"
#include "core/levels/GridText.h"
#include "engine/Engine.h"
#include "engine/services/Random.h"
#include "platform/storage/Files.h"

#include <fmt/core.h>
#include <md5.h>

#include <cctype>

namespace tavorin::ZQ {

using std::filesystem::path;

int Utils::GetRandomInt(int max) {
    return randomRange(0, max);
}

int Utils::ParserInt(std::string_view text, int defVal) {
    return tryParseInt(text).value_or(defVal);
}

// An empty text gives no list at all, which callers must tell apart from a list.
std::optional<std::vector<std::string>> Utils::SplitStr(std::string_view str) {
    return str.empty() ? std::nullopt : std::optional(split(str, ','));
}

bool Utils::IsAbsoluteUrl(std::string_view url) {
    const auto inScheme = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    const auto end = std::ranges::find_if_not(url, inScheme);
    return end != url.end() && *end == ':' && std::isalpha(static_cast<unsigned char>(url.front()));
}

std::string Utils::GetUrlParameter(std::string_view url, std::string_view parameterKey) {
    // The fragment goes first, so a question mark or ampersand inside it is not taken for part of
    // the query.
    url = url.substr(0, url.find('#'));
    const std::size_t query = url.find('?');
    if (!IsAbsoluteUrl(url) || query == std::string_view::npos)
        return {};
    std::string value;
    for (const std::string& part : split(url.substr(query + 1), '&')) {
        if (const auto pieces = split(part, '='); pieces.size() == 2 && pieces[0] == parameterKey)
            value = pieces[1];
    }
    return value;
}

std::string Utils::Md5Sum(std::string_view strToEncrypt) {
    // The array has room for the 32 hex digits and the closing null. MD5Data returns a pointer
    // into it, which is copied into the string before the array goes.
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(strToEncrypt.data()), strToEncrypt.size(),
                   digits.data());
}

std::string Utils::GetDataPath() {
    return host().dataFolder.string();
}

void Utils::CreateFolder(const path& folder) {
    platform::createFolders(folder);
}

void Utils::CreateFile(const path& filePath, std::string_view content) {
    platform::replaceFile(filePath, content);
}

void Utils::DeleteFile(const path& fileName) {
    platform::removeFile(fileName);
}

void Utils::CopyFile(const path& fromPath, const path& toPath) {
    platform::copyFile(fromPath, toPath);
}

bool Utils::isFileExists(const path& file) {
    return platform::isFile(file);
}

std::string Utils::GetCountry() {
    return host().device.isAndroid() ? host().device.country : std::string();
}

// Off Android the code is empty, so the answer then depends on whether countryCodes lists an empty
// text.
bool Utils::IsAdRestrictArea() {
    const std::string code = GetCountry();
    const bool restricted = std::ranges::count(countryCodes, code) > 0;
    ZQLog::Debug(
        fmt::format("AdSdk Utils, countryCode: {}, IsAdRestrictArea: {}", code, boolText(restricted)));
    return restricted;
}

bool Utils::IsTabletDevice() {
    return ZQAndroidUtils::IsTabletDevice();
}

void Utils::SentToBack() {
    if (host().device.isAndroid())
        host().system.moveToBackground();
}

// On Android the game is only moved to the background and is not told to quit.
void Utils::LeaveGame() {
    if (host().device.isAndroid())
        SentToBack();
    else
        host().system.quit();
}

} // namespace tavorin::ZQ
