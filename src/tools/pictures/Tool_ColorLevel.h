// Turns small pictures into levels, and picks levels out of finished tables.
#pragma once

#include "engine/scene/Singleton.h"
#include "platform/graphics/Bitmap.h"

namespace tavorin {

/// PictureSteps.cpp says what each step reads and writes. Bad input throws.
class Tool_ColorLevel final : public Singleton<Tool_ColorLevel> {
public:
    void ReadColorLevel();
    void ExtractColorLevel();
    void ExtractColorLevel_20();
    void CreatPXMLevelColorHex();

    /// A brick value that grows with the level and the row, and whose remainder gives the pixel's colour.
    static int GetValue(platform::Pixel color, int level, int row);
    static std::vector<std::string> ReadResourceLevelToString(const std::string& content,
                                                              const std::string& fileName);
};

} // namespace tavorin
