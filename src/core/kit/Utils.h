// The service kit's general helpers: texts, files, and questions about the device.
#pragma once

#include "core/kit/TimerUtils.h"
#include "platform/storage/Files.h"

#include <array>
#include <optional>
#include <vector>

namespace tavorin::ZQ {

/// How the kit's log lines spell a flag.
constexpr const char* boolText(bool value) {
    return value ? "True" : "False";
}

class Utils {
public:
    /// The ad-restricted area.
    static constexpr std::array<std::string_view, 29> countryCodes{
        "US", "GB", "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU",
        "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE"};

    static int GetUnixTime() { return TimerUtils::GetTimeStamp(); }
    static int GetTimeStamp() { return TimerUtils::GetTimeStamp(); }
    static std::string FormatTime(int time) { return TimerUtils::FormatTime(time); }

    /// From 0 up to but not including max.
    static int GetRandomInt(int max);

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (auto count = static_cast<int>(list.size()); count > 1; --count)
            std::swap(list[GetRandomInt(count)], list[count - 1]);
    }

    static int ParserInt(std::string_view text, int defVal);
    /// The parts between commas; none for an empty text.
    static std::optional<std::vector<std::string>> SplitStr(std::string_view str);
    /// It begins with a scheme.
    static bool IsAbsoluteUrl(std::string_view url);
    /// The last value of that name in the query, not unescaped. Only an absolute address has a query.
    static std::string GetUrlParameter(std::string_view url, std::string_view parameterKey);
    /// 32 lower-case hexadecimal digits.
    static std::string Md5Sum(std::string_view strToEncrypt);

    static std::string GetDataPath();
    /// The game only ever runs as a program of its own.
    static constexpr bool IsEditor() { return false; }

    /// The four that change files throw std::system_error.
    static void CreateFolder(const std::filesystem::path& path);
    /// The file appears whole or not at all.
    static void CreateFile(const std::filesystem::path& filePath, std::string_view content);
    static void DeleteFile(const std::filesystem::path& fileName);
    /// Fails when the target exists.
    static void CopyFile(const std::filesystem::path& fromPath, const std::filesystem::path& toPath);
    static bool isFileExists(const std::filesystem::path& path);

    /// Empty off Android.
    static std::string GetCountry();
    static bool IsAdRestrictArea();
    static bool IsTabletDevice();
    /// Hides the application without ending it, on Android only.
    static void SentToBack();
    /// What leaving through a quit prompt does: on Android the application goes to the background, as
    /// SentToBack() sends it; a desktop has no background to go to, so the game ends by a normal quit.
    static void LeaveGame();
};

} // namespace tavorin::ZQ
