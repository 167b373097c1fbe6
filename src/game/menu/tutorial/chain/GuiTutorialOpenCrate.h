#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/menu/tutorial/chain/GuiTutorialToMission.h"

namespace Kelvo {

class CampaignEndScreen;
class ShopScreen;

/// After the second campaign mission: from its end screen to the game modes, where the footer's shop button
/// unlocks under the pointer, and on to the crates tab, whose first crate opens for free. While the step runs the
/// tab lists no hero crates; once the script is over, however it ended, the tab is told to list them again.
class GuiTutorialOpenCrate : public GuiTutorialToMission {
public:
    static void Describe(Engine::Type<GuiTutorialOpenCrate>& type) {
        type.Name("Kelvo::GuiTutorialOpenCrate").Base<GuiTutorialToMission>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Raised at the very end of every run of the script, a skipped one too.
    Engine::Event<> UpdateShopScreen;

protected:
    std::string m_Id() const override;

private:
    Engine::Task<> Script() override;
    Engine::Task<> OpenCrateAsync();

    Engine::Ref<Tarnwick::Core::GUIReference<CampaignEndScreen>> m_EndScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<ShopScreen>> m_ShopScreen;
};

}  // namespace Kelvo
