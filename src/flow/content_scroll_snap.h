// The main menu's pager: brings the page nearest the centre to rest there, and says which it is.
#pragma once

#include <vector>

#include "engine/object.h"

namespace kalvire {

class Animator;

/// Belongs on an object that is never hidden, since hiding would end its timers half-way.
class ContentScrollSnap : public Component {
public:
    /// Leaves a flicked row to coast before the glide takes it.
    static constexpr float kDragHoldLength = 0.3f;  // seconds

    Ref<Object> panel;              ///< the moving row that holds the pages
    std::vector<Ref<Object>> bttn;  ///< the pages from left to right; at least three
    Ref<Object> center;             ///< marks the middle of the view
    float speed = 0.0f;             ///< the share of the remaining way covered in a second
    int buttonSelection = 2;
    Ref<Animator> buttonPanel;  ///< the tab bar: "Button1" is the selected page, counted from 1

    /// Glides to the page `VariableClass::buttonSelection`.
    void MenuUpdated();
    void StartDrag() { dragging = true; }
    void EndDrag() { start(kDragHold, DelayEndDrag()); }
    /// One step of the glide of the row towards an x position.
    void LerpToBttn(int position);

    void onCreate() override;
    void onFrame() override;

private:
    static constexpr std::string_view kDragHold = "DelayEndDrag";

    void measurePages();
    void selectNearestPage();
    Routine TimerButtons(float seconds);
    Routine DelayEndDrag();

    bool dragging = false;        // or was, a moment ago
    int bttnDistance = 0;         // from one page to the next, in points
    int minButtonNum = 0;         // the page that the row glides to
    bool overideMenuNum = false;  // a jump is under way, which the nearest page must not undo
};

}  // namespace kalvire
