/*
 * Binds each ad network's interface to its local implementation, so swapping one means changing
 * its accessor here.
 */
#include "kit/clients/AdClients.h"

#include "kit/clients/local/LocalAdClients.h"

namespace tavorin::ZQ {

AdmobClient& admobClient() {
    return engineState<LocalAdmobClient>();
}

FacebookClient& facebookClient() {
    return engineState<LocalFacebookClient>();
}

CorvaneAdsClient& corvaneAdsClient() {
    return engineState<LocalCorvaneAdsClient>();
}

} // namespace tavorin::ZQ
