// What every level does: hand its settings to `GameFlow` and create all of its cubes at once,
// stacked over the play field, so that a row's height is its time of arrival.
#pragma once

#include <span>
#include <string_view>

#include "engine/object.h"
#include "levels/layout.h"

namespace kalvire {

class GameFlow;

class LevelScript : public Component {
public:
    static constexpr int kStartHeight = 8;

    // A level's template may set its own values for these.
    int levelNumber = 0;
    int heightDrop = kStartHeight;  ///< the height of the next row; at first, of the lowest
    int bossHP = 6;
    int megaBossHP = 12;
    int fallDrag = 6;

    void onCreate() override;

protected:
    /// Whether each cube of a row takes a spawn call of its own, or the whole row one.
    enum class Spawn { CubeByCube, RowByRow };

    struct Defaults {
        int heightDrop = kStartHeight;
        Spawn spawn = Spawn::CubeByCube;
    };

    /// A cube of a row: its lane, and the hits that it takes, from 1 to 3.
    struct Cell {
        int lane;
        int hits;
    };

    LevelScript() = default;
    explicit LevelScript(std::string_view layout) : layout_(layout) {}
    LevelScript(Defaults defaults, std::string_view layout)
        : heightDrop(defaults.heightDrop), layout_(layout), spawn_(defaults.spawn) {}

    /// Lays rows from `heightDrop` upward, and leaves it just above them.
    void lay(std::string_view layout, Spawn spawn);
    /// Creates up to seven cubes at `heightDrop` with one spawn call.
    void spawnTogether(std::span<const Cell> cells);

    Ref<GameFlow> GameF;

private:
    virtual void StartLevel() { lay(layout_, spawn_); }
    void layRow(const Row& row, Spawn spawn);

    std::string_view layout_;
    Spawn spawn_ = Spawn::CubeByCube;
    Template cubeSpawn1, cubeSpawn2, cubeSpawn3;
};

}  // namespace kalvire
