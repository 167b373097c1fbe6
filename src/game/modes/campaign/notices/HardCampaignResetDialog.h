#pragma once
#include "framework/gui/windows/GUIDialog.h"

namespace Kelvo {

/// Offers a Hard mission's day of plays again for gold.
// TODO(campaign): the window itself; until then it shows nothing of its own.
class HardCampaignResetDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HardCampaignResetDialog>& type) {
        type.Name("Kelvo::HardCampaignResetDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

}  // namespace Kelvo
