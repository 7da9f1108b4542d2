// A GET request that a routine waits on:
//
//     WebRequest request = WebRequest::get(url);
//     while (!request.isDone())
//         co_await nextFrame();
#pragma once

#include "platform/network/Http.h"

#include <string_view>

namespace tavorin {

/// Dropping an unfinished request cancels it.
class WebRequest {
public:
    static constexpr std::string_view kFileScheme = "file:///";

    /// Fails for anything but http and https, so an address from outside can never read a local file.
    static WebRequest get(const std::string& url, bool expectContinue = true);
    /// Reads a "file:///" address that the program has made itself. The path is taken as it stands.
    static WebRequest getLocal(std::string_view url);

    /// Asking is what moves the request on, so ask every frame.
    bool isDone();
    /// Both are for a request that is done. The error is empty on success.
    const std::string& error() const { return mTransfer ? mTransfer->error() : mLocalError; }
    const std::string& body() const { return mTransfer ? mTransfer->body() : mLocalBody; }

private:
    WebRequest() = default;

    std::unique_ptr<platform::HttpTransfer> mTransfer;
    std::string mLocalError;
    std::string mLocalBody;
};

/// What the running engine's requests are held to.
platform::HttpLimits& webLimits();

} // namespace tavorin
