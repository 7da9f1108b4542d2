// Requests that leave the game: opening an address, stepping into the background, ending it.
#pragma once

#include <string>
#include <vector>

namespace tavorin::platform {

class System {
public:
    virtual ~System() = default;

    /// Hands the address to whatever application serves it, never through a shell. False when none did.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void moveToBackground() = 0;
    /// Ends the program by a normal quit, as closing its window does, once the frame under way is over.
    virtual void quit() = 0;
};

/// Notes the requests without acting on them, for games that nobody is watching.
class RecordingSystem final : public System {
public:
    bool openUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }
    void moveToBackground() override { ++backgroundRequests; }
    void quit() override { ++quitRequests; }

    std::vector<std::string> openedUrls;
    int backgroundRequests = 0;
    int quitRequests = 0;
};

} // namespace tavorin::platform
