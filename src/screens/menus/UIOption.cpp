/*
 * Reads the contact addresses when the dialog wakes, hides the buttons that have none, and opens
 * the mail or page through the host. Showing the dialog, switching the sound and asking for
 * contact also report to GameDebugTools.
 */
#include "screens/menus/UIOption.h"

#include "core/records/RecordJson.h"
#include "engine/Engine.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "gameplay/control/UIControl.h"
#include "platform/Host.h"
#include "platform/system/System.h"
#include "screens/debug/GameDebugTools.h"

#include <fmt/format.h>

#include <cctype>

namespace tavorin {
namespace {

ContactSettings loadContactSettings() {
    try {
        // A missing asset counts as an empty object. An unreadable one is logged and gives empty
        // addresses, so the dialog still opens, without the two buttons.
        return parseRecord<ContactSettings>(resources().text("Text/contact").value_or("{}"));
    } catch (const RecordError& error) {
        Log::error(std::string("Text/contact is unreadable: ") + error.what());
        return {};
    }
}

std::string_view mailSubject(platform::OperatingSystem system) {
    switch (system) {
    case platform::OperatingSystem::Android:
        return "Tavorin For Android";
    case platform::OperatingSystem::IOS:
        return "Tavorin For iOS";
    default:
        return "Tavorin";
    }
}

} // namespace

void UIOption::onWake() {
    MenuDialog::onWake();
    mAddresses = loadContactSettings();
    mContactBtn->setActive(!mAddresses.supportMail.empty());
    mSocialBtn->setActive(!mAddresses.socialPage.empty());
}

void UIOption::AfterShow() {
    MenuDialog::AfterShow();
    GameDebugTools::Instance().StartSetPW();
}

// MenuDialog::onStart() connects the switch to the virtual method, so a change arrives here, and
// the base call is what applies it.
void UIOption::ClickToggleSound(bool isOn) {
    MenuDialog::ClickToggleSound(isOn);
    GameDebugTools::Instance().SetPW("1");
}

void UIOption::ShowGDPR() {
    UIControl::gUIControl->ShowGDPRDialog();
}

void UIOption::Contact() {
    GameDebugTools::Instance().SetPW("2");
    // Only the subject is escaped. The address goes in as the asset has it.
    host().system.openUrl(fmt::format("mailto:{}?subject={}&body=", mAddresses.supportMail,
                                      MyEscapeURL(mailSubject(host().device.platform))));
}

void UIOption::FbLikeUs() {
    host().system.openUrl(mAddresses.socialPage);
}

std::string UIOption::MyEscapeURL(std::string_view url) {
    constexpr std::string_view kPlainMarks = "-._~";
    std::string escaped;
    for (const char character : url) {
        // std::isalnum() is undefined for negative values, which a plain char can hold. The
        // unsigned byte also keeps the code at two digits.
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || kPlainMarks.find(character) != kPlainMarks.npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace tavorin
