// Text in its object's box. It is never clipped: a line that is too long wraps or shrinks.
#pragma once

#include <string>
#include <string_view>

#include "engine/atlas.h"
#include "engine/component.h"

namespace kalvire {

class Label : public Component {
public:
    enum class Align { Left, Centre, Right };

    struct Style {
        float size = 18.0f;  ///< of an em, in points
        Colour colour{1.0f};
        Align align = Align::Centre;
        bool wraps = false;
    };

    Label(std::string_view text, const Style& initial) : style(initial), text_(text) {}

    Style style;

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_ = text; }
    /// Shows a number in decimal.
    void setText(int number) { text_ = std::to_string(number); }

    void draw(Painter& painter) const override;

private:
    /// Cuts the next line, of at most `width` ems if it may wrap, off the front of `rest`.
    std::string_view takeLine(std::string_view& rest, float width, const Atlas& atlas) const;

    std::string text_;
};

}  // namespace kalvire
