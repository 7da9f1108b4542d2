// A running engine with an empty scene, a temporary data folder and a virtual clock.
#pragma once

#include "engine/Simulator.h"
#include "engine/scene/Scene.h"
#include "platform/audio/AudioOut.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clock.h"
#include "platform/system/System.h"
#include "support/TempFolder.h"

#include <map>

namespace tavorin::platform {
struct Bitmap;
} // namespace tavorin::platform

namespace tavorin::test {

struct Scenario {
    /// Preference entries that exist before the first start.
    std::map<std::string, std::string> saved;
    /// Files, by path, that are looked in before the shipped assets.
    std::map<std::string, std::string> assets;
    /// Looked in before those files.
    platform::AssetPlaces places;
    platform::Device device;
    std::uint32_t seed = 1;
    Vec2 screen{720, 1280};
    /// A TestGame calls it at every start, before the first frame.
    std::function<void()> beforeStart;
};

class RecordingAudio final : public platform::AudioOut {
public:
    bool prepare(const std::string&, std::string_view) override { return true; }
    double play(const std::string& name, float volume) override;

    /// How often each file has played, by its name without folder or extension.
    int count(std::string_view name) const;
    void clear() { mPlays.clear(); }

private:
    /// By whole asset path, so that a repeated play allocates nothing.
    std::map<std::string, int> mPlays;
};

/// What a test's engine runs on. It outlives restarts.
class TestMachine {
public:
    explicit TestMachine(Scenario scenario);
    ~TestMachine();

    std::filesystem::path dataFolder() const { return mFolder.path() / "data"; }
    std::filesystem::path assetFolder() const { return mFolder.path() / "assets"; }

    /// Reads the file, not the running game's memory. Empty when there is no such entry.
    std::string saved(std::string_view key) const;
    /// Copies prefs.db and its last good copy into the folder, closed as the game leaves them when it ends.
    void copySaves(const std::filesystem::path& folder) const;
    /// How many log lines contain the text.
    int logged(std::string_view text) const;

    platform::ManualClock clock;
    RecordingAudio audio;
    platform::RecordingSystem system;
    std::vector<std::string> log;

protected:
    /// Opens the preferences anew, as a new process would.
    platform::Host boot();
    void closeSaves() { mPreferences.reset(); }

    Scenario mScenario;

private:
    TempFolder mFolder;
    std::optional<platform::Preferences> mPreferences;
};

class TestEngine : public TestMachine, public Simulator {
public:
    explicit TestEngine(Scenario scenario = {});

    /// Ends the engine and starts a new one on the same data folder and clock; in between, while the saves
    /// are closed, whatever else may happen to them.
    void restart(const std::function<void()>& whileEnded = {});

    /// Taps the middle of a node through hit-testing, so whatever covers it gets the touch.
    void tap(const Node& node);
    void tap(const Component& component) { tap(component.node()); }
    /// Taps the topmost visible text that reads like this or node of this name, such as "Icons/pause".
    /// Throws when there is none.
    void tap(std::string_view textOrName);
    static bool shows(std::string_view textOrName);

    /// The topmost active T in the scene, or null.
    template <class T>
    static T* find() {
        T* found = nullptr;
        for (T* each : scene().root().getAll<T>())
            found = each->node().activeInScene() ? each : found;
        return found;
    }

    /// Runs until a T is active, and then long enough for a view to finish opening. Throws when none comes.
    template <class T>
    T& waitFor() {
        const bool appeared = waitUntil([] { return find<T>() != nullptr; });
        settle();
        if (!appeared || !find<T>())
            throw std::runtime_error(std::string("waited in vain for ") + typeid(T).name());
        return *find<T>();
    }

    /// Long enough for one view to close and the next to open.
    void settle() { wait(0.6); }

    /// Renders the scene into a PNG file, to look at a layout.
    static void screenshot(const std::filesystem::path& file);
    /// Renders the scene at the screen's size.
    static platform::Bitmap capture();
};

} // namespace tavorin::test
