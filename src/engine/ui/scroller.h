// A view whose content is dragged along one axis and coasts on when it is let go.
#pragma once

#include <functional>

#include "engine/object.h"

namespace kalvire {

enum class Axis { Horizontal, Vertical };

/// The content is anchored to the view's start, so that position 0 shows its beginning.
class Scroller : public Component {
public:
    Scroller(Axis axis, Object& content) : axis_(axis), content_(content) {}

    /// How far the content reaches along the axis, in points.
    float contentLength = 0.0f;
    float longestCoast = 10.0f;  ///< seconds
    float topSpeed = 4000.0f;    ///< points per second
    std::function<void()> onBeginDrag;
    std::function<void()> onEndDrag;

    Axis axis() const { return axis_; }

    /// Stops the coasting. Returns whether the content was moving briskly.
    bool catchHold();
    /// Returns false if another finger is already dragging.
    bool beginDrag();
    void drag(Vec2 moved);
    void endDrag();
    void turnWheel(float notches);

    void onAttach() override;
    void onHide() override { speed_ = 0.0f; }
    void onFrame() override;

private:
    void moveBy(float distance);

    Axis axis_;
    Ref<Object> content_;
    bool dragging_ = false;
    float dragged_ = 0.0f;  // points since the last frame
    float coasted_ = 0.0f;  // seconds
    float speed_ = 0.0f;    // points per second
};

/// Lays its object's children out in rows from the top of its box, and tells the scroller that
/// moves the object how long that makes it.
class Grid : public Component {
public:
    /// `pitch` is the distance from one child's centre to the next, in points.
    Grid(int columns, Vec2 pitch) : columns_(columns), pitch_(pitch) {}

    void onFrame() override;

private:
    int columns_;
    Vec2 pitch_;
};

}  // namespace kalvire
