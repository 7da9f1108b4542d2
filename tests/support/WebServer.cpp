/*
 * Serves prepared answers over real HTTP on the loopback interface and records the paths
 * requested. Requests arrive on the server's threads while the test sets answers and reads the
 * record, so both are kept under one mutex in State. The handler takes an answer under that lock
 * and sends it after letting go, so a stalled reply blocks neither the test nor other requests.
 */
#include "support/WebServer.h"

#include "engine/Simulator.h"

#include <httplib.h>

namespace tavorin::test {

using namespace std::chrono_literals;

struct WebServer::State {
    // Answers are used up in order, but the last one stays: with 503 and 200 queued, the first
    // request gets 503 and every later one 200. A path without answers gets 404, and is recorded
    // as well.
    WebAnswer take(const std::string& path) {
        const std::scoped_lock lock(mutex);
        requests.push_back(path);
        std::vector<WebAnswer>& queue = answers[path];
        if (queue.empty())
            return {.status = 404};
        WebAnswer answer = queue.front();
        if (queue.size() > 1)
            queue.erase(queue.begin());
        return answer;
    }

    void respond(const WebAnswer& answer, httplib::Response& response) {
        constexpr const char* kType = "application/octet-stream";
        response.status = answer.status;
        if (!answer.location.empty())
            response.set_header("Location", answer.location);
        if (answer.fault == WebAnswer::Fault::None) {
            response.set_content(answer.body, kType);
            return;
        }
        // Declares the full length but sends half, so 5 of 10 bytes arrive before returning false
        // breaks the transfer off. A stall first holds the connection open until the server is
        // stopping. The answer is captured by value because this runs after respond has returned.
        const auto sendHalf = [this, answer](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(answer.body.data(), answer.body.size() / 2);
            while (answer.fault == WebAnswer::Fault::Stall && !stopping)
                std::this_thread::sleep_for(1ms);
            return false;
        };
        response.set_content_provider(answer.body.size(), kType, sendHalf);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, std::vector<WebAnswer>> answers;
    std::vector<std::string> requests;
};

WebServer::WebServer() : mState(std::make_unique<State>()) {
    State& state = *mState;
    // An idle connection would keep the server from stopping.
    state.server.set_keep_alive_max_count(1);
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.respond(state.take(request.path), response);
    });
    // The system picks a free port, so servers of parallel tests don't collide. It is known before
    // the thread starts, and a failure here leaves no thread to join.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0)
        throw std::runtime_error("cannot listen on the loopback interface");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // A stop() before the server runs would have no effect, and the destructor's join would then
    // hang.
    while (!state.server.is_running())
        std::this_thread::yield();
}

WebServer::~WebServer() {
    // Set first, to free a stalled reply that join would otherwise wait for.
    mState->stopping = true;
    mState->server.stop();
    mState->thread.join();
}

// Replaces whatever was still queued for the path.
void WebServer::answer(const std::string& path, std::vector<WebAnswer> answers) {
    const std::scoped_lock lock(mState->mutex);
    mState->answers[path] = std::move(answers);
}

std::string WebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mState->port) + path;
}

std::vector<std::string> WebServer::requests() const {
    const std::scoped_lock lock(mState->mutex);
    return mState->requests;
}

// The deadline is in real time, because replies come from real threads and not from the game's
// virtual clock. The short sleep gives those threads room between frames.
bool waitOnline(Simulator& game, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        game.frames();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace tavorin::test
