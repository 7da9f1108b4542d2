// The line writer through which the tools fill their tables.
#pragma once

#include "engine/scene/Singleton.h"

#include <string>
#include <vector>

namespace tavorin {

/// The path is a folder given from the project's, and is created when missing. A write that fails throws,
/// and is neither logged as a success nor called back.
class WriteCSV final : public Singleton<WriteCSV> {
public:
    void WriteNewLine(const std::string& path, const std::string& name, const std::string& data,
                      const Callback& finished = {});
    void WriteNewFile(const std::string& path, const std::string& name, const std::vector<std::string>& data);
};

} // namespace tavorin
