#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Tarnwick::Core {
class GUIModule;
}

namespace Kelvo {

class GameModesUnlockManager;
namespace RegularEvents {
class EventsManager;
}

/// Remembers the events that got points, wherever they were earned, until the menu takes them to show their
/// progress. Right after the events unlock it holds them back until the player has left the campaign's end screen.
class EventProgressCoreManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<EventProgressCoreManager>& type) {
        type.Name("Kelvo::EventProgressCoreManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Ref<RegularEvents::EventsManager> eventsManager);

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;

    /// The waiting ids in the order they first got points, taken out; nothing while pop-ups are held back.
    std::vector<std::string> GetList();
    void PointsAdded(const std::string& eventId);
    void OnModeUnlocked(GameModesGui::GameMode mode);
    bool isSpecialMode() const { return m_SpecialMode; }
    size_t waiting() const { return m_Queue.size(); }

    /// Raised every frame while ids wait and nothing holds them back.
    Engine::Event<> HasSomethingToShow;
    /// Points arrived for an event with something to claim.
    Engine::Event<> EventReachedTier;

private:
    bool IsCampaignEndScreenShown() const;
    void UpdateSpecialMode();

    std::deque<std::string> m_Queue;
    bool m_SpecialMode = false;
    bool m_IsInEndScreen = false;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<RegularEvents::EventsManager> m_EventsManager;
};

}  // namespace Kelvo
