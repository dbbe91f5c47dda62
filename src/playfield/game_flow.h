// The way by which cubes come into the play field, and the settings that they take with them.
#pragma once

#include "engine/object.h"

namespace kalvire {

class GameFlow : public Component {
public:
    using Kind = const Template&;

    // Each kind of cube, with the score for destroying one.
    Template cubeSpawn1;
    int cubeSpawn1Score = 0;
    Template cubeSpawn2;
    int cubeSpawn2Score = 0;
    Template cubeSpawn3;
    int cubeSpawn3Score = 0;
    Template cubeSpawnBomb;
    int cubeSpawnBombScore = 0;
    Template cubeSpawnHP;
    int cubeSpawnHPScore = 0;
    Template cubeSpawnBoss;
    int cubeSpawnBossScore = 0;
    Template MEGAcubeSpawnBoss;
    int MEGAcubeSpawnScore = 0;

    int heightDrop = 0;  ///< added to every spawn height
    int playerHealth = 0;

    // A cube reads these in its creation step and keeps what it read.
    int dragRate = 4;
    int bossHP = 6;
    int megaBossHP = 12;

    int currentScene = 0;  ///< build index
    int currentLevel = 0;

    // A row of cubes at one height: first the lanes, then the kind for each lane.
    void spawnMethod0() {}
    void spawnMethod1(int a, Kind a1, int heightAdd);
    void spawnMethod2(int a, int b, Kind a1, Kind b1, int heightAdd);
    void spawnMethod3(int a, int b, int c, Kind a1, Kind b1, Kind c1, int heightAdd);
    void spawnMethod4(int a, int b, int c, int d, Kind a1, Kind b1, Kind c1, Kind d1,
                      int heightAdd);
    void spawnMethod5(int a, int b, int c, int d, int e, Kind a1, Kind b1, Kind c1, Kind d1,
                      Kind e1, int heightAdd);
    void spawnMethod6(int a, int b, int c, int d, int e, int f, Kind a1, Kind b1, Kind c1, Kind d1,
                      Kind e1, Kind f1, int heightAdd);
    void spawnMethod7(int a, int b, int c, int d, int e, int f, int g, Kind a1, Kind b1, Kind c1,
                      Kind d1, Kind e1, Kind f1, Kind g1, int heightAdd);

    // Bosses stand in the middle lane.
    void spawnMethodBoss(int heightAdd) { spawnMethod1(0, cubeSpawnBoss, heightAdd); }
    void spawnMegaBoss(int heightAdd) { spawnMethod1(0, MEGAcubeSpawnBoss, heightAdd); }

    void setCubeDrag(int x) { dragRate = x; }
    void setCubeHeight(int x) { heightDrop = x; }

    void onCreate() override;
};

}  // namespace kalvire
