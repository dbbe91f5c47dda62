/*
 * Works the level editor through its buttons, lanes and number field, then compares the files on
 * the disk, the log and the screen with what is expected. The fixture is itself the Rig, and a
 * temporary folder serves as the device's desktop. A file has to be created before the appending
 * buttons write anything, so the tests start with create() unless they are about that refusal.
 * Failures are checked by taking a snapshot of disk and screen before a press and comparing it
 * afterwards.
 */
#include <sstream>

#include "editor/map_builder.h"
#include "engine/ui/button.h"
#include "platform/temporary_folder.h"
#include "rig/rig.h"
#include "scenes/editor_scene.h"

namespace kalvire {

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reads in binary, so that line ends are compared as they are. A file that can't be opened gives
// an empty string, just as an empty file does.
std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The value that each lane shows, as a digit; more digits if a lane shows too much.
template <class Lanes>
std::string shownIn(Lanes& row) {
    // A sound row gives one digit for each lane, such as "0010030". A lane that shows nothing
    // makes the string shorter, so that fails a comparison too.
    std::string digits;
    for (const LaneBlocks* lane : row.lanes()) {
        for (int value = 0; value < kLaneValues; ++value) {
            if ((*lane)[value]->isActive()) digits += std::to_string(value);
        }
    }
    return digits;
}

class Editor : public testing::Test, public Rig {
protected:
    // The base Rig is built before the member desktop exists, so the path can be set only in this
    // body, and the program is then launched again with it.
    Editor() : Rig(editorProgram()) { startWithDesktop(desktop.path); }

    void startWithDesktop(const fs::path& path) {
        device.desktop = path;
        relaunch();
    }

    // Looked up at each call, not kept, because a relaunch comes between uses. It needs a
    // MapBuilder in the world.
    MapBuilder& builder() const { return *world().find<MapBuilder>(); }

    void enterNumber(const std::string& number) {
        // One erase key for each character in the field, then the new number. Going from "1" to
        // "12" queues one erase, '1' and '2', and the step lets the field take them.
        const std::string erase(builder().currentLevelTextInput->text().size(), KeyEvent::kErase);
        for (const char key : erase + number) world().input.push(KeyEvent{key});
        step();
    }

    void create(const std::string& number) {
        enterNumber(number);
        press("Create");
    }

    /// Presses each lane as often as its digit says.
    void tapLanes(std::string_view digits) {
        // Presses add to what a lane already shows, so the digits are the row's values only if the
        // grid was clear. The string needs a digit for each of the kLanes lanes.
        for (int i = 0; i < kLanes; ++i) {
            for (char n = '0'; n < digits[i]; ++n) press("Lane " + std::to_string(i));
        }
    }

    void pressAll(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) press(name);
    }

    std::string grid() const { return shownIn(builder()); }

    std::vector<std::string> history() const {
        std::vector<std::string> rows;
        for (const auto& row : builder().lineCreationArea->children()) {
            // Boss lines have no PreviewLineUpdater and are listed by their object's name; rows of
            // cubes are listed by their digits.
            auto* lanes = row->get<PreviewLineUpdater>();
            rows.push_back(lanes ? shownIn(*lanes) : row->name());
        }
        return rows;
    }

    /// All that an operation could change, on the disk and on the screen.
    auto everything() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(desktop.path)) {
            // A folder is entered with empty contents, so that merely making one counts as a
            // change.
            files[entry] = entry.is_regular_file() ? contentsOf(entry) : "";
        }
        return std::tuple{files, grid(), history()};
    }

    void expectFailure(std::string_view button, const std::string& headline) {
        SCOPED_TRACE(button);
        const auto before = everything();
        // Drops older messages, which could satisfy the check below, and leaves one entry so that
        // back() is valid even if the press logs nothing.
        device.logged.assign(1, "");
        press(button);
        EXPECT_EQ(everything(), before);
        EXPECT_THAT(device.logged.back(), HasSubstr(headline));
        EXPECT_TRUE(shows(headline));
    }

    void expectAppendsToFail(const std::string& headline) {
        for (const auto* name :
             {"Add row", "Add & keep", "Skip row", "Boss", "Mega boss", "Finish"}) {
            expectFailure(name, headline);
        }
    }

    // Must stay above folder, which is initialised from its path.
    TemporaryFolder desktop;
    const fs::path folder = desktop.path / "KalvireLevels";
};

TEST_F(Editor, WritesALevelByteForByteOverAnOlderFile) {
    // Old contents this long would show at the end of the file if Create did not cut them off.
    writeFile(folder / "Level1.level", std::string(5000, 'x'));
    create("1");
    tapLanes("0010030");
    // "Add & keep" leaves the lanes as they are, so "Add row" writes the same row again. That one
    // clears them, so the last press writes an empty row and the next taps start from zero.
    pressAll({"Add & keep", "Add row", "Skip row", "Add row"});
    // Six presses bring a lane round to 0 again, so the 6 here leaves lane 1 empty.
    tapLanes("4602005");
    pressAll({"Boss", "Mega boss", "Add row", "Finish"});

    // The expected file lies beside this source and is found through __FILE__, so the source tree
    // must still be where it was compiled.
    EXPECT_EQ(contentsOf(folder / "Level1.level"),
              contentsOf(fs::path(__FILE__).replace_filename("Level1.level")));
    EXPECT_TRUE(shows("Finished Level1.level"));
    EXPECT_TRUE(shows(folder.string()));
}

TEST_F(Editor, TracesWhatItWritesButNotAnEmptyRow) {
    create("1");
    press("Add row");
    tapLanes("4111105");
    // "Clear row" wipes the seven digits, so the second "Add row" has a cube in lane 6 alone,
    // which is traced as position 3.
    pressAll({"Clear row", "Lane 6", "Add row", "Skip row", "Boss"});
    EXPECT_THAT(
        device.logged,
        ElementsAre("WriteToFile", "Line 0 has none!", "Line 1 has none!", "Line 2 has none!",
                    "Line 3 has none!", "Line 4 has none!", "Line 5 has none!",
                    "GameF.spawnMethod1(3, cubeSpawn1, heightDrop);", "heightDrop++;", "RESET",
                    "heightDrop++;", "GameF.spawnMethodBoss(heightDrop);", "heightDrop++;"));
}

TEST_F(Editor, HistoryShowsRowsAsWrittenNewestFirstUntilTheFileIsFinished) {
    create("1");
    tapLanes("1234501");
    // The row was kept, so one press on lane 0 turns 1234501 into 2234501. The boss and skip
    // buttons leave the grid alone, and a skipped row leaves no entry in the history.
    pressAll({"Add & keep", "Lane 0", "Boss", "Skip row", "Mega boss"});
    EXPECT_EQ(grid(), "2234501");
    // The first press writes 2234501 and clears the grid, so the second writes the row of zeros
    // that heads the history.
    pressAll({"Add row", "Add row"});
    EXPECT_THAT(history(), ElementsAre("0000000", "2234501", "previewLineMegaBoss(Clone)",
                                       "previewLineBoss(Clone)", "1234501"));

    // Puts a cube into the grid, so that the check for zeros shows that "Finish" clears it.
    pressAll({"Lane 3", "Finish"});
    EXPECT_THAT(history(), IsEmpty());
    EXPECT_EQ(grid(), "0000000");
}

TEST_F(Editor, ALongHistoryScrollsAndTheNextFileStartsInView) {
    const auto inView = [](const Object& row) {
        const Placement placement = placementOf(row);
        return placement.clip.contains(placement.area.centre());
    };
    create("1");
    for (int row = 0; row < 20; ++row) press("Boss");
    // The other rows have pushed this one out of view, and only the drag brings it back.
    EXPECT_FALSE(inView(*builder().previewPrefabs.front()));
    drag({0, 380}, {0, -380});
    EXPECT_TRUE(inView(*builder().previewPrefabs.front()));

    // The list is still scrolled when the file is finished. A position carried over to the next
    // file would leave its single row out of view.
    pressAll({"Finish", "Create", "Boss"});
    step();
    EXPECT_TRUE(inView(*builder().previewPrefabs.front()));
}

TEST_F(Editor, EachWriteGoesToTheFileThatTheFieldNamesThen) {
    create("1");
    const std::string first = contentsOf(folder / "Level1.level");
    // 5 + 59 = 64 characters, the longest number accepted; 65 are refused in a later test.
    const std::string longest = "aZ_09" + std::string(59, 'x');
    // No "Create" follows, so the append itself makes this file, and it holds nothing but the one
    // line.
    enterNumber(longest);
    press("Skip row");
    EXPECT_EQ(contentsOf(folder / "Level1.level"), first);
    EXPECT_EQ(contentsOf(folder / ("Level" + longest + ".level")), "heightDrop++;\n");
}

TEST_F(Editor, WarnsOfAWriteToAFileThatIsNotOpen) {
    create("1");
    pressAll({"Boss", "Finish"});
    EXPECT_TRUE(shows("Finished Level1.level"));
    press("Finish");
    EXPECT_TRUE(shows("Written, but Level1.level may not build"));
    enterNumber("12");
    press("Boss");
    EXPECT_TRUE(shows("Written, but Level12.level may not build"));

    create("2");
    // The file was created but is no longer under its name. The appends then start a new one that
    // lacks its beginning, which is why the program warns.
    fs::rename(folder / "Level2.level", folder / "moved");
    for (const char* button : {"Skip row", "Finish"}) {
        press(button);
        EXPECT_TRUE(shows("Written, but Level2.level may not build")) << button;
    }
    EXPECT_EQ(contentsOf(folder / "Level2.level"), "heightDrop++;\n}\n}\n");
}

TEST_F(Editor, RefusesNumbersThatCouldHarmAPathOrAClassName) {
    const std::string refusal = "Nothing written: check the level number";
    expectFailure("Create", refusal);  // not even the folder is made

    create("1");
    tapLanes("1000000");
    // Covers an empty field, path characters, a space, a dot, a minus sign, a brace, bytes outside
    // ASCII, and 65 characters, one over the limit.
    for (const std::string& number : std::vector<std::string>{"", "/../x", "1 ", "1.5", "-1", "a{",
                                                              "\xc3\xa9", std::string(65, '1')}) {
        SCOPED_TRACE(number);
        // A valid row is added first, so that a notice of success is on the screen. The last check
        // of the loop sees that the refusals have replaced it.
        enterNumber("1");
        press("Add & keep");
        enterNumber(number);
        expectFailure("Create", refusal);
        expectAppendsToFail(refusal);
        EXPECT_FALSE(shows("Added a row to Level1.level"));
    }
}

TEST_F(Editor, AppendsNothingUntilAFileHasBeenCreated) {
    enterNumber("1");
    tapLanes("1000000");
    expectAppendsToFail("Nothing written: no file yet");

    // A plain file now has the folder's name, so the folder can't be made.
    writeFile(folder, "in the folder's way");
    expectFailure("Create", "Can't make the folder: Not a directory");
    expectAppendsToFail("Nothing written: no file yet");

    startWithDesktop("");
    enterNumber("1");
    expectFailure("Create", "Nothing written: no desktop folder");
}

TEST_F(Editor, AFailedWriteIsToldAndLosesNoWork) {
    const fs::path file = folder / "Level1.level";
    create("1");
    tapLanes("1000000");
    press("Add & keep");

    // A full disk lets the file be opened, and fails only later.
    fs::remove(file);
    fs::create_symlink("/dev/full", file);
    expectFailure("Create", "Can't write: No space left on device");
    expectAppendsToFail("Can't write: No space left on device");

    // Now the opening itself fails, since appending doesn't make the folder again; only "Create"
    // does.
    fs::remove_all(folder);
    expectAppendsToFail("Can't write: No such file or directory");

    pressAll({"Create", "Add row"});
    EXPECT_TRUE(shows("Added a row to Level1.level"));
}

TEST_F(Editor, EveryControlIsLargeEnoughAndOnTheScreen) {
    for (const Vec2 window : {Vec2{360, 640}, Vec2{390, 640}, Vec2{390, 844}, Vec2{1280, 720}}) {
        world().resize({.size = window});
        step();
        forEachObject(world().root(), [&](Object& control) {
            if (!control.get<Button>()) return;
            // Measures just the part that is on the screen, so a button half outside fails by its
            // size. The limit is a hair under 52 to allow for rounding.
            const Vec2 size = placementOf(control).area.within(world().screen().area()).size();
            EXPECT_GE(std::min(size.x, size.y), 51.99f) << control.name();
            EXPECT_TRUE(reaches(control)) << control.name();
        });
    }
}

}  // namespace

}  // namespace kalvire
