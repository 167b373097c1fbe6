#pragma once
#include "framework/gui/windows/GUIScreen.h"

namespace Kelvo {

/// Closes a played campaign mission: result, stars, challenges, rewards and the heroes' experience.
// TODO(campaign): the window itself; until then it shows nothing of its own.
class CampaignEndScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<CampaignEndScreen>& type) {
        type.Name("Kelvo::CampaignEndScreen").Base<Tarnwick::Core::GUIScreen>();
    }
};

}  // namespace Kelvo
