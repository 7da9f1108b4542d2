/*
 * Helpers that load a picture into an image over several frames, read a colour from text, and
 * carry a position from one node's frame to another's.
 */
#include "core/kit/UIUtils.h"

#include "core/kit/ZQLog.h"
#include "engine/services/WebRequest.h"
#include "engine/ui/Image.h"
#include "platform/graphics/Bitmap.h"

namespace tavorin::ZQ {

// The parameters are taken by value because the routine is suspended between frames and may
// outlast the caller's own strings.
Routine UIUtils::SetTexture(Ref<Image> uiImage, std::string textureLocalUrl, Callback finCallback) {
    if (textureLocalUrl.find(WebRequest::kFileScheme) == std::string::npos)
        textureLocalUrl.insert(0, WebRequest::kFileScheme);
    WebRequest request = WebRequest::getLocal(textureLocalUrl);
    while (!request.isDone())
        co_await nextFrame();

    auto picture = platform::decodePicture(request.body());
    // The request's own error takes precedence, and the text stays empty on success.
    const std::string error =
        picture || !request.error().empty() ? request.error() : "the file is no picture";
    ZQLog::Debug("OnSetTexture www.error: " + error + ", localUrl: " + textureLocalUrl);
    // The image is tested only now, after the wait, since it may have gone in the meantime.
    if (picture && uiImage)
        uiImage->sprite = Sprite::fromBitmap(std::move(*picture));
    finCallback();
}

Color UIUtils::ColorWithHtmlStr(std::string_view colorStr) {
    const auto color = Color::fromHtml(colorStr);
    if (!color)
        ZQLog::Warning("Parse html color str : " + std::string(colorStr) + " error!");
    return color.value_or(kBlack);
}

Vec2 UIUtils::SwitchToRectTransform(const Node& from, const Node& to) {
    // A node's rectangle lies around its pivot, so neither side needs a pivot offset.
    return to.position() + to.toLocal(from.worldPosition());
}

} // namespace tavorin::ZQ
