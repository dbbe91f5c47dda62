// Level1.level is what the editor writes in editor_test.cpp. Here it has been through the build.
#include "art/game_atlas.h"
#include "composed/Level1.h"
#include "levels/built_in_levels.h"  // whose Level1 must not clash
#include "rig/rig.h"

namespace kalvire {

namespace {

TEST(ComposedLevel, CreatesItsRowsWithTheSettingsOfItsTemplate) {
    Rig rig({"Test", {{"Empty", [](World&) {}}}, gameAtlas(), {}});
    auto& flow = rig.world().addObject("GameFlow").add<GameFlow>();
    // Each template only tags its copy, so the cubes can be told apart below without real cube
    // components.
    const auto kind = [](std::string_view name) {
        return Template(name, [name](Object& cube) { cube.tag = name; });
    };
    flow.cubeSpawn1 = kind("one");
    flow.cubeSpawn2 = kind("two");
    flow.cubeSpawn3 = kind("three");
    flow.cubeSpawnBomb = kind("bomb");
    flow.cubeSpawnHP = kind("heal");
    flow.cubeSpawnBoss = kind("boss");
    flow.MEGAcubeSpawnBoss = kind("mega");

    rig.world().create({"Level", [](Object& object) {
                            auto& level = object.add<composed::Level1>();
                            level.fallDrag = 9;
                            level.bossHP = 2;
                            level.megaBossHP = 3;
                        }});
    // The level's settings are in place before this step. The last checks see them in flow, where
    // fallDrag 9 arrives as dragRate 9.
    rig.step();

    using Cube = std::tuple<std::string_view, float, float>;
    std::vector<Cube> cubes;
    forEachObject(rig.world().root(), [&](Object& each) {
        if (!each.tag.empty()) cubes.emplace_back(each.tag, each.position.x, each.position.y);
    });
    // A cube's x is its lane less 3: in the editor's row 0010030, lane 2 gives "one" at -1 and
    // lane 5 gives "three" at 2. Heights start at 8. The skipped row and the empty one take 10 and
    // 11, so the boss stands at 12. The order counts too, as whole vectors are compared.
    const std::vector<Cube> rows{{"one", -1, 8},   {"three", 2, 8}, {"one", -1, 9},
                                 {"three", 2, 9},  {"boss", 0, 12}, {"mega", 0, 13},
                                 {"bomb", -3, 14}, {"two", 0, 14},  {"heal", 3, 14}};
    EXPECT_EQ(cubes, rows);
    EXPECT_EQ(flow.dragRate, 9);
    EXPECT_EQ(flow.bossHP, 2);
    EXPECT_EQ(flow.megaBossHP, 3);
}

}  // namespace

}  // namespace kalvire
