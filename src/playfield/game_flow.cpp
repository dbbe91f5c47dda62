/*
 * Places cubes in rows. The larger spawn methods pass all but their last cube to the next smaller
 * one, so a row is created in the order of its arguments, and each cube comes from `spawnMethod1`.
 */
#include "playfield/game_flow.h"

#include "engine/world.h"

namespace kalvire {

void GameFlow::onCreate() {
    currentScene = world().scenes.activeIndex();
    // Levels start at build index 3: index 5 is level 3.
    currentLevel = currentScene - 2;
}

void GameFlow::spawnMethod1(int a, Kind a1, int heightAdd) {
    // The lane is x and the height y: lane -1 with `heightAdd` 10 and `heightDrop` 4 gives (-1,
    // 14, 0). A later `setCubeHeight` moves no cube that is already there.
    world().create(a1, {a, heightAdd + heightDrop, 0});
}

void GameFlow::spawnMethod2(int a, int b, Kind a1, Kind b1, int heightAdd) {
    spawnMethod1(a, a1, heightAdd);
    spawnMethod1(b, b1, heightAdd);
}

void GameFlow::spawnMethod3(int a, int b, int c, Kind a1, Kind b1, Kind c1, int heightAdd) {
    spawnMethod2(a, b, a1, b1, heightAdd);
    spawnMethod1(c, c1, heightAdd);
}

void GameFlow::spawnMethod4(int a, int b, int c, int d, Kind a1, Kind b1, Kind c1, Kind d1,
                            int heightAdd) {
    spawnMethod3(a, b, c, a1, b1, c1, heightAdd);
    spawnMethod1(d, d1, heightAdd);
}

void GameFlow::spawnMethod5(int a, int b, int c, int d, int e, Kind a1, Kind b1, Kind c1, Kind d1,
                            Kind e1, int heightAdd) {
    spawnMethod4(a, b, c, d, a1, b1, c1, d1, heightAdd);
    spawnMethod1(e, e1, heightAdd);
}

void GameFlow::spawnMethod6(int a, int b, int c, int d, int e, int f, Kind a1, Kind b1, Kind c1,
                            Kind d1, Kind e1, Kind f1, int heightAdd) {
    spawnMethod5(a, b, c, d, e, a1, b1, c1, d1, e1, heightAdd);
    spawnMethod1(f, f1, heightAdd);
}

void GameFlow::spawnMethod7(int a, int b, int c, int d, int e, int f, int g, Kind a1, Kind b1,
                            Kind c1, Kind d1, Kind e1, Kind f1, Kind g1, int heightAdd) {
    spawnMethod6(a, b, c, d, e, f, a1, b1, c1, d1, e1, f1, heightAdd);
    spawnMethod1(g, g1, heightAdd);
}

}  // namespace kalvire
