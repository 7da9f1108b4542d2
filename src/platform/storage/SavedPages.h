// Reads the rows of the preference table straight from the pages of a damaged file, without SQLite's help.
#pragma once

#include "platform/storage/LogFrames.h"
#include "platform/storage/ReadBudget.h"
#include "platform/storage/SavedRow.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tavorin::platform {

struct FoundRow {
    SavedRow row;
    RowState state = RowState::Unchecked;
    /// Set for a version found in a frame of the log, and only then.
    std::optional<LogPlace> place;
};

struct FoundRows {
    std::vector<FoundRow> rows;
    /// The budget ran out: rows may be missing.
    bool cutShort = false;
};

/// Every row of the preference table that a table leaf page still holds, with its state: in the database's
/// pages, freed ones too, and in every committed frame of its write-ahead log (empty when there is none),
/// also frames that follow a broken one. The leaves and overflow pages of the file's other b-trees are left
/// out, as the schema of the file and of each generation of the log shows them; all is read where the schema
/// does not read. A page or a row that does not decode is skipped, never the rest; each cell is read once. A
/// row whose pages no longer give its whole payload still names its key, as a damaged version. A
/// row that spans pages is put together from its pages as its own save left them in its own generation, over
/// the file's, then as the newest save left them, then from the file's alone, whichever first gives a row
/// that checks out; a row of an older generation never takes a newer one's frames. The caller chooses
/// between the versions of a key.
FoundRows readSavedPages(std::string_view database, std::string_view log, const ReadBudget& budget = {});

} // namespace tavorin::platform
