// How each kind of cube looks. Hits left show twice: as a colour, and as pips.
#pragma once

#include "art/icons.h"
#include "art/palette.h"
#include "engine/model.h"

namespace kalvire {

/// A little smaller than its lane, so that the cubes of a block can be told apart.
constexpr Vec3 kCubeSize{0.92f, 0.92f, 0.92f};  // world units
constexpr float kCubeBevel = 0.11f;             // world units

constexpr Material kOneHit{palette::kAqua, spriteOf(Icon::OnePip), palette::kPanel};
constexpr Material kTwoHits{palette::kGold, spriteOf(Icon::TwoPips), palette::kPanel};
constexpr Material kThreeHits{palette::kCoral, spriteOf(Icon::ThreePips), palette::kPanel};
constexpr Material kBoss{palette::kViolet, spriteOf(Icon::BossFace), palette::kText};
constexpr Material kMegaBoss{palette::kEmber, spriteOf(Icon::MegaBossFace), palette::kText};
constexpr Material kBomb{palette::kIron, spriteOf(Icon::Bomb), palette::kGold};
constexpr Material kHeal{palette::kMint, spriteOf(Icon::Heart), palette::kText};

constexpr Material cubeMaterial(int hits) {
    return hits == 3 ? kThreeHits : hits == 2 ? kTwoHits : kOneHit;
}

}  // namespace kalvire
