/*
 * Answers from the build's version macro and from the first of the user's preferred locales in
 * SDL.
 */
#include "platform/system/Device.h"

#include <SDL.h>

#include <memory>

namespace tavorin::platform {

std::string programVersion() {
    return TAVORIN_VERSION;
}

std::string localeCountry() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // A locale may name a language alone, in which case its country is null.
    return locales && locales->language && locales->country ? locales->country : "";
}

} // namespace tavorin::platform
