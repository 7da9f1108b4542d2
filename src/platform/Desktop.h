// The real machine as an engine's host: a data folder, a window, sound and the wall clock.
#pragma once

#include "platform/Host.h"
#include "platform/audio/AudioOut.h"
#include "platform/graphics/Window.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/system/Clock.h"

namespace tavorin::platform {

struct Desktop {
    /// Throws when the folder is unusable or taken, or no window can be opened. The folder may be relative.
    /// The check tells the preference store whether a saved value reads as its record.
    Desktop(const std::filesystem::path& dataFolder, const WindowOptions& options, const RecordCheck& check);

    FolderLock lock;
    /// Before the preferences, so that a start that fails for want of a window leaves the saves alone.
    Window window;
    Preferences preferences;
    std::unique_ptr<AudioOut> audio = openAudio();
    SystemClock clock;

    /// For a normal quit: what could not be saved is said on stderr, and again by the next start.
    void saveBeforeQuit();

    /// With the shipped assets and a random seed; a program adjusts it before it starts its engine.
    Host host{clock, *audio, window, preferences};
};

} // namespace tavorin::platform
