/*
 * Tests the saving of progress in an SQLite file, using real files in a temporary folder. A
 * SqliteStorage stands for one run of the game: building it is a launch, and its end is a quit.
 * The tests save through one storage, damage, lock or move the files, and then read through a
 * fresh one. One device records the messages of the storages in a test, so their number shows how
 * often trouble was reported.
 */
#include "platform/desktop/sqlite_storage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <sstream>

#include "engine/services/preferences.h"
#include "platform/headless/headless.h"
#include "platform/temporary_folder.h"

namespace kalvire {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Values = Storage::Values;

// Keys missing from the values stay in the file as they were, and an empty value removes its key.
bool save(Storage& storage, const Values& values, std::string_view store = "preferences") {
    return storage.update(store, [&](const Values&) { return values; });
}

Values load(Storage& storage, std::string_view store = "preferences") {
    return storage.load(store);
}

/// Enough values for several pages of the file, all of which tell the save that they are from.
Values generation(int number) {
    // Forty texts of over 300 bytes come to about 12 KB, or at least three pages of 4096. Each
    // text holds the number, so a mix of two saves equals neither.
    Values values{{"generation", number}};
    for (int i = 0; i < 40; ++i) {
        values["key " + std::to_string(i)] = std::to_string(number) + std::string(300, '.');
    }
    return values;
}

// A missing file reads as empty text, just like an empty one.
std::string readFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Permissions don't bind root, so while this lasts root is somebody else.
class OrdinaryUser {
public:
    // user_ is declared first, so it is set before this reads it. Anyone but root stays who they
    // are.
    OrdinaryUser() : became_(user_ != 0 || seteuid(kNobody) == 0) {}
    ~OrdinaryUser() { EXPECT_EQ(seteuid(user_), 0); }
    explicit operator bool() const { return became_; }

private:
    static constexpr uid_t kNobody = 65534;
    uid_t user_ = geteuid();
    bool became_;
};

class SqliteStorageTest : public testing::Test {
protected:
    SqliteStorage start() { return {folder, device}; }
    Values nextStartFinds(std::string_view store = "preferences") {
        SqliteStorage storage = start();
        return load(storage, store);
    }
    void leave(const Values& values) {
        SqliteStorage storage = start();
        ASSERT_TRUE(save(storage, values));
    }
    /// Saves, and leaves the files as a killed process does.
    void leaveUncleanly(const Values& values) {
        SqliteStorage storage = start();
        ASSERT_TRUE(save(storage, values));
        // The copy must be taken while the storage is open: closing the last connection would fold
        // the log into the file and delete it.
        fs::copy(folder, temporary.path / "snapshot");
        fs::remove_all(folder);
        fs::rename(temporary.path / "snapshot", folder);
    }
    /// The file as another program has it open.
    Database outsider() const {
        fs::create_directories(folder);
        Database database(file, Database::Access::Write);
        database.checkpointOnClose();
        return database;
    }
    fs::path aside(int number) const {
        return file.string() + ".damaged-" + std::to_string(number);
    }

    TemporaryFolder temporary;
    // In a URI, ? and # end the path and %41 is read as A, so an unescaped path would lead
    // elsewhere. This member and the next build on the one above, so their order counts.
    fs::path folder = temporary.path / "odd ?#%41 name" / "kalvire";
    fs::path file = folder / "progress.sqlite3";
    RecordingDevice device;
};

TEST_F(SqliteStorageTest, ValuesComeBackWithTheirTypesInTheirOwnStores) {
    // The 3.0 must stay a real number and the "12" a text. The last text needs its length given,
    // or it would end at the zero byte.
    const Values values{{"whole", std::numeric_limits<std::int64_t>::min()},
                        {"real", 3.0},
                        {"digits", "12"},
                        {"empty", ""},
                        {"it's", std::string("a\0\xff", 3)}};
    {
        SqliteStorage storage = start();
        ASSERT_TRUE(save(storage, values));
        ASSERT_TRUE(save(storage, {{"whole", 1}, {"real", 2}}, "cloud"));
        ASSERT_TRUE(save(storage, {{"real", {}}}, "cloud"));
    }
    // Rows of types that the game's values don't have must be passed over without a message.
    outsider().run("INSERT INTO entries VALUES ('cloud', 'blob', x'01'), ('cloud', 'null', NULL)");

    EXPECT_EQ(nextStartFinds(), values);
    EXPECT_EQ(nextStartFinds("cloud"), (Values{{"whole", 1}}));
    EXPECT_THAT(outsider().run("PRAGMA journal_mode"), ElementsAre(Database::Row{"wal"}));
    EXPECT_THAT(device.logged, IsEmpty());
}

TEST_F(SqliteStorageTest, OnlyChangedKeysAreWritten) {
    leave({{"mine", 1}, {"theirs", 1}});
    {
        SqliteStorage storage = start();
        Preferences preferences(storage);
        preferences.set("mine", 1);
        preferences.save();
        EXPECT_EQ(readFile(file.string() + "-wal"), "");

        // Another run changes the second key while this one still remembers 1. Writing back
        // everything it had loaded would undo the 2.
        leave({{"theirs", 2}});
        preferences.set("mine", 3);
        preferences.save();
    }
    EXPECT_EQ(nextStartFinds(), (Values{{"mine", 3}, {"theirs", 2}}));
}

TEST_F(SqliteStorageTest, PreferencesSaturateHugeIntegersAndMissOtherTypes) {
    using Limits = std::numeric_limits<std::int64_t>;
    leave({{"high", Limits::max()}, {"low", Limits::min()}, {"real", 1e300}, {"text", "5"}});
    SqliteStorage storage = start();
    Preferences preferences(storage);
    // Plain narrowing to 32 bits would give -1 for the highest value and 0 for the lowest.
    EXPECT_EQ(preferences.get("high"), std::numeric_limits<int>::max());
    EXPECT_EQ(preferences.get("low"), std::numeric_limits<int>::min());
    EXPECT_FALSE(preferences.has("real"));
    EXPECT_FALSE(preferences.has("text"));
}

TEST_F(SqliteStorageTest, EachDamagedFileIsSetAsideUntouchedAndANewOneWorks) {
    leave(generation(1));
    const std::string good = readFile(file);
    std::string noise(good.size(), ' ');
    std::generate(noise.begin(), noise.end(), std::minstd_rand{});
    const auto foreign = [&](const char* statement) {
        fs::remove(file);
        outsider().run(statement);
        return readFile(file);
    };
    constexpr std::size_t kPage = 4096;
    // The cuts leave one byte, two whole pages, or all but the last byte, and the fifth case
    // spoils just the last page. The foreign files are valid SQLite with the wrong table; in the
    // last one, a TEXT column would turn stored numbers into texts.
    const std::vector<std::string> cases{
        noise,
        good.substr(0, 1),
        good.substr(0, 2 * kPage),
        good.substr(0, good.size() - 1),
        good.substr(0, good.size() - kPage) + noise.substr(0, kPage),
        foreign("CREATE TABLE entries(title, author)"),
        foreign("CREATE TABLE entries(store, key, value TEXT)"),
    };

    int number = 0;
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(++number);
        device.logged.clear();
        writeFile(file, bytes);
        leave({{"fresh", number}});
        EXPECT_EQ(nextStartFinds(), (Values{{"fresh", number}}));
        // One message for two launches: the second already finds a good file.
        EXPECT_THAT(device.logged, ElementsAre(HasSubstr(aside(number))));
    }
    number = 0;
    // Comparing after the loop also shows if a later case overwrote an earlier copy.
    for (const std::string& bytes : cases)
        EXPECT_TRUE(readFile(aside(++number)) == bytes) << number;
}

TEST_F(SqliteStorageTest, DamageDuringPlayIsSetAsideWithItsLogAndCostsNoProgress) {
    leave({{"read", 1}});
    {
        SqliteStorage storage = start();
        ASSERT_TRUE(save(storage, {{"saved", 2}}, "cloud"));
        // Statements that name the key column now fail, while the storage still has the file open.
        outsider().run("ALTER TABLE entries RENAME COLUMN key TO other");
        EXPECT_TRUE(save(storage, {{"new", 3}}));
    }
    EXPECT_NE(readFile(aside(1).string() + "-wal"), "");
    // The new file needs more than the save that met the damage: also the earlier run's value and
    // the other store.
    EXPECT_EQ(nextStartFinds(), (Values{{"read", 1}, {"new", 3}}));
    EXPECT_EQ(nextStartFinds("cloud"), (Values{{"saved", 2}}));
    EXPECT_THAT(device.logged, SizeIs(1));
}

TEST_F(SqliteStorageTest, ALeftoverLogIsFoldedIntoTheFileAtLaunch) {
    leaveUncleanly({{"stars", 3}});
    // This launch folds in the log with the stars, and its own value stays in a new log. Removing
    // that one loses the sound but not the stars.
    leaveUncleanly({{"sound", 0}});
    fs::remove(file.string() + "-wal");
    EXPECT_EQ(nextStartFinds(), (Values{{"stars", 3}}));
}

TEST_F(SqliteStorageTest, ALogThatHasLostItsFileIsSetAside) {
    int number = 0;
    // The file is emptied, cut to one byte or, for -1, removed.
    for (const int bytesLeft : {0, 1, -1}) {
        SCOPED_TRACE(bytesLeft);
        device.logged.clear();
        leaveUncleanly({{"stars", 3}});
        const std::string log = readFile(file.string() + "-wal");
        if (bytesLeft < 0) {
            fs::remove(file);
        } else {
            fs::resize_file(file, bytesLeft);
        }
        leave({{"fresh", ++number}});
        EXPECT_EQ(nextStartFinds(), (Values{{"fresh", number}}));
        EXPECT_TRUE(readFile(aside(number).string() + "-wal") == log);
        EXPECT_THAT(device.logged, ElementsAre(HasSubstr(aside(number))));
    }
}

TEST_F(SqliteStorageTest, AnUnwritableFolderIsLoggedOnceAndTriedAtEachSave) {
    writeFile(folder, "in the way");
    {
        SqliteStorage storage = start();
        Preferences preferences(storage);
        for (const char* key : {"a", "b"}) {
            preferences.set(key, 1);
            preferences.save();
        }
        fs::remove(folder);
        // Nothing was set since the last attempt, so this has to write both values because their
        // own saves failed.
        preferences.save();
    }
    EXPECT_EQ(nextStartFinds(), (Values{{"a", 1}, {"b", 1}}));
    EXPECT_THAT(device.logged, SizeIs(1));
}

TEST_F(SqliteStorageTest, ProgressInAReadOnlyFolderIsStillRead) {
    // This comes before the change of user, as mkdtemp opens the folder to its owner alone. What
    // leave() creates afterwards belongs to the other user, who may then change its permissions.
    fs::permissions(temporary.path, fs::perms::all);
    const OrdinaryUser user;
    if (!user) GTEST_SKIP() << "There is no other user to be";
    leave({{"stars", 300}});
    // In WAL mode even reading normally needs files beside the database, which can't be created
    // here.
    fs::permissions(folder, fs::perms{0555});
    SqliteStorage storage = start();
    EXPECT_EQ(load(storage), (Values{{"stars", 300}}));
    EXPECT_FALSE(save(storage, {{"sound", 0}}));

    fs::permissions(folder, fs::perms{0755});
    EXPECT_TRUE(save(storage, {{"sound", 0}}));
    EXPECT_EQ(nextStartFinds(), (Values{{"stars", 300}, {"sound", 0}}));
    EXPECT_THAT(device.logged, SizeIs(1));
}

TEST_F(SqliteStorageTest, AFileThatWasReadOnlyForARunCanBeSavedToAgain) {
    fs::permissions(temporary.path, fs::perms::all);
    const OrdinaryUser user;
    if (!user) GTEST_SKIP() << "There is no other user to be";
    leave({{"stars", 1}});
    // SQLite gives the files it makes beside a database the same permissions, so a leftover of
    // this run could block the next.
    fs::permissions(file, fs::perms{0444});
    {
        SqliteStorage storage = start();
        EXPECT_FALSE(save(storage, {{"stars", 2}}));
    }
    fs::permissions(file, fs::perms{0644});
    leave({{"stars", 3}});
    EXPECT_EQ(nextStartFinds(), (Values{{"stars", 3}}));
}

TEST_F(SqliteStorageTest, ProgressThatWasOutOfReachAtLaunchIsAddedToAndNotLowered) {
    leave({{"stars", 300}});
    fs::rename(folder, temporary.path / "away");
    writeFile(folder, "in the way");
    {
        SqliteStorage storage = start();
        Preferences preferences(storage);
        fs::remove(folder);
        fs::rename(temporary.path / "away", folder);
        // The storage was launched without the file and knows of no stars. The save has to compare
        // with the file that is back by now, so the greater of 300 and 1 stays.
        preferences.raise("stars", 1);
        preferences.raise("score", 20);
        EXPECT_TRUE(preferences.save());
    }
    EXPECT_EQ(nextStartFinds(), (Values{{"stars", 300}, {"score", 20}}));
    EXPECT_THAT(device.logged, SizeIs(1));
}

TEST_F(SqliteStorageTest, AnotherCopysLockPutsOffSavingButNotReading) {
    leave({{"stars", 1}});
    Database other = outsider();
    // Takes the write lock at once, while readers can go on in WAL mode.
    other.run("BEGIN IMMEDIATE");
    SqliteStorage storage = start();
    EXPECT_EQ(load(storage), (Values{{"stars", 1}}));
    EXPECT_FALSE(save(storage, {{"stars", 2}}));

    other.run("COMMIT");
    EXPECT_TRUE(save(storage, {{"stars", 2}}));
    EXPECT_EQ(nextStartFinds(), (Values{{"stars", 2}}));
}

TEST_F(SqliteStorageTest, AWriteThatFailsMidwayChangesNothingAndCanBeRepeated) {
    leave(generation(1));
    SqliteStorage storage = start();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The limit falls inside the third page, as two take 8192 bytes, and the save needs about 12
    // KB. The hard limit stays, so that the soft one can be raised again.
    const rlimit twoPagesAndABit{10000, usual.rlim_max};
    // With the signal ignored, the write returns an error; by default the signal would end the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &twoPagesAndABit);
    const bool saved = save(storage, generation(2)) || save(storage, generation(2));
    // Lifted before the checks, since the limit holds for the whole process.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(nextStartFinds(), generation(1));
    EXPECT_TRUE(save(storage, generation(2)));
    EXPECT_EQ(nextStartFinds(), generation(2));
    EXPECT_THAT(device.logged, SizeIs(1));
}

TEST_F(SqliteStorageTest, AKilledProcessLeavesTheOldOrTheNewProgressWhole) {
    using Counter = std::atomic<int>;
    // Memory shared across fork lets the parent read the child's count even after the kill. An
    // ordinary variable would be a separate copy in each process.
    void* memory =
        mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    Counter& lastSaved = *new (memory) Counter(0);
    leave(generation(0));

    std::minstd_rand random;
    for (int round = 0; round < 200; ++round) {
        const int before = lastSaved;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Starts and quits over and over, so that kills also land in opening and closing.
            for (;;) {
                SqliteStorage storage = start();
                for (int i = 0; i < 4; ++i) {
                    // _exit skips destructors, so the child doesn't delete the folder that the
                    // parent still uses.
                    if (!save(storage, generation(lastSaved + 1))) _exit(1);
                    // Counted after the save, so a kill in between leaves the file one ahead of
                    // the counter.
                    ++lastSaved;
                }
            }
        }
        // The moment is set by the child's progress, and a random amount of busy work after it.
        const int target = before + static_cast<int>(random() % 5);
        // The loop below also watches the child: waitpid gives 0 while it runs, so a child that
        // quits by itself fails the test instead of hanging it.
        int status = 0;
        while (lastSaved < target) ASSERT_EQ(waitpid(child, &status, WNOHANG), 0);
        random.discard(random() % 400000);
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const Values found = nextStartFinds();
        // With the counter at 7, the file may hold 7 or 8. Moving on to 8 keeps the next child,
        // which saves the counter plus one, in step with the file. Anything else fails below.
        if (found != generation(lastSaved)) ++lastSaved;
        ASSERT_TRUE(found == generation(lastSaved)) << "round " << round;
    }
    EXPECT_THAT(device.logged, IsEmpty());
    munmap(memory, sizeof(Counter));
}

}  // namespace
}  // namespace kalvire
