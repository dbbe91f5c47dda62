// The game state of the older front end, which carries it across the reloads of its level scene.
#pragma once

namespace kalvire {

struct RestartClass {
    RestartClass() = delete;

    static inline int currentLevel = 0;
    /// Go straight to `currentLevel` after the next load of the level scene.
    static inline bool restartLevel = false;
    /// A change of scene is under way: what it destroys shows no effect.
    static inline bool changingLevel = false;
    static inline bool finishedLevel = false;

    // Fed by the bomb and heal cubes only.
    static inline int currentHits = 0;
    static inline int currentMissed = 0;
    static inline int currentLevelMaxHits = 0;
    static inline int currentLevelMaxScore = 0;
    static inline int currentScore = 0;
    static inline int finishedStarCount = 0;

    static inline int dragRate = 5;   ///< replaces the level's drag while `devMode` is set
    static inline int musicMute = 0;  ///< 1 is on, 0 is off
    /// Also unlocks every level button of the live game.
    static inline bool devMode = false;
};

}  // namespace kalvire
