#pragma once
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

/// Says what opens a locked mission, district or world.
// TODO(campaign): the window itself; until then it shows nothing of its own.
class LocationLockedDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<LocationLockedDialog>& type) {
        type.Name("Kelvo::LocationLockedDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

}  // namespace Kelvo
