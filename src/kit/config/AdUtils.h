// The helpers of the ad layer, most of them the kit's general ones under its own name.
#pragma once

#include "core/kit/Utils.h"

namespace tavorin::ZQ {

class AdUtils : private Utils {
public:
    static constexpr auto unixTimeStampStart = TimerUtils::unixTimeStampStart;

    using Utils::CreateFile;
    using Utils::CreateFolder;
    using Utils::GetRandomInt;
    using Utils::GetUrlParameter;
    using Utils::isFileExists;
    using Utils::Md5Sum;
    using Utils::ParserInt;

    /// Percent-decodes. A "%" without two hexadecimal digits after it stays as it is.
    static std::string Unescape(std::string_view text);
    /// Opens an address as the configuration spells it. One that is not absolute leads nowhere.
    static void OpenEscapedUrl(std::string_view url);
};

} // namespace tavorin::ZQ
