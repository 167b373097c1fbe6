#pragma once
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

/// The mission dialog: a campaign mission's goal, rewards, challenges and team, and the way into it.
// TODO(campaign): the window itself; until then it shows nothing of its own.
class CampaignDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<CampaignDialog>& type) {
        type.Name("Kelvo::CampaignDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

}  // namespace Kelvo
