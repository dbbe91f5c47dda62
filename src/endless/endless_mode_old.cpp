/*
 * Builds a finite run in one pass: the fixed patterns in table order, then rows drawn at random,
 * then three closing cubes. Each random row first refills a seven-cell buffer with lanes and hits,
 * then draws how many of those cells to use. The buffer outlives the row, since the next draw
 * starts from the lanes left in it.
 */
#include "endless/endless_mode_old.h"

#include "engine/world.h"

namespace kalvire {

namespace {

constexpr std::string_view PatternA1 = "1.....1 .1...1. ..1.1.. ...1... ..1.1.. .1...1. 1.....1";
constexpr std::string_view PatternA2 = "...1... ..1.1.. .1...1. 1.....1 .1...1. ..1.1.. ...1...";
constexpr std::string_view PatternA3 = ".1.1.1.x6";
constexpr std::string_view PatternA4 = "(1.1.1.1 -1)x4 1.1.1.1";
constexpr std::string_view PatternA5 =
    "1.1.... .2..... 1.1.... -1 ..1.1.. ...2... ..1.1.. -1 ....1.1 .....2. ....1.1";
constexpr std::string_view PatternA6 = ".11.... .11.11. ....11. .11.11. .11.... .11.11. ....11.";
constexpr std::string_view PatternA7 =
    ".1..... .1.2... .1..... .11111. .....1. ...2.1. .....1. .11111. .1..... .1.2... .1.....";
constexpr std::string_view PatternA8 = "(.1...2. ...2...)x5";
constexpr std::string_view PatternA9 = "(...1111 1111... ...2... 1111... ...1111 ...2...)x2";
constexpr std::string_view PatternA10 = "-3 1111111 -4 2211122 -4 1213121 -2";
constexpr std::array kPatterns{PatternA1, PatternA2, PatternA3, PatternA4, PatternA5,
                               PatternA6, PatternA7, PatternA8, PatternA9, PatternA10};

constexpr int kRandomRows = 10;
constexpr std::string_view kClosingRows = "...1... -1 ...1... -1 ...1...";

/// A draw below the first number gives an empty row, below the second a row of one, and so on.
constexpr std::array kRowSizeBounds{7, 14, 20, 25, 29, 32, 34, 35};
// Sizes run from 0 to `kLanes`, which takes one bound more than there are lanes and keeps a row
// within the cells of `drawn_`.
static_assert(kRowSizeBounds.size() == kLanes + 1);

}  // namespace

void EndlessModeOld::StartLevel() {
    for (const std::string_view pattern : kPatterns) lay(pattern, Spawn::RowByRow);
    for (int row = 0; row < kRandomRows; ++row) layRandomRow();
    lay(kClosingRows, Spawn::RowByRow);
}

void EndlessModeOld::layRandomRow() {
    RandomGenerate();
    // A draw of 22 is past 7, 14 and 20 but not 25, so the row gets three cubes. The loop needs a
    // draw below the last bound to stop inside the table.
    const int randomNum = world().random.integer(0, kRowSizeBounds.back());
    std::size_t size = 0;
    while (randomNum >= kRowSizeBounds[size]) ++size;

    world().device.log(std::to_string(size));
    spawnTogether({drawn_.data(), size});
    // Runs for an empty row too, so a size of 0 still takes up its height.
    heightDrop += 1;
}

void EndlessModeOld::RandomGenerate() {
    // Only the first two lanes are drawn afresh. The others stay where they can, so that wide rows
    // tend to form columns.
    constexpr int kFreshLanes = 2;
    Random& random = world().random;
    FreeLanes lanes;
    for (int i = 0; i < kLanes; ++i) {
        // A reference, so the lane from the row before is still there for `take` to read.
        int& lane = drawn_[i].lane;
        lane = i < kFreshLanes ? lanes.takeAny(random) : lanes.take(lane, random);
    }
    for (Cell& cell : drawn_) cell.hits = random.integer(1, 4);
}

}  // namespace kalvire
