/*
 * Builds the game's atlas in two separate halves: measure() reads advances and kerning from the
 * embedded typeface, and paint() fills the texels with distance fields for letters and icons.
 * gameAtlas() measures once and only stores paint() in the atlas, for its user to call. Letters
 * and icons share one encoding, 128 on the outline and more inside, so one threshold serves both.
 */
#include "art/game_atlas.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>

#include "art/icons.h"

namespace kalvire {

namespace {

using Texels = std::vector<std::uint8_t>;

// put() checks the position within a cell but not the cell's number, so letters and icons must fit
// the grid together.
static_assert(Atlas::kLetters + static_cast<int>(Icon::Count) <= Atlas::kColumns * Atlas::kRows);

constexpr int kOnOutline = 128;
// At kSpread texels outside the outline the level has fallen from 128 to 1, and as far inside it
// has risen to 255.
constexpr float kLevelsPerTexel = 127.0f / Atlas::kSpread;

constexpr unsigned char kTypeface[] = {
#include "typeface.inc"
};

stbtt_fontinfo openTypeface() {
    stbtt_fontinfo font{};
    stbtt_InitFont(&font, kTypeface, 0);
    return font;
}

void put(Texels& texels, int cell, int x, int y, std::uint8_t level) {
    if (x < 0 || x >= Atlas::kCell || y < 0 || y >= Atlas::kCell) return;
    const int row = cell / Atlas::kColumns * Atlas::kCell + y;
    const int column = cell % Atlas::kColumns * Atlas::kCell + x;
    texels[row * Atlas::kWidth + column] = level;
}

void paintLetter(Texels& texels, const stbtt_fontinfo& font, int cell) {
    glm::ivec2 size{0};
    glm::ivec2 offset{0};
    unsigned char* field = stbtt_GetCodepointSDF(
        &font, stbtt_ScaleForMappingEmToPixels(&font, Atlas::kEm), Atlas::kFirstLetter + cell,
        Atlas::kSpread, kOnOutline, kLevelsPerTexel, &size.x, &size.y, &offset.x, &offset.y);
    // A letter with no outline, such as the space, has no field, and its cell stays zero.
    if (!field) return;

    const glm::ivec2 corner = glm::ivec2{Atlas::kPen} + offset;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            put(texels, cell, corner.x + x, corner.y + y, field[y * size.x + x]);
        }
    }
    stbtt_FreeSDF(field, nullptr);
}

void paintIcon(Texels& texels, Icon icon) {
    constexpr float kTexelsPerUnit = Atlas::kSpriteSize / 2.0f;
    constexpr float kMiddle = (Atlas::kCell - 1) / 2.0f;
    for (int y = 0; y < Atlas::kCell; ++y) {
        for (int x = 0; x < Atlas::kCell; ++x) {
            // Texel rows run downward and icons have y upward, hence the flip.
            const Vec2 p = (Vec2{x, y} - kMiddle) * Vec2{1.0f, -1.0f} / kTexelsPerUnit;
            // The distance is negative inside, so subtracting it raises the level there. Half the
            // spread outside gives 128 - 63.5 = 64.5.
            const float level = kOnOutline - distanceTo(icon, p) * kTexelsPerUnit * kLevelsPerTexel;
            put(texels, Atlas::cellOf(spriteOf(icon)), x, y,
                static_cast<std::uint8_t>(std::clamp(level, 0.0f, 255.0f)));
        }
    }
}

Texels paint() {
    Texels texels(std::size_t{Atlas::kWidth} * Atlas::kHeight);
    const stbtt_fontinfo font = openTypeface();
    for (int cell = 0; cell < Atlas::kLetters; ++cell) paintLetter(texels, font, cell);
    for (int icon = 0; icon < static_cast<int>(Icon::Count); ++icon) {
        paintIcon(texels, static_cast<Icon>(icon));
    }
    return texels;
}

Atlas measure() {
    const stbtt_fontinfo font = openTypeface();
    const auto inEms = [em = stbtt_ScaleForMappingEmToPixels(&font, 1.0f)](int units) {
        return static_cast<float>(units) * em;
    };
    std::array<int, Atlas::kLetters> glyphs{};
    for (int cell = 0; cell < Atlas::kLetters; ++cell) {
        glyphs[cell] = stbtt_FindGlyphIndex(&font, Atlas::kFirstLetter + cell);
    }

    Atlas atlas{.paint = paint};
    for (int left = 0; left < Atlas::kLetters; ++left) {
        int advance = 0;
        stbtt_GetGlyphHMetrics(&font, glyphs[left], &advance, nullptr);
        atlas.advance[left] = inEms(advance);
        for (int right = 0; right < Atlas::kLetters; ++right) {
            atlas.kerning[left][right] =
                inEms(stbtt_GetGlyphKernAdvance(&font, glyphs[left], glyphs[right]));
        }
    }
    return atlas;
}

}  // namespace

const Atlas& gameAtlas() {
    static const Atlas atlas = measure();
    return atlas;
}

}  // namespace kalvire
