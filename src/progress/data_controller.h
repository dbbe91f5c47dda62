// The player's progress in each level, mirrored in the preferences, and the statistics derived
// from it. Its per-frame step is the tap router.
#pragma once

#include <vector>

#include "engine/object.h"

namespace kalvire {

class ContentScrollSnap;
class LevelManager;

/// Its creation step sizes the arrays, so a scene adds it before the screens that read them.
class DataController : public Component {
public:
    // One entry for each level.
    std::vector<int> starsCollected;
    std::vector<int> lvlScores;
    std::vector<int> maxLvlScores;
    std::vector<bool> levelUnlocked;
    std::vector<Ref<Object>> buttonGameObject;

    int lvlCount = 0;
    Ref<LevelManager> lvlManager;
    Ref<ContentScrollSnap> contentScrollSnap;

    /// Clears the arrays and reads which levels are unlocked.
    void InstantiateArrays();
    /// Does nothing past the last level.
    void UnlockLevel(int levelNum);
    /// Merges the best scores and stars with the preferences: the better one wins on both sides.
    void LoadPlayerProgress();
    void EndOfEachLevel(int currentLevel, int NEWscore);
    /// Recomputes the derived cloud values.
    void PopulateAchievementScreen();
    void DeletePlayerPrefs();

    /// Unlocked, or next after a level with a star.
    bool isPlayable(int level) const;
    /// Notes an attempt's score and the most that it could have been, ahead of the merge.
    void noteAttempt(int level, int score, int maxScore);

    void onCreate() override;
    void onFrame() override;

private:
    void merge(std::vector<int>& bests, std::string (*keyOf)(int));
};

}  // namespace kalvire
