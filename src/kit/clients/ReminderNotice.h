// A delivered reminder: a strip that slides in at the top of the screen and leaves again by itself.
#pragma once

#include "kit/clients/ReminderScheduler.h"

namespace tavorin {

class Button;
class Image;
class Text;
class TweenAnimation;

namespace ZQ {

/// It is no view: it pauses nothing, and takes only the touches on the strip.
class ReminderNotice final : public Component {
public:
    /// A tap also opens the reminder's address, when it has one.
    void Present(const Reminder& reminder, Callback onTapped);

    Ref<Text> title;
    Ref<Text> text;
    Ref<Image> picture;
    Ref<Button> button;
    Ref<TweenAnimation> slide;

private:
    Routine FetchPicture(std::string url);
    Routine Leave(double delay);
};

void buildReminderNotice(ReminderNotice& notice);

} // namespace ZQ
} // namespace tavorin
