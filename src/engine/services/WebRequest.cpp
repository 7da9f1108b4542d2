/*
 * Makes requests of two kinds: a network transfer, which draws on the engine's one connection pool
 * and advances when polled, and a local read, which is finished before the request is returned.
 * Whether mTransfer is set tells the two apart.
 */
#include "engine/services/WebRequest.h"

#include "engine/Engine.h"
#include "platform/storage/Files.h"

namespace tavorin {
namespace {

struct Connections {
    std::shared_ptr<platform::HttpPool> pool = platform::makeHttpPool();
};

} // namespace

WebRequest WebRequest::get(const std::string& url, bool expectContinue) {
    WebRequest request;
    request.mTransfer = std::make_unique<platform::HttpTransfer>(engineState<Connections>().pool, url,
                                                                 webLimits(), expectContinue);
    return request;
}

WebRequest WebRequest::getLocal(std::string_view url) {
    WebRequest request;
    // The scheme's last slash is the root of the path.
    auto content =
        url.starts_with(kFileScheme) ? platform::readFile(url.substr(kFileScheme.size() - 1)) : std::nullopt;
    if (content)
        request.mLocalBody = std::move(*content);
    else
        request.mLocalError = "cannot read the file";
    return request;
}

bool WebRequest::isDone() {
    // Without a transfer the request is local, so it is done from the start.
    return !mTransfer || mTransfer->poll();
}

platform::HttpLimits& webLimits() {
    return engineState<platform::HttpLimits>();
}

} // namespace tavorin
