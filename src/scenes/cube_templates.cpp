#include "scenes/cube_templates.h"

#include "art/sounds.h"
#include "engine/sound_source.h"
#include "engine/world.h"
#include "flow/background_rain.h"
#include "playfield/bomb_and_heal.h"
#include "playfield/game_flow.h"
#include "playfield/live_cubes.h"
#include "playfield/tags.h"
#include "scenes/burst.h"
#include "scenes/materials.h"
#include "scenes/shock_wave.h"

namespace kalvire {

namespace {

/// A cube is worth this for each tap that it takes. At this price the endless achievement for
/// 10,000 points takes a fast player and some luck; `kalvire-playtest endless` shows it.
constexpr int kScorePerTap = 20;

/// The colours and bursts of the ordinary cubes, which the rain shares.
struct OrdinaryLooks {
    Template burst1 = burstTemplate({kOneHit.colour});
    Template burst2 = burstTemplate({kTwoHits.colour});
    Template burst3 = burstTemplate({kThreeHits.colour});

    template <class Block>
    void giveTo(Block& block) const {
        block.cube1 = kOneHit;
        block.cube2 = kTwoHits;
        block.cube3 = kThreeHits;
        block.deathEffect = burst1;
        block.deathEffect2 = burst2;
        block.deathEffect3 = burst3;
    }
};

struct Voice {
    Voice(const Clip& hitClip, const Clip& killClip, const Clip& lostClip)
        : hit(soundTemplate(hitClip)),
          kill(soundTemplate(killClip)),
          lost(soundTemplate(lostClip)) {}

    void giveTo(LiveCube& cube) const {
        cube.cubeClickSound = hit;
        cube.cubeKillClickSound = kill;
        cube.cubeLostClickSound = lost;
    }

    Template hit, kill, lost;
};

/// A boss's iron shoulders, and a lamp on either side of its face for each hit that it can still
/// take. It flashes when one goes out.
class BossArmour : public Component {
public:
    BossArmour(const Cube& boss, Model& body) : boss_(boss), body_(body) {}

    void onCreate() override {
        const float edge = body_.size.x / 2;
        for (const float side : {-1.0f, 1.0f}) {
            addPart({side * (edge - 0.15f), 0.0f, 0.0f}, {0.36f, 0.99f, 1.04f}, {palette::kIron});
        }
        const int pairs = (boss_.cubeHealth + 1) / 2;
        const float pitch = (edge - 0.88f) / static_cast<float>(std::max(pairs, 1));
        for (int lamp = 0; lamp < boss_.cubeHealth; ++lamp) {
            const int place = lamp / 2;
            const float x = 0.52f + pitch * (static_cast<float>(place) + 0.5f);
            lamps_.push_back(&addPart({lamp % 2 == 0 ? -x : x, 0.0f, 0.46f},
                                      {pitch * 0.62f, 0.46f, 0.1f},
                                      {.colour = palette::kGold, .glow = 0.9f}));
        }
    }

    void onFrame() override {
        while (!lamps_.empty() && std::ssize(lamps_) > boss_.cubeHealth) {
            lamps_.back()->setMaterial({palette::kPanel});
            lamps_.pop_back();
            body_.flash();
        }
    }

private:
    Model& addPart(Vec3 position, Vec3 size, const Material& material) {
        Object& part = object().addChild("Armour");
        part.position = position;
        return part.add<Model>(size, std::min({size.x, size.z, 0.3f}) * 0.3f, material);
    }

    const Cube& boss_;
    Model& body_;
    std::vector<Model*> lamps_;  // those still lit
};

Template ordinaryCube(std::string_view name, int hits) {
    return {name, [hits, looks = OrdinaryLooks{}, twoLeft = soundTemplate(sounds::kHitTwoLeft),
                   voice = Voice(sounds::kHitOneLeft, sounds::kCubeKill, sounds::kCubeLost)](
                      Object& block) {
                makeBlock(block, tags::kBlock, cubeMaterial(hits));
                auto& cube = block.add<cubeController1>();
                cube.cubeHealth = hits;
                cube.cubeClickSound2 = twoLeft;
                looks.giveTo(cube);
                voice.giveTo(cube);
            }};
}

/// Bosses stand in consecutive rows, so they impose by their width.
template <class Controller>
Template bossCube(std::string_view name, const Material& material, float width,
                  const Voice& voice) {
    const Template burst =
        burstTemplate({material.colour, static_cast<int>(width) * 14, width, 6.0f});
    return {name, [=](Object& block) {
                makeBlock(block, tags::kBlockBoss, material, width);
                auto& boss = block.add<Controller>();
                boss.deathEffect = burst;
                voice.giveTo(boss);
                block.add<BossArmour>(boss, *block.get<Model>());
            }};
}

Template bombCube() {
    /// Takes the cubes up to five places away in a line: most of the field's width.
    static constexpr float kBlastRadius = 5.0f;  // world units
    return {"cubeSpawnBomb", [burst = burstTemplate({palette::kEmber, 16, 1.0f, 6.0f}),
                              blast = shockWaveTemplate("blast", palette::kEmber, kBlastRadius,
                                                        sounds::kBossKill)](Object& block) {
                makeBlock(block, tags::kBlock, kBomb);
                auto& cube = block.add<cubeController_Bomb>();
                cube.bomb = block;
                cube.radius = kBlastRadius;
                cube.deathEffect = burst;
                cube.bombEffect = blast;
            }};
}

Template healCube() {
    return {"cubeSpawnHP", [burst = burstTemplate({kHeal.colour}),
                            collect = shockWaveTemplate("collect", kHeal.colour, 0.9f,
                                                        sounds::kCubeKill)](Object& block) {
                makeBlock(block, tags::kBlock, kHeal);
                auto& cube = block.add<cubeController_HP>();
                cube.deathEffect = burst;
                cube.collectEffect = collect;
            }};
}

}  // namespace

void makeBlock(Object& block, std::string_view tag, const Material& material, float width) {
    block.tag = tag;
    block.add<Body>();
    // The collider fills its cell, so that no tap slips between the cubes of a block.
    block.add<Collider>(Vec3{width, 1.0f, 1.0f} + 0.002f);
    block.add<Model>(kCubeSize + Vec3{width - 1.0f, 0.0f, 0.0f}, kCubeBevel, material);
}

void giveCubes(GameFlow& flow) {
    flow.cubeSpawn1 = ordinaryCube("cubeSpawn", 1);
    flow.cubeSpawn2 = ordinaryCube("cubeSpawn2", 2);
    flow.cubeSpawn3 = ordinaryCube("cubeSpawn3", 3);
    flow.cubeSpawnBomb = bombCube();
    flow.cubeSpawnHP = healCube();
    flow.cubeSpawnBoss = bossCube<bossCubeController>(
        "cubeSpawnBoss", kBoss, 3.0f, {sounds::kBossHit, sounds::kBossKill, sounds::kBossLost});
    flow.MEGAcubeSpawnBoss = bossCube<MEGAbossCubeController>(
        "cubeSpawnBossMEGA", kMegaBoss, 5.0f,
        {sounds::kMegaBossHit, sounds::kMegaBossKill, sounds::kMegaBossLost});

    flow.cubeSpawn1Score = 1 * kScorePerTap;
    flow.cubeSpawn2Score = 2 * kScorePerTap;
    flow.cubeSpawn3Score = 3 * kScorePerTap;
    flow.cubeSpawnBossScore = 6 * kScorePerTap;
    flow.MEGAcubeSpawnScore = 12 * kScorePerTap;
    // Bombs that blow in a chain score nothing, and that must not cost the third star.
    flow.cubeSpawnBombScore = 10;
    flow.cubeSpawnHPScore = 100;
}

Template previewBlockTemplate() {
    return {"previewBlock", [looks = OrdinaryLooks{}](Object& block) {
                block.tag = tags::kPreviewBlock;
                block.add<Body>();
                block.add<Model>(kCubeSize * 0.8f, kCubeBevel, kOneHit);
                auto& preview = block.add<cubeController1Preview>();
                preview.selfDestructTime = 7.0f;  // by then it is near the bottom of the screen
                looks.giveTo(preview);
            }};
}

}  // namespace kalvire
