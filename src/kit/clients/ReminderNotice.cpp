/*
 * Fills a strip that buildReminderNotice has laid out, then lets coroutines do the rest: one
 * fetches the picture, if there is one, and another takes the strip away after a delay. A tap
 * starts the same departure without the delay.
 */
#include "kit/clients/ReminderNotice.h"

#include "core/kit/ZQLog.h"
#include "engine/Engine.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Node.h"
#include "engine/services/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Host.h"
#include "platform/graphics/Bitmap.h"
#include "platform/system/System.h"

namespace tavorin::ZQ {
namespace {

/// Long enough to outlast the loading screen.
constexpr double kSecondsShown = 6;

} // namespace

void ReminderNotice::Present(const Reminder& reminder, Callback onTapped) {
    const Reminder::UserData& data = reminder.userData;
    title->setText(reminder.title);
    text->setText(reminder.text);
    if (const auto image = data.find(Reminder::kImageUrl); image != data.end())
        run(FetchPicture(image->second));

    button->onClick = std::move(onTapped);
    if (const auto open = data.find(Reminder::kOpenUrl); open != data.end())
        button->onClick += [url = open->second] { host().system.openUrl(url); };
    button->onClick += [this] {
        // Keeps further taps from repeating the handlers while the strip slides out.
        button->interactable = false;
        run(Leave(0));
    };
    slide->playForward();
    run(Leave(kSecondsShown));
}

// The address is taken by value, because the coroutine goes on after Present has returned and the
// reminder may be gone. Until a picture has been decoded, the one from the layout stays.
Routine ReminderNotice::FetchPicture(std::string url) {
    WebRequest request = WebRequest::get(url);
    while (!request.isDone())
        co_await nextFrame();
    if (auto bitmap = platform::decodePicture(request.body()))
        picture->sprite = Sprite::fromBitmap(std::move(*bitmap));
    else
        ZQLog::Warning("A reminder's picture cannot be shown: " + url + " " + request.error());
}

Routine ReminderNotice::Leave(double delay) {
    co_await realSeconds(delay);
    slide->playBackwards();
    // The node has to live until the backward slide is over, so destroying it waits for the
    // animation's duration on top of the delay.
    co_await realSeconds(slide->duration());
    node().destroy();
}

} // namespace tavorin::ZQ
