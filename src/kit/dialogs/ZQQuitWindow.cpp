/*
 * Keeps the quit prompt's sentence about the progress in step with the state of the save.
 * onActivate and each onUpdate ask savingNow again, and wordsFor turns the answer into a sentence.
 */
#include "kit/dialogs/ZQQuitWindow.h"

#include "core/kit/Utils.h"
#include "core/records/SavedState.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"

#include <utility>

namespace tavorin::ZQ {
namespace {

std::string_view wordsFor(Saving saving) {
    switch (saving) {
    case Saving::Refused:
        return "Your progress cannot be saved on this device.";
    case Saving::Pending:
        return "Your latest progress is not saved yet. The game keeps trying to save it until it closes.";
    case Saving::Done:
        break;
    }
    return "Your progress is saved.";
}

} // namespace

void ZQQuitWindow::Exit() {
    Close(true);
    Utils::LeaveGame();
}

void ZQQuitWindow::onActivate() {
    ZQFloatDialog::onActivate();
    SayWhetherSaved();
}

void ZQQuitWindow::onUpdate() {
    // A lock may pass, or a save be refused, while the player reads.
    SayWhetherSaved();
    ZQFloatDialog::onUpdate();
}

void ZQQuitWindow::SayWhetherSaved() {
    if (!uiSaving)
        return;
    const std::string_view words = wordsFor(savingNow());
    // Stores the new words and compares them with the old in one step, so that the label and the
    // log change only with the sentence, not in every update. A bare view is enough for mSaid
    // because wordsFor returns only literals.
    if (std::exchange(mSaid, words) == words)
        return;
    uiSaving->setText(words);
    Log::info("The quit prompt says: " + std::string(words));
}

} // namespace tavorin::ZQ
