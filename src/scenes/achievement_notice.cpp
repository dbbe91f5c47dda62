// The notice that tells the player of a new achievement. It lets touches through, and
// waits while the player is playing.
#include <array>

#include "engine/animation.h"
#include "engine/world.h"
#include "progress/achievements.h"
#include "scenes/game_screens.h"
#include "scenes/widgets.h"

namespace kalvire {

namespace {

/// No longer than a level's start sequence, so that it is gone when the cubes come.
constexpr float kNoticeLength = 2.0f;  // seconds

/// In the order of `Achievements::All`.
constexpr std::array<std::string_view, Achievements::All.size()> kTitles{
    "Three stars in one level",
    "30 stars",
    "90 stars",
    "150 stars",
    "All 300 stars",
    "Boss defeated",
    "Mega boss defeated",
    "Level 1 beaten",
    "Level 10 beaten",
    "Level 25 beaten",
    "Level 50 beaten",
    "Level 100 beaten",
    "A frenzy of 20 taps",
    "A frenzy of 250 taps",
    "A frenzy of 100 taps",
    "A frenzy of 200 taps",
    "1,000 in endless",
    "2,500 in endless",
    "5,000 in endless",
    "10,000 in endless",
    "Master of Kalvire",
};

std::string_view titleOf(const ServiceHandle& achievement) {
    for (std::size_t i = 0; i < kTitles.size(); ++i) {
        if (Achievements::All[i].internalName == achievement.internalName) return kTitles[i];
    }
    return achievement.internalName;
}

}  // namespace

void addAchievementNotice(Object& screens, const GuiManager& gui) {
    Object& column = addColumn(screens);
    // Narrow enough to leave the pause control in sight.
    Object& notice = addPanel(column, "Notice", fromTop(0, kHudHeight / 2, 240, 58));
    notice.hide();
    addIcon(notice, Icon::Trophy, centred(-90, 0, 30, 30), palette::kGold);
    addLabel(notice, "Achievement", centred(22, -11, 172, 16),
             {.size = 13, .colour = palette::kGold, .align = Label::Align::Left});
    Label& title = addLabel(notice, "", centred(22, 9, 172, 20),
                            {.size = 17, .colour = palette::kText, .align = Label::Align::Left});

    notice.add<Tween>(kNoticeLength, [&notice](float t) {
        const float presence = easeOut(clamp01(std::min(t, 1.0f - t) / 0.1f));
        notice.box->opacity = presence;
        notice.position.y = kHudHeight * (presence - 0.5f);
        if (t == 1.0f) notice.hide();
    });
    column.add<EachFrame>([&notice, &title, &gui] {
        if (notice.isShown() || gui.inGameMenu->isActive()) return;
        if (const auto achievement = notice.world().gamesService->takeNotice()) {
            title.setText(titleOf(*achievement));
            notice.show();
        }
    });
}

}  // namespace kalvire
