/*
 * Turns a level's layout into spawn calls while the level is being created. `onCreate` fetches the
 * settings and cube templates before `StartLevel`, because the spawning uses them. Then `lay`
 * reads the text, `layRow` turns a row into cells, and `spawnTogether` chooses the call for their
 * number, all at the shared `heightDrop`.
 */
#include "levels/level_script.h"

#include "engine/world.h"
#include "playfield/game_flow.h"
#include "playfield/live_cubes.h"

namespace kalvire {

void LevelScript::onCreate() {
    GameF = world().find<GameFlow>();
    GameF->bossHP = bossHP;
    GameF->megaBossHP = megaBossHP;
    cubeSpawn1 = GameF->cubeSpawn1;
    cubeSpawn2 = GameF->cubeSpawn2;
    cubeSpawn3 = GameF->cubeSpawn3;
    GameF->setCubeDrag(fallDrag);
    StartLevel();
}

void LevelScript::lay(std::string_view layout, Spawn spawn) {
    // The whole text is read first, so a malformed layout spawns nothing instead of half a level.
    const auto rows = readLayout(layout);
    if (!rows) return world().device.log("The layout of " + object().name() + " is malformed");
    for (const Row& row : *rows) {
        layRow(row, spawn);
        // Empty rows count as well, which makes the gaps: from height 8, `1...... -2 1......` puts
        // its cubes at 8 and 11.
        heightDrop += 1;
    }
}

void LevelScript::layRow(const Row& row, Spawn spawn) {
    // `readLayout` accepts a boss letter in the middle only, so this one character decides.
    const char middle = row[kLanes / 2];
    if (middle == 'S') return GameF->spawnMethodBoss(heightDrop);
    if (middle == 'M') return GameF->spawnMegaBoss(heightDrop);

    std::array<Cell, kLanes> cells{};
    std::size_t count = 0;
    for (int i = 0; i < kLanes; ++i) {
        // The digit becomes a number, so `..2....` gives one cell in lane `kFirstLane + 2` with 2
        // hits.
        if (row[i] != '.') cells[count++] = {kFirstLane + i, row[i] - '0'};
    }
    // An empty row still makes one call when laid whole, but none cube by cube.
    if (spawn == Spawn::RowByRow) return spawnTogether({cells.data(), count});
    for (std::size_t i = 0; i < count; ++i) spawnTogether({&cells[i], 1});
}

void LevelScript::spawnTogether(std::span<const Cell> cells) {
    const auto lane = [&](int i) { return cells[i].lane; };
    const auto kind = [&](int i) -> const Template& {
        return *byHealth(cells[i].hits, cubeSpawn1, cubeSpawn2, cubeSpawn3);
    };
    switch (cells.size()) {
        case 1: return GameF->spawnMethod1(lane(0), kind(0), heightDrop);
        case 2: return GameF->spawnMethod2(lane(0), lane(1), kind(0), kind(1), heightDrop);
        case 3:
            return GameF->spawnMethod3(lane(0), lane(1), lane(2), kind(0), kind(1), kind(2),
                                       heightDrop);
        case 4:
            return GameF->spawnMethod4(lane(0), lane(1), lane(2), lane(3), kind(0), kind(1),
                                       kind(2), kind(3), heightDrop);
        case 5:
            return GameF->spawnMethod5(lane(0), lane(1), lane(2), lane(3), lane(4), kind(0),
                                       kind(1), kind(2), kind(3), kind(4), heightDrop);
        case 6:
            return GameF->spawnMethod6(lane(0), lane(1), lane(2), lane(3), lane(4), lane(5),
                                       kind(0), kind(1), kind(2), kind(3), kind(4), kind(5),
                                       heightDrop);
        case 7:
            return GameF->spawnMethod7(lane(0), lane(1), lane(2), lane(3), lane(4), lane(5),
                                       lane(6), kind(0), kind(1), kind(2), kind(3), kind(4),
                                       kind(5), kind(6), heightDrop);
        // Reached with no cells, and also with more than seven.
        default: return GameF->spawnMethod0();
    }
}

}  // namespace kalvire
