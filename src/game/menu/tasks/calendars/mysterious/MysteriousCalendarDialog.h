#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class Container;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CalendarRewardMediumGui;
class CalendarRewardWideGui;
class MysteriousCalendarInfoDialog;
class MysteriousCalendarRollGui;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// The mysterious calendar: its seven days, the seventh on a wide card while its reward is unknown or a hero's
/// cards, and the slot machine of today's roll.
class MysteriousCalendarDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<MysteriousCalendarDialog>& type);
    void Construct(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitializeRewards();
    void OnClaimed(int32_t claimedIndex);
    void OnInfoClicked();
    void OnCloseClicked();
    Engine::Task<> ShowInfo();

    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Button> m_CloseButton;
    std::vector<Engine::Ref<CalendarRewardMediumGui>> m_MediumRewards;
    Engine::Ref<CalendarRewardWideGui> m_WideReward;
    Engine::Ref<MysteriousCalendarRollGui> m_RollGui;

    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_Manager;
    Engine::Ref<Tarnwick::Core::GUIReference<MysteriousCalendarInfoDialog>> m_InfoDialog;
    bool m_Connected = false;
};

}  // namespace Kelvo
