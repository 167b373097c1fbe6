#pragma once
#include "engine/core/Ref.h"
#include "game/modes/campaign/endscreen/ChallengesEndScreen.h"

namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignManagerOffline;
class CampaignMissionOffline;
class OfflineModeDialog;
class OfflineModeScreen;

/// The result of an offline mission: victory or defeat under the header, the stars of its challenges, the three
/// challenges and the bucks it paid, in the end screens' timed presentation; then replay and continue to the
/// offline map.
class OfflineModeEndScreen : public ChallengesEndScreen {
public:
    static void Describe(Engine::Type<OfflineModeEndScreen>& type) {
        type.Name("Kelvo::OfflineModeEndScreen").Base<ChallengesEndScreen>();
    }
    void Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

private:
    /// The offline menu has no end-screen manager to wait for.
    bool waitsForEndScreenManager() const override { return false; }
    void Initialize() override;
    void Claim() override;
    void OnContinueClicked() override;
    void OnReplayClicked() override;
    void ShowMap();

    Engine::Ref<CampaignManagerOffline> m_CampaignManagerOffline;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeScreen>> m_OfflineModeScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeDialog>> m_OfflineModeDialog;
    Engine::Ref<CampaignMissionOffline> m_Mission;
};

}  // namespace Kelvo
