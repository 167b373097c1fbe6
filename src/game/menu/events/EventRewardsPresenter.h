#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class RewardDialog;
namespace RegularEvents {
class EventsManager;
class RegularEvent;
}  // namespace RegularEvents

/// Shows the reward dialog with what a claim of an event's tiers or end rewards paid, wherever in the menu the
/// claim was made; the event has handed the rewards to the reward manager already.
class EventRewardsPresenter : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<EventRewardsPresenter>& type) {
        type.Name("Kelvo::EventRewardsPresenter").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);
    Engine::Task<> InitAsync() override;
    void Dispose() override;

private:
    void OnTiersClaimed(Engine::Ref<RegularEvents::RegularEvent>, int32_t, int32_t) { ShowRewards(); }
    void ShowRewards();

    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<Tarnwick::Core::GUIReference<RewardDialog>> m_RewardDialog;
};

}  // namespace Kelvo
