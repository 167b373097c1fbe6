#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "game/mission/hud/progress/BaseMissionProgressGui.h"
#include "game/modes/versus/progress/MultiPlayerProgressReporter.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The progress panel of a versus match: two tracks filling towards the required kills, the player's and the
/// opponent's, each with its name and the kills still needed; the glows of both sides light up in the final
/// stretch.
class MultiplayerMissionProgressGui : public BaseMissionProgressGuiBase<PVP::MultiPlayerProgressReporter> {
public:
    static void Describe(Engine::Type<MultiplayerMissionProgressGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize() override;

protected:
    void DoUpdate() override;

private:
    void ShowKills(int32_t mine, int32_t theirs);

    Engine::Ref<Engine::Image> m_MyProgress;
    Engine::Ref<Engine::Image> m_EnemyProgress;
    Engine::Ref<Engine::Text> m_MyKills;
    Engine::Ref<Engine::Text> m_EnemyKills;
    Engine::Ref<Engine::Text> m_MyName;
    Engine::Ref<Engine::Text> m_EnemyName;
    Engine::Ref<Engine::GameObject> m_BlueGlow;
    Engine::Ref<Engine::GameObject> m_RedGlow;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    int32_t m_MyKillsCount = -1;
    int32_t m_EnemyKillsCount = -1;
};

}  // namespace Kelvo
