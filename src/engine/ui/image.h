// A shape or a sprite that fills its object's box.
#pragma once

#include <optional>

#include "engine/atlas.h"
#include "engine/component.h"

namespace kalvire {

class Image : public Component {
public:
    enum class Form {
        Panel,     ///< a rounded rectangle; `fill` shortens it from the right
        Ring,      ///< `fill` is the share of the turn
        Icon,      ///< the `sprite`, as large a square as fits
        EdgeGlow,  ///< light that reaches `blur` points in from the edges
    };

    struct Look {
        Form form = Form::Panel;
        Colour colour{1.0f};
        /// Makes a gradient, from `colour` at the top to this.
        std::optional<Colour> lowerColour{};
        Sprite sprite{};
        float radius = 0.0f;   ///< of the corners, in points
        float blur = 0.0f;     ///< points
        float outline = 0.0f;  ///< points; above 0 only the rim is drawn, and it is a ring's width
    };

    explicit Image(const Look& initial) : look(initial) {}

    Look look;
    float fill = 1.0f;  ///< from 0 to 1

    float alpha() const { return look.colour.a; }
    void setAlpha(float alpha) { look.colour.a = alpha; }

    void draw(Painter& painter) const override;
};

}  // namespace kalvire
