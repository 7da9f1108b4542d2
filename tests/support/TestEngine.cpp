/*
 * Builds the machine under a test's engine and lets the test act on the scene and look at it.
 * TestMachine fills a temporary folder with the scenario's saves and assets, and boot opens those
 * saves and gathers what the Simulator runs on. TestEngine joins the two: its restart closes and
 * reopens the saves while the machine, its clock and its log stay. Taps by name and shows share
 * one search of the scene, so what shows reports is what tap would aim at.
 */
#include "support/TestEngine.h"

#include "core/records/SavedState.h"
#include "engine/draw/Renderer.h"
#include "engine/services/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "platform/graphics/Window.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace tavorin::test {
namespace {

Vec2 middleOf(const Node& node) {
    return node.toWorld().apply(node.rect().center());
}

// Walks from the node to the root, since an inactive, transparent or flattened ancestor hides
// everything beneath it. A clipping ancestor hides the node when the node's middle, the point a
// tap would touch, lies outside it.
bool visible(const Node& node) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (!each->active() || each->alpha == 0 || each->scale().x == 0 ||
            (each->clips && !each->rect().contains(each->toLocal(middleOf(node)))))
            return false;
    }
    return true;
}

const Node* topmostShowing(std::string_view textOrName) {
    const Node* found = nullptr;
    scene().root().visit([&](const Node& node) {
        const Text* text = node.get<Text>();
        // Later matches overwrite earlier ones, so the last visible one visited wins.
        if ((node.name() == textOrName || (text && text->plainText() == textOrName)) && visible(node))
            found = &node;
    });
    return found;
}

} // namespace

double RecordingAudio::play(const std::string& name, float) {
    // No sound is really played, so callers get a fixed length.
    constexpr double kAssumedLength = 0.2;
    ++mPlays[name];
    return kAssumedLength;
}

int RecordingAudio::count(std::string_view name) const {
    int total = 0;
    for (const auto& [file, plays] : mPlays)
        total += std::filesystem::path(file).stem() == name ? plays : 0;
    return total;
}

TestMachine::TestMachine(Scenario scenario) : mScenario(std::move(scenario)) {
    std::filesystem::create_directories(dataFolder());
    for (const auto& [path, content] : mScenario.assets)
        platform::appendToFile(assetFolder() / path, content);
    // This first connection is flushed and closed before boot opens the file again, so the engine
    // finds the entries as if an earlier run had left them.
    platform::Preferences before(dataFolder() / "prefs.db", savedValueReads);
    for (const auto& [key, text] : mScenario.saved)
        before.setString(key, text);
    before.flush();
    Log::setSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
}

TestMachine::~TestMachine() {
    // The sink holds a pointer to this machine and must not outlive it.
    Log::setSink(nullptr);
}

platform::Host TestMachine::boot() {
    mPreferences.emplace(dataFolder() / "prefs.db", savedValueReads);
    // Copied rather than moved, so that a restart finds the scenario's places again. They come
    // first, then the scenario's files, then the shipped assets.
    platform::AssetPlaces assets = mScenario.places;
    assets.push_back(std::make_shared<platform::AssetFolder>(assetFolder()));
    std::ranges::copy(platform::shippedAssets(), std::back_inserter(assets));
    return {clock,          audio, system, *mPreferences, mScenario.device, dataFolder(), std::move(assets),
            mScenario.seed, true};
}

std::string TestMachine::saved(std::string_view key) const {
    // Read-only, so that looking neither renews the last good copy nor moves a damaged file aside.
    std::string text;
    platform::Database(dataFolder() / "prefs.db", platform::Database::Access::Read)
        .query("SELECT value FROM prefs WHERE key = ?", {std::string(key)},
               [&text](const platform::SqlRow& row) { text = row.text("value"); });
    return text;
}

// Recent commits may still be only in the -wal file, so it is copied along. The folder must not
// hold these names yet, as copy_file throws on an existing target.
void TestMachine::copySaves(const std::filesystem::path& folder) const {
    for (const char* name : {"prefs.db", "prefs.db-wal", "prefs.db.good"}) {
        if (exists(dataFolder() / name))
            std::filesystem::copy_file(dataFolder() / name, folder / name);
    }
    // Closing the last connection folds the log into the file.
    platform::Database(folder / "prefs.db", platform::Database::Access::Create)
        .execute("PRAGMA user_version");
}

// Counts lines, so a text that occurs twice in one line counts once.
int TestMachine::logged(std::string_view text) const {
    return static_cast<int>(std::count_if(
        log.begin(), log.end(), [text](const std::string& line) { return line.find(text) != line.npos; }));
}

// TestMachine is the first base, so its members exist before boot uses them and go only after the
// Simulator has ended.
TestEngine::TestEngine(Scenario scenario) : TestMachine(std::move(scenario)), Simulator(boot(), clock) {
    resize(mScenario.screen);
}

void TestEngine::restart(const std::function<void()>& whileEnded) {
    Simulator::restart([&] {
        // The store has to be closed before whileEnded runs, which may copy, damage or replace its
        // files.
        closeSaves();
        if (whileEnded)
            whileEnded();
        boot();
    });
    resize(mScenario.screen);
}

void TestEngine::tap(const Node& node) {
    tapAt(middleOf(node));
}

void TestEngine::tap(std::string_view textOrName) {
    const Node* node = topmostShowing(textOrName);
    if (!node)
        throw std::runtime_error("nothing on the screen is called " + std::string(textOrName));
    tap(*node);
}

bool TestEngine::shows(std::string_view textOrName) {
    return topmostShowing(textOrName) != nullptr;
}

void TestEngine::screenshot(const std::filesystem::path& file) {
    platform::replaceFile(file, platform::encodePng(capture()));
}

platform::Bitmap TestEngine::capture() {
    const Vec2 size = scene().scaler().screenSize();
    platform::Window window(
        {.size = {{static_cast<int>(size.x), static_cast<int>(size.y)}}, .offscreen = true});
    // Draws into an offscreen window as large as the scene's screen, so no display window opens.
    return window.capture(Renderer(window).build());
}

} // namespace tavorin::test
