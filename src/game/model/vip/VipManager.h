#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipGuiBonusFactory.h"
#include "game/start/data/IKelvoDataManager.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class PlayerManager;

/// Owns the player's VIP data and feeds it from every player-data reply. The server owns level and points; the
/// data recomputes the level from the points.
class VipManager : public Tarnwick::Core::GameManager, public IKelvoDataManager {
public:
    static void Describe(Engine::Type<VipManager>& type) {
        type.Name("Kelvo::VipManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Makes the data and joins the player-data hub.
    Engine::Task<> InitAsync() override;
    /// Takes the reply's "vipData" section; a reply without one changes nothing.
    void ProcessPlayerData(Engine::Ref<GetKelvoDataResult> reply) override;

    /// Set once during start-up.
    const Engine::Ref<VipData>& data() const { return m_Data; }
    Engine::Ref<VipGuiBonus> CreateGuiBonus(const std::string& key, int level, bool isFirst, int value,
                                            int increment) const {
        return m_Factory->Create(key, level, isFirst, value, increment);
    }

private:
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<VipGuiBonusFactory> m_Factory = Engine::New<VipGuiBonusFactory>();
    Engine::Ref<VipData> m_Data;
};

}  // namespace Kelvo
