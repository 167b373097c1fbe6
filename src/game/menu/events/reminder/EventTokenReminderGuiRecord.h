#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/menu/events/reminder/EventTokenReminderMenuManager.h"
#include "game/model/records/core/Enums.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// The token reminder's pop-up: the faction's token with "will expire soon", slid in from the right edge, shown a
/// while and slid out again; a tap opens where the tokens are spent.
class EventTokenReminderGuiRecord : public Engine::Component {
public:
    using ReminderFor = EventTokenReminderMenuManager::ReminderFor;
    static constexpr float m_LeftX = -268;
    static constexpr float m_RightX = 268;
    static constexpr float kSlideUnits = 12;

    static void Describe(Engine::Type<EventTokenReminderGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<EventTokenReminderMenuManager>> manager);

    void Initialize(Faction faction, ReminderFor location);
    void Animate(float dur);
    void HideWithAnimationRecord(float dur);
    void BeforeHide();
    bool animating() const { return m_Animating; }
    bool isShown() const { return m_IsShown; }

private:
    void OnButtonClicked();
    void SlideOut(float dur);
    void KillTweens();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::Image> m_FactionImage;
    float m_ShownSeconds = 2;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<EventTokenReminderMenuManager> m_Manager;
    ReminderFor m_Location = ReminderFor::None;
    bool m_ConnectedEvents = false;
    std::vector<Engine::Tween> m_TweenList;
    bool m_Animating = false;
    bool m_IsShown = false;
};

}  // namespace Kelvo
