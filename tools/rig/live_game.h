// A rig for the live game, which knows its way through the menu.
#pragma once

#include "flow/gui_manager.h"
#include "rig/rig.h"

namespace kalvire {

/// How many levels the game scene lists.
int levelCount();

/// What a player has stored who has given the consent and can choose from this many levels.
MemoryStorage progressWith(int unlockedLevels);

/// Starts at the main menu.
class LiveGame : public Rig {
public:
    explicit LiveGame(MemoryStorage saved = progressWith(levelCount()), std::uint32_t seed = 1);
    /// Gives the consent, if it is asked for.
    explicit LiveGame(Storage& lasting);

    GuiManager& gui() const { return *world().find<GuiManager>(); }

    void waitForMenu();
    /// Turns to the level list, drags a level's button into view and presses it. Counted from 1.
    void pressLevel(int number);
    /// These return in the frame in which the cubes are created.
    void startLevel(int number);
    void startEndless();
    void waitForCubes();

    bool showsResult() const;
    bool showsOffer() const { return gui().continueMenuFinished->isActive(); }
};

}  // namespace kalvire
