// HTTP GET that never blocks: transfers move on only while somebody polls them.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace tavorin::platform {

struct HttpLimits {
    /// For the whole transfer, redirects included.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    std::size_t maxBytes = std::size_t{8} << 20U;
};

/// The connections that transfers share. Defined beside HttpTransfer.
class HttpPool;

/// The first call starts the HTTP library.
std::shared_ptr<HttpPool> makeHttpPool();

/// Speaks http and https only, also after a redirect, and verifies certificates. Destroying it cancels it.
class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<HttpPool> pool, const std::string& url, const HttpLimits& limits,
                 bool expectContinue);
    ~HttpTransfer();

    /// Does the work that is possible without waiting. True once the transfer has ended.
    bool poll();

    /// Empty unless the transfer has ended without a whole body and a status of success.
    const std::string& error() const;
    const std::string& body() const;

private:
    struct State;
    std::unique_ptr<State> mState;
};

} // namespace tavorin::platform
