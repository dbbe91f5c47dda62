/*
 * Checks the built-in levels against a table of what each one lays, and the reader of text layouts
 * against good and malformed input. The main test creates the levels one after another in a single
 * live world, takes a census of the cubes before they move, lets them slide for two seconds and
 * clears them for the next level. The hit count in VariableClass is static and adds up over the
 * levels. The two smaller tests need no running game.
 */
#include <set>

#include "levels/built_in_levels.h"
#include "live_test.h"

namespace kalvire {
namespace {

/// Filled rows, rows spanned, and the cubes of one, two and three hits, bosses and mega bosses.
using Census = std::array<int, 7>;

// clang-format off
constexpr std::array<Census, 100> kCensus{{
    {14, 27, 14, 0, 0, 0, 0}, {50, 50, 50, 0, 0, 0, 0}, {50, 50, 50, 0, 0, 0, 0},
    {72, 79, 120, 0, 0, 0, 0}, {76, 76, 76, 38, 0, 0, 0}, {64, 64, 128, 0, 0, 0, 0},
    {50, 50, 150, 0, 0, 0, 0}, {80, 80, 80, 40, 0, 0, 0}, {59, 59, 116, 0, 0, 0, 0},
    {44, 67, 20, 20, 20, 0, 0}, {100, 140, 176, 0, 0, 0, 0}, {75, 92, 93, 0, 0, 0, 0},
    {60, 79, 50, 50, 0, 0, 0}, {31, 47, 16, 30, 0, 0, 0}, {36, 36, 96, 0, 12, 0, 0},
    {42, 62, 0, 168, 0, 0, 0}, {12, 56, 48, 24, 12, 0, 0}, {68, 68, 116, 10, 0, 0, 0},
    {30, 44, 18, 24, 18, 0, 0}, {62, 85, 18, 26, 18, 0, 0}, {32, 37, 94, 0, 0, 0, 0},
    {46, 55, 24, 24, 24, 1, 0}, {24, 24, 54, 24, 0, 0, 0}, {47, 55, 32, 45, 30, 0, 0},
    {17, 57, 119, 0, 0, 0, 0}, {55, 55, 90, 16, 16, 0, 0}, {12, 34, 60, 12, 12, 0, 0},
    {38, 38, 22, 35, 21, 0, 0}, {39, 39, 18, 20, 28, 0, 0}, {64, 114, 70, 80, 0, 0, 0},
    {33, 37, 11, 10, 10, 2, 0}, {56, 58, 101, 0, 0, 1, 0}, {40, 44, 34, 40, 36, 0, 0},
    {20, 20, 35, 25, 0, 0, 0}, {42, 68, 56, 14, 56, 0, 0}, {9, 25, 6, 9, 3, 0, 0},
    {12, 17, 42, 42, 0, 0, 0}, {24, 29, 48, 48, 0, 0, 0}, {12, 14, 7, 7, 7, 0, 0},
    {36, 41, 132, 0, 6, 0, 0}, {12, 23, 48, 0, 12, 0, 0}, {28, 28, 22, 41, 0, 0, 0},
    {27, 27, 27, 20, 6, 0, 0}, {19, 19, 15, 16, 7, 0, 0}, {17, 27, 12, 17, 8, 0, 0},
    {28, 29, 12, 12, 12, 1, 0}, {30, 50, 84, 84, 42, 0, 0}, {15, 17, 7, 7, 7, 3, 0},
    {18, 18, 12, 12, 12, 0, 0}, {72, 72, 84, 84, 84, 0, 0}, {18, 35, 18, 18, 18, 0, 0},
    {28, 28, 20, 17, 16, 0, 0}, {45, 54, 27, 27, 27, 0, 0}, {13, 25, 20, 14, 15, 0, 0},
    {36, 36, 24, 18, 24, 0, 0}, {37, 43, 34, 34, 34, 1, 0}, {36, 36, 32, 8, 32, 0, 0},
    {24, 31, 48, 20, 20, 0, 0}, {18, 23, 25, 25, 25, 0, 0}, {31, 31, 0, 54, 40, 0, 0},
    {30, 40, 36, 6, 60, 0, 0}, {31, 31, 111, 0, 8, 0, 0}, {17, 23, 23, 12, 8, 0, 0},
    {16, 19, 0, 58, 2, 1, 0}, {24, 24, 24, 36, 10, 0, 0}, {33, 33, 51, 24, 12, 0, 0},
    {6, 16, 12, 24, 6, 0, 0}, {27, 27, 15, 21, 6, 0, 0}, {10, 19, 10, 20, 5, 0, 0},
    {22, 34, 24, 30, 24, 0, 0}, {18, 29, 9, 48, 9, 0, 0}, {15, 17, 24, 3, 48, 0, 0},
    {21, 21, 0, 18, 45, 0, 0}, {71, 80, 58, 61, 53, 0, 0}, {29, 32, 41, 50, 12, 0, 0},
    {16, 22, 25, 21, 19, 1, 0}, {23, 29, 19, 19, 19, 2, 0}, {23, 24, 16, 13, 23, 1, 0},
    {28, 31, 96, 0, 36, 0, 0}, {35, 39, 60, 60, 5, 0, 0}, {18, 26, 49, 18, 15, 0, 0},
    {17, 21, 21, 26, 22, 0, 2}, {48, 48, 48, 40, 40, 0, 0}, {32, 39, 64, 40, 24, 0, 0},
    {22, 24, 20, 14, 19, 0, 2}, {13, 25, 13, 3, 7, 3, 2}, {17, 33, 45, 30, 30, 2, 0},
    {37, 38, 42, 42, 42, 0, 1}, {45, 50, 33, 144, 30, 0, 0}, {23, 28, 19, 23, 19, 3, 2},
    {31, 31, 31, 20, 20, 0, 0}, {24, 27, 24, 24, 40, 0, 0}, {26, 27, 48, 32, 26, 0, 0},
    {40, 44, 28, 28, 28, 1, 0}, {24, 24, 24, 24, 24, 0, 0}, {23, 25, 37, 64, 18, 0, 0},
    {18, 26, 54, 18, 18, 0, 0}, {36, 36, 42, 42, 42, 0, 0}, {18, 18, 21, 21, 21, 0, 0},
    {17, 18, 38, 36, 38, 1, 0},
}};
// clang-format on

constexpr std::array<std::string_view, 5> kKinds{"cubeSpawn(Clone)", "cubeSpawn2(Clone)",
                                                 "cubeSpawn3(Clone)", "cubeSpawnBoss(Clone)",
                                                 "cubeSpawnBossMEGA(Clone)"};

// In the table's first entry, 14 rows are filled and 27 spanned: the top row lies 26 above
// kLowestSpawn, and 13 rows up to there are empty.
Census censusOf(const std::vector<Cube*>& cubes) {
    Census census{};
    std::set<int> rows;
    for (const Cube* cube : cubes) {
        // Cubes of one row share the whole part of their height, so the set keeps one entry for
        // them.
        rows.insert(static_cast<int>(cube->object().position.y));
        // A name outside kKinds gives index 2 + 5 = 7, which is past the end, so at() throws
        // instead of miscounting.
        ++census.at(2 + std::find(kKinds.begin(), kKinds.end(), cube->object().name()) -
                    kKinds.begin());
    }
    census[0] = static_cast<int>(rows.size());
    census[1] = rows.empty() ? 0 : *rows.rbegin() + 1 - kLowestSpawn;
    return census;
}

// Lower rows come first and, within a row, smaller x.
bool isCreatedBefore(const Cube* a, const Cube* b) {
    const Vec3 first = a->object().position;
    const Vec3 second = b->object().position;
    return std::pair{first.y, first.x} < std::pair{second.y, second.x};
}

using Levels = LiveTest;

TEST_F(Levels, EachLaysItsCubesInOrderAndSlidesIntoView) {
    const std::vector<Template> levels = world().find<LevelManager>()->Levels;
    // The list may be longer than the table; levels beyond it are not looked at.
    ASSERT_GE(levels.size(), kCensus.size());
    for (std::size_t index = 0; index < kCensus.size(); ++index) {
        SCOPED_TRACE("Level " + std::to_string(index + 1));
        world().create(levels[index]);
        // A frame of zero length lets the level lay its cubes without time for them to move.
        world().step(0.0f);
        const std::vector<Cube*> cubes = all<Cube>();
        ASSERT_EQ(censusOf(cubes), kCensus[index]);
        EXPECT_TRUE(std::is_sorted(cubes.begin(), cubes.end(), isCreatedBefore));

        // A reference, so that it follows the cube down. It is good until the blocks are cleared.
        const Vec3& first = cubes.front()->object().position;
        // Half a unit below the centre is the cube's lower edge, so even the lowest row starts
        // wholly out of view.
        EXPECT_GT(first.y - 0.5f, kViewTop);
        for (int tenth = 0; tenth < 20; ++tenth) world().step(0.1f);
        EXPECT_LT(first.y, kViewTop);
        // Cubes left over would be counted in the next level's census.
        gui().clearGameBlocks();
        step();
    }
    // This is the sum of the five cube columns over the hundred entries, which begins 14 + 50 + 50
    // + 120. A cube counts once however many hits it takes, and nothing resets the count between
    // levels.
    EXPECT_EQ(VariableClass::currentLevelMaxHits, 8774);
}

// Both ends of the range are compared with their neighbours outside it, which have 8.
TEST(LevelClasses, ElevenToEighteenHaveNoStartHeightOfTheirOwn) {
    EXPECT_EQ(Level10().heightDrop, 8);
    EXPECT_EQ(Level11().heightDrop, 0);
    EXPECT_EQ(Level18().heightDrop, 0);
    EXPECT_EQ(Level19().heightDrop, 8);
}

TEST(Layouts, ReadNestedRepeatsAndRefuseWhatIsMalformed) {
    // From the inside out: a row twice and one empty row make 3, doubled 6, with the S row 7, and
    // doubled again 14.
    EXPECT_EQ(readLayout("((1.....2x2 -1)x2 ...S...)x2"),
              readLayout("1.....2 1.....2 ....... 1.....2 1.....2 ....... ...S... "
                         "1.....2 1.....2 ....... 1.....2 1.....2 ....... ...S..."));
    // The macro would split the braces at their commas, so the row stands in parentheses.
    EXPECT_EQ(readLayout("1.....2")->front(), (Row{'1', '.', '.', '.', '.', '.', '2'}));
    // In turn: nothing at all, rows of six and eight places, an unknown digit, an S at the edge or
    // sharing its row with a cube, empty-row counts that are missing, zero or doubly signed, a
    // repeat without a number, brackets left open, not repeated or never opened, and two spaces in
    // a row.
    for (const char* text :
         {"", "1.....", "1.......", "4......", "S......", "1..S...", "-", "-0", "--1", "1......x",
          "(1......", "(1......)", "1......)x2", "1......  -1"}) {
        EXPECT_FALSE(readLayout(text)) << text;
    }
}

}  // namespace
}  // namespace kalvire
