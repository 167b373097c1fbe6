#pragma once
#include "framework/gui/windows/GUIScreen.h"

namespace Kelvo {

/// The campaign map: one district of one world at a time, its mission nodes, crates and the difficulty switch.
// TODO(campaign): the window itself; until then it shows nothing of its own.
class CampaignScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<CampaignScreen>& type) {
        type.Name("Kelvo::CampaignScreen").Base<Tarnwick::Core::GUIScreen>();
    }
};

}  // namespace Kelvo
