// Every key of the preferences store. Levels are counted from 0, and flags are 1 for on.
#pragma once

#include <string>
#include <string_view>

namespace kalvire::keys {

inline std::string levelUnlocked(int level) {
    return "Level Unlocked " + std::to_string(level);
}

inline std::string bestScore(int level) {
    return "High Score Level " + std::to_string(level);
}

inline std::string bestStars(int level) {
    return "Stars Unlocked " + std::to_string(level);
}

inline std::string maxScore(int level) {
    return "Max Score Level " + std::to_string(level);
}

constexpr std::string_view kEndlessHighScore = "Endless High Score";
constexpr std::string_view kMusic = "Music";
constexpr std::string_view kAudio = "Audio";
constexpr std::string_view kFirstTime = "FirstTime";  ///< 1 until the consent has been given
constexpr std::string_view kDeveloperMode = "Developer Mode";
constexpr std::string_view kPrototypeHighScore = "highScore";

}  // namespace kalvire::keys
