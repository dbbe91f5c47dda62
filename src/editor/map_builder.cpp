/*
 * Turns a composed grid of lanes into text in a level file and a visible history of rows.
 * CreateFile writes the header and remembers the folder in writePath; the row operations and
 * FinishFile then go through append, which refuses until that folder is set. The file name is read
 * from the text field on each call, so unfinished_ tracks by number which files still have an open
 * header. An operation on the file changes the grid and the history only after its write has
 * succeeded.
 */
#include "editor/map_builder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "engine/world.h"

namespace kalvire {

namespace {

constexpr const char* kReplace = "w";
constexpr const char* kAppend = "a";

/// Ends the last line too. After a failure, `errno` tells why.
bool writeLines(const std::string& path, const char* mode, std::string_view lines) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return false;
    // The view need not end in a null, so its length goes in as the precision. The result is kept
    // until after fclose, so that the file is closed even when this fails.
    const bool written =
        std::fprintf(file, "%.*s\n", static_cast<int>(lines.size()), lines.data()) >= 0;
    // A full disk may show only now, when the buffer is flushed.
    return std::fclose(file) == 0 && written;
}

void handToPreview(const std::array<int, kLanes>& values) {
    using Last = PreviewPrefabClass;
    // tuple_cat turns the array into a tuple that is assigned to the seven references in order;
    // another lane count would not compile.
    std::tie(Last::blockVal1, Last::blockVal2, Last::blockVal3, Last::blockVal4, Last::blockVal5,
             Last::blockVal6, Last::blockVal7) = std::tuple_cat(values);
}

}  // namespace

void MapBuilder::onAttach() {
    desktopPath = world().device.desktopFolder();
}

void MapBuilder::onFrame() {
    for (int i = 0; i < kLanes; ++i) {
        creationLinePreviewBlockArray = *lanes()[i];
        for (int value = 0; value < kLaneValues; ++value) {
            // Value 0 has an object of its own. With a lane at 2, index 2 is shown and the other
            // five are hidden.
            creationLinePreviewBlockArray[value]->setShown(value == creationLineNumber[i]);
        }
    }
}

void MapBuilder::IncreaseNumber(int creationLine) {
    int& value = creationLineNumber[creationLine];
    // Wraps after the last value: 5 gives (5 + 1) % 6 = 0, an empty lane.
    value = (value + 1) % kLaneValues;
}

void MapBuilder::CreateFile() {
    log("WriteToFile");
    if (!checkNumber()) return;
    if (desktopPath.empty()) {
        fail("Nothing written: no desktop folder", "Level files are kept on the desktop");
        return;
    }

    // Joining to "/" anchors a relative desktop path at the root, while an absolute one replaces
    // it.
    const std::string folder =
        (std::filesystem::path("/") / desktopPath / "KalvireLevels").string();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        fail("Can't make the folder: " + error.message(), folder);
    } else if (write(folder, kReplace, source::header(currentLevelTextInput->text()), "Created")) {
        // Set only once the header is written, since append takes a non-empty path as leave to
        // write.
        writePath = folder;
        unfinished_.insert(currentLevelTextInput->text());
    }
}

void MapBuilder::AddLine(bool clear) {
    std::string lines;
    std::vector<std::string> trace;
    for (int i = 0; i < kLanes; ++i) {
        if (const int value = creationLineNumber[i]; value != 0) {
            lines += trace.emplace_back(source::cube(kFirstLane + i, value)) + '\n';
        } else {
            trace.push_back("Line " + std::to_string(i) + " has none!");
        }
    }
    // Taken before the row's end is added, after which the text is never empty.
    const bool hasCubes = !lines.empty();
    lines += trace.emplace_back(source::kEndOfRow);
    if (!append(lines, hasCubes ? "Added a row to" : "Added an empty row to")) return;

    // Must come before ResetNumber and CreatePreview: a PreviewLineUpdater reads these values as
    // it is created, and the reset would zero them.
    handToPreview(creationLineNumber);
    if (hasCubes) {
        for (const std::string& line : trace) log(line);
        if (clear) {
            ResetNumber();
            log("RESET");
        }
    }
    CreatePreview(previewLinePrefab);
}

void MapBuilder::SkipLine() {
    if (append(source::kEndOfRow, "Skipped a row in")) log(source::kEndOfRow);
}

void MapBuilder::AddBoss() {
    addBossRow(source::kBoss, previewLineBoss, "Added a boss to");
}

void MapBuilder::AddMegaBoss() {
    addBossRow(source::kMegaBoss, previewLineMegaBoss, "Added a mega boss to");
}

void MapBuilder::addBossRow(std::string_view line, const Template& row, std::string_view done) {
    if (!append(std::string(line).append("\n").append(source::kEndOfRow), done)) return;
    log(line);
    log(source::kEndOfRow);
    CreatePreview(row);
}

void MapBuilder::FinishFile() {
    if (!append(source::kClosing, "Finished")) return;
    // append looks the number up in this set, so it is removed only afterwards.
    unfinished_.erase(currentLevelTextInput->text());
    ClearPreviewPrefabs();
    ResetNumber();
}

void MapBuilder::CreatePreview(const Template& row) {
    previewPrefabs.emplace_back(world().createIn(*lineCreationArea, row, Object::Place::First));
}

void MapBuilder::ClearPreviewPrefabs() {
    for (const Ref<Object>& row : previewPrefabs) row->destroy();
    previewPrefabs.clear();
}

bool MapBuilder::checkNumber() {
    if (source::isLevelNumber(currentLevelTextInput->text())) return true;
    return fail(
        "Nothing written: check the level number",
        "Type 1 to " + std::to_string(source::kLongestNumber) + " letters, digits or underscores");
}

bool MapBuilder::append(std::string_view lines, std::string_view done) {
    if (!checkNumber()) return false;
    if (writePath.empty()) return fail("Nothing written: no file yet", "Press Create first");
    const std::string& number = currentLevelTextInput->text();
    std::error_code unreachable;
    // Asked before the write, because append mode creates a file that is missing. A failed query
    // gives false here instead of throwing.
    const bool existed =
        std::filesystem::exists(writePath + '/' + source::fileName(number), unreachable);
    if (!write(writePath, kAppend, lines, done)) return false;
    if (!existed) unfinished_.erase(number);  // the header has gone with the file

    // The order of the operations is the developer's affair, but a spoilt file is no success.
    if (!unfinished_.contains(number)) {
        // write has already reported success, and this second report follows it. The result stays
        // true because the text is in the file, so the caller must still update the history.
        fail("Written, but " + source::fileName(number) + " may not build",
             "It was not created here, or is already finished");
    }
    return true;
}

bool MapBuilder::write(const std::string& folder, const char* mode, std::string_view lines,
                       std::string_view done) {
    const std::string name = source::fileName(currentLevelTextInput->text());
    const std::string path = folder + '/' + name;
    if (!writeLines(path, mode, lines)) {
        // Copied at once, before a later call can change errno or the text that strerror points
        // to.
        const std::string reason = std::strerror(errno);
        return fail("Can't write: " + reason, path);
    }
    showReport({false, std::string(done) + ' ' + name, folder});
    return true;
}

bool MapBuilder::fail(const std::string& headline, const std::string& detail) {
    log(headline + " (" + detail + ")");
    showReport({true, headline, detail});
    return false;
}

void MapBuilder::log(std::string_view line) const {
    world().device.log(line);
}

}  // namespace kalvire
