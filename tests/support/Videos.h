// Rewarded videos, as the shipped configuration offers them from the start of a TestGame.
#pragma once

namespace tavorin::test {

class TestEngine;

/// Both deal with the video that is opening, then wait until its result is in and the next one is ready.
/// They throw when none opens.
void watchVideo(TestEngine& game);
void skipVideo(TestEngine& game);

/// Until the game restarts.
void makeVideosUnavailable();

} // namespace tavorin::test
