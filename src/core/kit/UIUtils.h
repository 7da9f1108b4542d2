// The service kit's helpers for views: pictures from files, colours from texts, positions between nodes.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Node.h"

namespace tavorin {
class Image;
}

namespace tavorin::ZQ {

class UIUtils {
public:
    /// A file that cannot be read or decoded leaves the image as it is. The callback runs in every case.
    static Routine SetTexture(Ref<Image> uiImage, std::string textureLocalUrl, Callback finCallback);

    /// Black, with a warning, for a text that is no colour.
    static Color ColorWithHtmlStr(std::string_view colorStr);

    /// The position that would put the second node where the first one is.
    static Vec2 SwitchToRectTransform(const Node& from, const Node& to);
};

} // namespace tavorin::ZQ
