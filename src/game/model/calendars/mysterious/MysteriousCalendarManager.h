#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/calendars/mysterious/CalendarReward.h"
#include "game/model/calendars/mysterious/MysteriousCalendarState.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class ConfigurationsModule;
class IGetDataServerAction;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {
class BottomButtonsConfig;
class CampaignManager;
class PlayerManager;
}  // namespace Kelvo

namespace Kelvo::MysteriousCalendar {

class MysteriousCalendarData;

/// The mysterious calendar: loads its record from every player-data reply, rolls today's three rewards with the
/// server and claims one of them. The server decides every reward; the device only keeps its record, shows pools
/// of possible rewards while a roll is under way and takes the chosen reward at once.
class MysteriousCalendarManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<MysteriousCalendarManager>& type) {
        type.Name("Kelvo::MysteriousCalendar::MysteriousCalendarManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Engine::Container> diContainer, Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager);

    Engine::Task<> InitAsync() override;
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    void Dispose() override;

    MysteriousCalendarState currentState() const;
    /// Until the campaign mission of the menu's button table is won on Normal.
    bool isLocked() const;
    const Engine::Ref<MysteriousCalendarData>& data() const { return m_Data; }

    /// Starts a roll; `RollReadyToStop` tells when the server has answered.
    void Roll();
    /// Takes the rolled reward at `index` as today's and tells it with `Claimed`.
    void Claim(int32_t index);
    /// The possible rewards of at least `minRarity`, shuffled, for the slots to show while they spin.
    std::vector<Engine::Ref<CalendarReward>> GetRandomisedPossibilities(CalendarRarity minRarity) const;

    /// The real seconds the roll request took.
    Engine::Event<float> RollReadyToStop;
    Engine::Event<int32_t> Claimed;

private:
    Engine::Task<> RollAsync();
    void ReadBottomButtons();

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<BottomButtonsConfig> m_BottomButtonsConfig;
    Engine::Ref<MysteriousCalendarData> m_Data;
    bool m_Rolling = false;
};

}  // namespace Kelvo::MysteriousCalendar
