/*
 * Turns a bare sound name into a file from a fixed list and plays it on its own FilePlayer. onWake
 * creates that player and must run before onStart and PlaySound, which use it untested.
 */
#include "gameplay/sound/SoundManager.h"

#include "gameplay/sound/AudioSourcePool.h"
#include "gameplay/sound/FilePlayer.h"
#include "platform/Host.h"

#include <array>

namespace tavorin {
namespace {

// The size must match the entries. A larger number would add empty names, and onStart would
// prepare the bare folder path for them.
constexpr std::array<std::string_view, 16> audioFileList{
    "match.mp3",           "pickup.mp3",         "se_blockani.wav",    "se_blockdown.wav",
    "se_blockreset.wav",   "se_blockup.wav",     "se_blockwrong.wav",  "se_btnclick.wav",
    "se_clearpopup.wav",   "se_dailyreward.wav", "se_gethint.wav",     "se_hintin.wav",
    "se_packageclear.wav", "se_questcomp.wav",   "se_questreward.wav", "se_usehint.wav",
};

std::string pathOf(std::string_view file) {
    return AudioSourcePool::defaultPath + std::string(file);
}

} // namespace

void SoundManager::onWake() {
    mPlayer = node().add<FilePlayer>();
}

void SoundManager::onStart() {
    // Elsewhere a file is loaded at its first play.
    if (!host().device.isAndroid())
        return;
    for (const std::string_view file : audioFileList)
        mPlayer->Prepare(pathOf(file));
}

void SoundManager::PlaySound(std::string_view audioFileName) {
    for (const std::string_view file : audioFileList) {
        // Cuts at the last dot, so "se_hintin" finds "se_hintin.wav". The loop does not stop at a
        // match: two files that differ only in extension would both play.
        if (file.substr(0, file.rfind('.')) == audioFileName)
            mPlayer->Play(pathOf(file));
    }
}

} // namespace tavorin
