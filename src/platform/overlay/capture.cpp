/*
 * Collects one node into a fresh draw list and presents it inside the battlefield's capture
 * callback, so that it lands in the returned bitmap.
 */
#include "platform/overlay/capture.h"

#include "platform/display/Stage.h"
#include "platform/overlay/Node.h"
#include "platform/overlay/internal/DrawList.h"

namespace platform::overlay {

display::Bitmap captureOverBattlefield(Node& node) {
    const display::Stage& battlefield = display::stage();
    return battlefield.capture([&] {
        DrawList list;
        // Starting without any parent's state is what leaves the node's ancestors out.
        node.collect(list, {.window = {0, 0, battlefield.stageWidth(), battlefield.stageHeight()}});
        list.present();
    });
}

} // namespace platform::overlay
