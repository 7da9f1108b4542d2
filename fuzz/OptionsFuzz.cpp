// Option strings: any text gives entries with distinct names, which survive being written and read again.

#include "Fuzz.h"
#include "core/levels/GridText.h"
#include "kit/config/Options.h"

#include <algorithm>

namespace tavorin {

void fuzz::read(std::string_view text) {
    const ZQ::Options options(text);
    std::string written;
    for (const auto& [name, value] : options) {
        check(!name.empty() && options.find(name) == &value);
        if (const auto number = tryParseInt(value))
            check(tryParseInt(std::to_string(*number)) == number);
        written += name + "=" + value + ";";
    }
    const ZQ::Options again(written);
    check(std::equal(options.begin(), options.end(), again.begin(), again.end()));
}

} // namespace tavorin
