#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Engine {
class Container;
}
namespace Tarnwick::Core {
class AssetsLoader;
class IGetDataServerAction;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CalendarsData;
class PlayerManager;

/// The player's login calendars: loaded from every player-data reply, claimed through the model.
class CalendarsManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<CalendarsManager>& type) {
        type.Name("Kelvo::CalendarsManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<Engine::Container> container, Engine::Ref<PlayerManager> playerManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::AssetsLoader>> assetsLoader);

    Engine::Task<> InitAsync() override;
    /// Takes the reply's calendars; a reply without them keeps the calendars.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;
    void Dispose() override;

    void Claim(const std::string& calendarId, int32_t dayIndex, int32_t rewardIndex);
    /// The big hero textures of every calendar, calendar by calendar.
    std::vector<std::string> GetDependencies() const;
    /// True when the calendars' pictures are on the device or on their way.
    Engine::Task<bool> PreDownloadGuiAssets();

    const Engine::Ref<CalendarsData>& data() const { return m_Data; }

private:
    void OnPlayerDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>& action);

    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::AssetsLoader> m_AssetsLoader;
    Engine::Ref<CalendarsData> m_Data;
};

}  // namespace Kelvo
