/*
 * A history row fills itself on creation from the static values of PreviewPrefabClass, so those
 * must be set first.
 */
#include "editor/preview_line.h"

#include "playfield/lanes.h"

namespace kalvire {

void PreviewLineUpdater::onCreate() {
    using Last = PreviewPrefabClass;
    SetBlocks(Last::blockVal1, Last::blockVal2, Last::blockVal3, Last::blockVal4, Last::blockVal5,
              Last::blockVal6, Last::blockVal7);
}

void PreviewLineUpdater::SetBlocks(int b1, int b2, int b3, int b4, int b5, int b6, int b7) {
    const std::array values{b1, b2, b3, b4, b5, b6, b7};
    for (int i = 0; i < kLanes; ++i) {
        const LaneBlocks& blocks = *lanes()[i];
        // Nothing is hidden here, so a second call would add to what is shown. Values outside 0 to
        // 5 show nothing.
        if (values[i] >= 0 && values[i] < kLaneValues) blocks[values[i]]->show();
    }
}

}  // namespace kalvire
