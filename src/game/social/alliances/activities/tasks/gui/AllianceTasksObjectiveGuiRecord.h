#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class EventRewardCardsGui;
class Objective;

namespace Alliances {
class AllianceTasksData;
}

/// One slot of the alliance tasks screen: a task with its wording, progress and rewards, and the button that
/// claims it or leads to where it is played; or, with no task, the time until more tasks arrive. Rented from the
/// menu's pool.
class AllianceTasksObjectiveGuiRecord : public Engine::Component {
public:
    using Action = std::function<void(const Engine::Ref<Objective>&)>;

    static void Describe(Engine::Type<AllianceTasksObjectiveGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    /// `claim` runs for a claimable task, `goTo` for a task under way that has a place to be played.
    void Initialize(Engine::Ref<Objective> objective, Engine::Ref<Alliances::AllianceTasksData> data, Action claim,
                    Action goTo);
    void UpdateTime(bool forced);
    void BeforeHide();
    const Engine::Ref<Objective>& objective() const { return m_Objective; }

private:
    void Update() override;
    void OnDestroy() override { BeforeHide(); }
    void ShowTask();
    void ShowProgress(int state);
    void OnClick();

    Engine::Ref<Engine::GameObject> m_MoreTasksPart;
    Engine::Ref<Engine::Text> m_MoreTasksTime;
    Engine::Ref<Engine::GameObject> m_ObjectivePart;
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Text> m_Text;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressFill;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<EventRewardCardsGui> m_Rewards;
    Engine::Ref<Engine::Image> m_ButtonBackground;
    Engine::Ref<Engine::Image> m_ButtonIcon;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Objective> m_Objective;
    Engine::Ref<Alliances::AllianceTasksData> m_Data;
    Action m_Claim;
    Action m_GoTo;
    int m_ShownTime = -1;
    float m_Blink = 0;
    bool m_Connected = false;
};

}  // namespace Kelvo
