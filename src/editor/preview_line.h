// One row in the editor's history, and how it learns what was written.
#pragma once

#include <array>

#include "editor/level_source.h"
#include "engine/object.h"

namespace kalvire {

/// What one lane can show: an object for each lane value.
using LaneBlocks = std::array<Ref<Object>, kLaneValues>;

/// The lane values of the row that was last written, from left to right.
struct PreviewPrefabClass {
    static inline int blockVal1 = 0;
    static inline int blockVal2 = 0;
    static inline int blockVal3 = 0;
    static inline int blockVal4 = 0;
    static inline int blockVal5 = 0;
    static inline int blockVal6 = 0;
    static inline int blockVal7 = 0;
};

class PreviewLineUpdater : public Component {
public:
    /// From left to right. The template hides them all.
    LaneBlocks block1, block2, block3, block4, block5, block6, block7;

    auto lanes() {
        return std::array{&block1, &block2, &block3, &block4, &block5, &block6, &block7};
    }

    /// Shows in each lane the object of that value, if there is one.
    void SetBlocks(int b1, int b2, int b3, int b4, int b5, int b6, int b7);

    void onCreate() override;
};

}  // namespace kalvire
