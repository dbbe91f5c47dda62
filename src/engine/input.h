// Fingers, the wheel and the keyboard: sorts what a platform reports into work for the controls
// and touches on the play field.
#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"

namespace kalvire {

class Button;
class Object;
class Scroller;
class World;

struct FingerEvent {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind;
    std::int64_t finger;  ///< any number that tells it from the other fingers that are down
    Vec2 pixel;           ///< from the top-left corner of the window
};

struct WheelEvent {
    Vec2 pixel;
    float notches;  ///< positive towards the end of a list
};

struct KeyEvent {
    static constexpr char kErase = '\b';

    char character;
};

using InputEvent = std::variant<FingerEvent, WheelEvent, KeyEvent>;

/// A finger on the play field.
struct Touch {
    enum class Phase { Began, Held };

    Vec2 position;  ///< in points; where it came down, in the frame in which it did
    Phase phase;
};

class Input {
public:
    explicit Input(World& world);

    /// Queues an event for the next frame.
    void push(const InputEvent& event) { queue_.push_back(event); }
    /// Lets go of every finger without pressing anything, as when the window loses them.
    void cancelFingers();

    /// The fingers that are down and did not begin on a control, and those that came down and
    /// lifted again within this frame.
    std::span<const Touch> touches() const { return touches_; }

    /// The front-most object that stops touches at a point; null where the play field gets them.
    Object* controlAt(Vec2 point) const;

private:
    friend class World;

    struct Finger {
        std::int64_t id;
        Vec2 start;
        Vec2 position;
        bool onField = false;
        bool isNew = true;
        bool lifted = false;
        Ref<Object> control{};
        Ref<Button> button{};
        Ref<Scroller> scroller{};
    };

    void dispatch();
    void handle(const FingerEvent& event);
    void handle(const WheelEvent& event);
    void handle(const KeyEvent& event);
    void putDown(std::int64_t id, Vec2 point);
    void lift(Finger& finger, bool presses);
    static void move(Finger& finger, Vec2 point);
    bool mustWait(const InputEvent& event) const;

    World& world_;
    std::vector<InputEvent> queue_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
};

}  // namespace kalvire
