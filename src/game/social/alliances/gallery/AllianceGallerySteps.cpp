/*
 * Builds one script for an activity window: open, join, show the activity, run the caller's steps,
 * then undo it all in reverse order, with backs before the activity's close button.
 */
#include "game/social/alliances/gallery/AllianceGallerySteps.h"

namespace Kelvo::AllianceGallerySteps {

std::string ActivityPage(const Activity& activity, const std::string& steps, const std::string& backs) {
    const std::string screen = activity.screen;
    return std::string(kOpen) + kJoin + "tap AllianceScreen." + activity.button + "\nwait " + screen + "\npass " +
           activity.settle + "\n" + steps + "---\n" + backs + "tap " + screen +
           ".m_CloseButton\nwait AllianceScreen\npass 1s\n" + kLeave + kClose;
}

}  // namespace Kelvo::AllianceGallerySteps
