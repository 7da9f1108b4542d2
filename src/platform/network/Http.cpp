/*
 * Runs HTTP GETs through libcurl's multi interface without waiting. The constructor sets up an
 * easy handle and adds it to the shared pool; from then on the work moves only inside poll(). A
 * poll() drives the whole pool and finishes whichever transfers have ended, finding each by the
 * State pointer kept in its handle. One transfer's poll() may therefore change another's state, so
 * transfers that share a pool have to stay on one thread.
 */
#include "platform/network/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <array>

namespace tavorin::platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;

template <auto release>
struct Release {
    void operator()(auto* handle) const { release(handle); }
};

struct Library {
    Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Library() { curl_global_cleanup(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

} // namespace

class HttpPool {
public:
    CURLM* handle() const { return mMulti.get(); }

private:
    // Declared before mMulti, so that libcurl is started before the multi handle is made and
    // cleaned up after it is gone.
    Library mLibrary;
    std::unique_ptr<CURLM, Release<curl_multi_cleanup>> mMulti{curl_multi_init()};
};

std::shared_ptr<HttpPool> makeHttpPool() {
    return std::make_shared<HttpPool>();
}

struct HttpTransfer::State {
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* receiver) {
        State& state = *static_cast<State*>(receiver);
        // The body never exceeds maxBytes, so this subtraction cannot wrap. With a limit of 100
        // and 90 bytes held, 10 more fit and 11 do not. Returning less than count makes libcurl
        // end the transfer, and finish() keeps the error set here.
        if (count > state.maxBytes - state.body.size()) {
            state.error = fmt::format("the answer is larger than {} bytes", state.maxBytes);
            return 0;
        }
        state.body.append(data, count);
        return count;
    }

    // The first cause wins: an error from receive(), then libcurl's own, then a status outside 200
    // to 299. A 404 gives 4 in the division, so its body is dropped and only the error remains.
    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (error.empty() && result != CURLE_OK)
            error = detail.front() != '\0' ? detail.data() : curl_easy_strerror(result);
        else if (error.empty() && status / 100 != 2)
            error = fmt::format("HTTP status {}", status);
        if (!error.empty())
            body.clear();
        done = true;
    }

    // Destroyed in reverse order, so the easy handle goes before the header list and the error
    // buffer that it points to, and the pool goes last.
    std::shared_ptr<HttpPool> pool;
    std::size_t maxBytes = 0;
    std::array<char, CURL_ERROR_SIZE> detail{};
    std::unique_ptr<curl_slist, Release<curl_slist_free_all>> headers;
    std::unique_ptr<CURL, Release<curl_easy_cleanup>> easy{curl_easy_init()};
    std::string error;
    std::string body;
    bool done = false;
};

HttpTransfer::HttpTransfer(std::shared_ptr<HttpPool> pool, const std::string& url, const HttpLimits& limits,
                           bool expectContinue)
    : mState(std::make_unique<State>()) {
    State& state = *mState;
    state.pool = std::move(pool);
    state.maxBytes = limits.maxBytes;
    // A name with nothing after the colon tells libcurl to leave that header out.
    if (!expectContinue)
        state.headers.reset(curl_slist_append(nullptr, "Expect:"));

    // The value goes on to a variadic function with its type unchanged, so numbers must be passed
    // as long.
    const auto set = [&state](CURLoption option, auto value) {
        return curl_easy_setopt(state.easy.get(), option, value) == CURLE_OK;
    };
    // Without QUICK_EXIT, giving up on a slow name lookup would wait for the lookup.
    const bool started =
        set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
        set(CURLOPT_MAXREDIRS, kMostRedirects) && set(CURLOPT_SSL_VERIFYPEER, 1L) &&
        set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) && set(CURLOPT_QUICK_EXIT, 1L) &&
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count())) &&
        set(CURLOPT_HTTPHEADER, state.headers.get()) && set(CURLOPT_ERRORBUFFER, state.detail.data()) &&
        set(CURLOPT_WRITEFUNCTION, &State::receive) && set(CURLOPT_WRITEDATA, &state) &&
        set(CURLOPT_PRIVATE, &state) &&
        curl_multi_add_handle(state.pool->handle(), state.easy.get()) == CURLM_OK;
    // A failed start counts as an ended transfer: the next poll() returns true and error() says
    // why.
    if (!started)
        state.finish(CURLE_FAILED_INIT);
}

HttpTransfer::~HttpTransfer() {
    // The handle must leave the pool before State frees it.
    curl_multi_remove_handle(mState->pool->handle(), mState->easy.get());
}

bool HttpTransfer::poll() {
    if (mState->done)
        return true;
    CURLM* multi = mState->pool->handle();
    int count = 0;
    if (curl_multi_perform(multi, &count) != CURLM_OK)
        mState->finish(CURLE_RECV_ERROR);
    // The pool reports on all its transfers at once.
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        void* ended = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &ended);
        // This may be another transfer, whose own next poll() then returns true at once.
        static_cast<State*>(ended)->finish(message->data.result);
    }
    return mState->done;
}

const std::string& HttpTransfer::error() const {
    return mState->error;
}

const std::string& HttpTransfer::body() const {
    return mState->body;
}

} // namespace tavorin::platform
