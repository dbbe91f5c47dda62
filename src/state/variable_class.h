// The live game state, shared by the cubes and the screens. It lives as long as the process.
#pragma once

namespace kalvire {

struct VariableClass {
    VariableClass() = delete;

    // Levels are counted from 0; the player sees them from 1.
    static inline int currentLevel = 0;
    static inline int currentUnlockedLevel = 0;  ///< only ever rises
    /// A level is being left: the cubes that are cleared away make no sound.
    static inline bool changingLevel = false;
    /// The end of the level or run has been noticed.
    static inline bool finishedLevel = false;

    // The counters of one level or run. Each cube ends once, as a hit or as a miss.
    static inline int currentHits = 0;
    static inline int currentMissed = 0;
    static inline int currentLevelMaxHits = 0;   ///< cubes created
    static inline int currentLevelMaxScore = 0;  ///< the sum of their kill scores
    static inline int currentScore = 0;
    static inline int currentLerpScore = 0;  ///< what the result's count-up shows
    static inline int finishedStarCount = 0;

    static inline int dragRate = 5;  ///< replaces the level's drag while `devMode` is set
    // The two sound switches: 1 is on, 0 is off.
    static inline int musicMute = 0;
    static inline int audioMute = 0;
    static inline bool devMode = false;

    static inline int buttonSelection = 0;  ///< the page of the main menu
    static inline bool paused = false;      ///< taps on the play field are ignored
    static inline bool levelStartTextFin = false;

    static inline bool endlessModeActive = false;
    static inline bool endlessModeFinished = false;
    static inline int endlessSensor = 0;  ///< ordinary cubes that have entered the pass sensor
    static inline int oldEndlessHighScore = 0;  ///< the best before the run that just ended

    static inline int tapFrenzyCurrent = 0;  ///< accepted taps since the last miss of any kind
    static inline int tapFrenzyHighScore = 0;
    static inline bool currentlyPlaying = false;  ///< play time is being counted
    static inline bool achievementPage = false;   ///< the statistics circles have been started
    static inline bool continueUsed = false;
};

}  // namespace kalvire
