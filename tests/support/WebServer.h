// A real HTTP server on the loopback interface, for the length of a test.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tavorin {
class Simulator;
}

namespace tavorin::test {

struct WebAnswer {
    enum class Fault {
        None,
        /// Sends half of the body and then nothing more.
        Stall,
        /// Sends half of the body and hangs up.
        CutOff,
    };

    std::string body;
    int status = 200;
    /// The target of a redirect.
    std::string location;
    Fault fault = Fault::None;
};

/// Paths that were given no answer get status 404.
class WebServer {
public:
    WebServer();
    ~WebServer();

    /// Requests for the path get these answers in turn, and the last one from then on.
    void answer(const std::string& path, std::vector<WebAnswer> answers);
    void serve(const std::string& path, std::string body) { answer(path, {{std::move(body)}}); }

    std::string url(const std::string& path) const;
    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

    /// An address at which connections are refused.
    static std::string deadUrl() { return "http://127.0.0.1:1/"; }

private:
    struct State;
    std::unique_ptr<State> mState;
};

/// Runs frames until the condition holds, giving the network real time between them. False when it never
/// does.
bool waitOnline(Simulator& game, const std::function<bool()>& condition);

} // namespace tavorin::test
