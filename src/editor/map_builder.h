// The level editor: a row of seven lanes that is composed and written to a file, again and again.
#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editor/preview_line.h"
#include "engine/ui/text_field.h"
#include "playfield/lanes.h"

namespace kalvire {

/// A file is `CreateFile`, any rows, and `FinishFile`. Each of these writes to the file that the
/// number field names at that moment. One that fails leaves the grid and the history as they are.
class MapBuilder : public Component {
public:
    /// How an operation on the file has ended.
    struct Report {
        bool failed;
        std::string headline;
        std::string detail;
    };

    // The row that is being composed, from left to right.
    LaneBlocks creationLinePreviewBlock1, creationLinePreviewBlock2, creationLinePreviewBlock3,
        creationLinePreviewBlock4, creationLinePreviewBlock5, creationLinePreviewBlock6,
        creationLinePreviewBlock7;
    LaneBlocks creationLinePreviewBlockArray;  ///< the lane that the per-frame step has in hand
    std::array<int, kLanes> creationLineNumber{};

    // The history.
    Ref<Object> lineCreationArea;
    Template previewLinePrefab;
    Template previewLineBoss;
    Template previewLineMegaBoss;
    std::vector<Ref<Object>> previewPrefabs;

    Ref<TextField> currentLevelTextInput;
    /// Called by every operation on the file.
    std::function<void(const Report&)> showReport;

    auto lanes() {
        return std::array{&creationLinePreviewBlock1, &creationLinePreviewBlock2,
                          &creationLinePreviewBlock3, &creationLinePreviewBlock4,
                          &creationLinePreviewBlock5, &creationLinePreviewBlock6,
                          &creationLinePreviewBlock7};
    }

    /// Gives a lane, counted from 0 at the left, its next value.
    void IncreaseNumber(int creationLine);
    void ResetNumber() { creationLineNumber.fill(0); }

    /// Replaces any file of the same number.
    void CreateFile();
    /// Writes the row, and with `clear` empties it for the next.
    void AddLine(bool clear);
    /// Writes an empty row, which the history does not show.
    void SkipLine();
    void AddBoss();
    void AddMegaBoss();
    void FinishFile();

    void CreatePreview(const Template& row);
    void ClearPreviewPrefabs();

    void onAttach() override;
    void onFrame() override;

private:
    void addBossRow(std::string_view line, const Template& row, std::string_view done);

    // These report how they end, and return whether all went well. `done` is what the report of a
    // success says before the file's name.
    bool checkNumber();
    bool append(std::string_view lines, std::string_view done);
    bool write(const std::string& folder, const char* mode, std::string_view lines,
               std::string_view done);
    bool fail(const std::string& headline, const std::string& detail);

    void log(std::string_view line) const;

    std::string desktopPath;
    std::string writePath;  // empty until a file has been created
    std::set<std::string>
        unfinished_;  // the numbers of the files that were created and not finished
};

}  // namespace kalvire
