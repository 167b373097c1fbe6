#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class RectTransform;
class Transform;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
}

namespace Kelvo {

class CalendarInfoRarityGui;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// Everything the mysterious calendar's slot machine can give, a group a rarity, the epic first.
class MysteriousCalendarInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<MysteriousCalendarInfoDialog>& type);
    void Construct(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
                   Engine::Ref<Tarnwick::Core::GuiPool> pool);

protected:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EmptyTable();
    void OnCloseClicked();

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::RectTransform> m_Table;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_Manager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    float m_WidthForRecord = 0;
    std::vector<Engine::Ref<CalendarInfoRarityGui>> m_Groups;
};

}  // namespace Kelvo
