#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DailyOpsCategoryButton;
class DailyOpInfoDialog;
class DailyOpsManager;
class DailyOpsMissionsScreen;
class GameModesScreen;
class GameModesUnlockManager;

/// The way into the daily operations: one button per element category in the week's order, each saying whether
/// its ladder is open today, opens tomorrow or is closed, the wins left, and when its day ends or starts. Today's
/// element's hint stands above them.
class DailyOpsScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<DailyOpsScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks = {});

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDestroy() override;
    void OnCloseClicked();
    void OnInfoClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Text> m_HeroHint;
    std::vector<Engine::Ref<DailyOpsCategoryButton>> m_DailyOpButtons;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<GameModesUnlockManager> m_Unlocks;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsMissionsScreen>> m_MissionsScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpInfoDialog>> m_InfoDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
