/*
 * Decodes percent-escaped addresses and opens those that are absolute.
 */
#include "kit/config/AdUtils.h"

#include "core/kit/ZQLog.h"
#include "engine/Engine.h"
#include "platform/Host.h"
#include "platform/system/System.h"

#include <charconv>

namespace tavorin::ZQ {

std::string AdUtils::Unescape(std::string_view text) {
    constexpr std::size_t kEscapeLength = 3;
    constexpr int kHexadecimal = 16;
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        // The parse must end right behind the second digit: "%41" becomes "A", but "%4G" stops
        // after the 4, so only its "%" is copied and the rest is read as plain text. Decoded
        // output is not read again: "%2541" gives "%41".
        const bool escaped =
            text.front() == '%' && text.size() >= kEscapeLength &&
            std::from_chars(text.data() + 1, text.data() + kEscapeLength, byte, kHexadecimal).ptr ==
                text.data() + kEscapeLength;
        plain += escaped ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escaped ? kEscapeLength : 1);
    }
    return plain;
}

void AdUtils::OpenEscapedUrl(std::string_view url) {
    const std::string address = Unescape(url);
    if (IsAbsoluteUrl(address))
        host().system.openUrl(address);
    else
        ZQLog::Warning("not an absolute address: " + address);
}

} // namespace tavorin::ZQ
