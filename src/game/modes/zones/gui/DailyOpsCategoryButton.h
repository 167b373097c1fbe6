#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/modes/zones/gui/DailyOpsGui.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class DailyOpsManager;
class DailyOpsMissionsScreen;
class SelectDailyOpsManager;

/// One category of the daily ops screen: its element, whether it is open today, opens tomorrow or is closed, the
/// wins left today, when its day ends or starts, and its weekdays. Today's categories glow. A tap opens the missions
/// screen on the category, in every state.
class DailyOpsCategoryButton : public Engine::Component {
public:
    static void Describe(Engine::Type<DailyOpsCategoryButton>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(ElementType type, Engine::Ref<DailyOpsMissionsScreen> missionsScreen);
    void UpdateRemainingWins();
    void UpdateTime(bool forced);
    ElementType category() const { return m_ElementCategory; }
    DailyOpsGui::DailyOpState state() const { return m_DailyOpState; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnButtonClicked();
    void SetHighlightAnimation(bool animate);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Image> m_Glow;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::GameObject> m_WinsGroup;
    Engine::Ref<Engine::Text> m_WinsText;
    Engine::Ref<Engine::GameObject> m_DurationGroup;
    Engine::Ref<Engine::Text> m_DurationText;
    Engine::Ref<Engine::Text> m_ActiveDaysText;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<SelectDailyOpsManager> m_Selection;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Weak<DailyOpsMissionsScreen> m_MissionsScreen;
    ElementType m_ElementCategory = ElementType::None;
    DailyOpsGui::DailyOpState m_DailyOpState = DailyOpsGui::DailyOpState::Locked;
    int32_t m_ShownTime = -1;
    std::vector<Engine::Tween> m_HighlightTweenList;
    bool m_EventConnected = false;
    bool m_ClickConnected = false;
};

}  // namespace Kelvo
