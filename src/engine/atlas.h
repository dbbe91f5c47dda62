// The one texture of the game: the letters of its typeface and its icons, as distance fields.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace kalvire {

/// A picture in the atlas. The game's art names them; the default value is no picture.
enum class Sprite : std::uint8_t {};

/// A grid of square cells: first the printable ASCII characters, then the sprites.
struct Atlas {
    static constexpr int kCell = 64;  // texels
    static constexpr int kColumns = 16;
    static constexpr int kRows = 10;
    static constexpr int kWidth = kColumns * kCell;
    static constexpr int kHeight = kRows * kCell;
    /// A texel is 0.5 on an outline, and 1 and 0 this far inside and outside it.
    static constexpr int kSpread = 6;  // texels

    static constexpr char kFirstLetter = ' ';
    static constexpr int kLetters = 95;
    static constexpr float kEm = 50.0f;       // texels
    static constexpr Vec2 kPen{8.0f, 46.0f};  // where a letter stands in its cell, in texels
    static constexpr int kSpriteSize = 52;    // texels that a sprite's own square takes

    std::array<float, kLetters> advance{};                        ///< in ems
    std::array<std::array<float, kLetters>, kLetters> kerning{};  ///< in ems, [left][right]
    float capitalHeight = 0.7f;                                   ///< in ems
    /// Makes the texels, one byte each. Only a platform that really draws pays for this.
    std::vector<std::uint8_t> (*paint)() = nullptr;

    /// The cell of a character; that of '?' for one that the atlas lacks.
    static int cellOf(char letter) {
        const int cell = letter - kFirstLetter;
        return cell >= 0 && cell < kLetters ? cell : '?' - kFirstLetter;
    }
    static int cellOf(Sprite sprite) { return kLetters + static_cast<int>(sprite); }

    /// How far the pen moves past `line[index]`, in ems.
    float step(std::string_view line, std::size_t index) const {
        const int cell = cellOf(line[index]);
        const bool last = index + 1 == line.size();
        return advance[cell] + (last ? 0.0f : kerning[cell][cellOf(line[index + 1])]);
    }

    /// In ems.
    float widthOf(std::string_view line) const {
        float width = 0.0f;
        for (std::size_t i = 0; i < line.size(); ++i) width += step(line, i);
        return width;
    }
};

}  // namespace kalvire
