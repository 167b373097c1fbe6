#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/liveops/events/EventState.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

namespace RegularEvents {
class EventTier;
class RegularEvent;
}  // namespace RegularEvents

/// One live event in a list: its name, the time till its start or end, the progress towards the tier it shows, and
/// marks for a seasonal event and for something to claim. A tap claims the reached tiers when there are any, and
/// otherwise hands the event to its owner.
class RegularEventGuiRecord : public Engine::Component {
public:
    using RegularEventClick = std::function<void(const Engine::Ref<RegularEvents::RegularEvent>&)>;

    static void Describe(Engine::Type<RegularEventGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void Initialize(Engine::Ref<RegularEvents::RegularEvent> regularEvent, RegularEventClick regularEventClick);
    void BeforeHide();
    const Engine::Ref<RegularEvents::RegularEvent>& regularEvent() const { return m_RegularEvent; }

    void StartAnimation(bool animateAlsoTheText);
    void StopAnimation();
    void CheckIfTimeNeedsToBeSet(bool forced);
    void SetTime(RegularEvents::State state, int32_t seconds);
    void PulsateTime(bool activePulsate);

private:
    void ShowSeasonalOverlay();
    void InitializeProgress(const RegularEvents::EventTier& tier);
    void Update() override;
    void OnDisable() override;
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::GameObject> m_SecondaryOverlay;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::Text> m_EventName;
    /// Marks an alliance event.
    Engine::Ref<Engine::GameObject> m_AllianceTag;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Slider> m_ProgressSlider;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::GameObject> m_CompletedPart;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<RegularEvents::RegularEvent> m_RegularEvent;
    RegularEventClick m_RegularEventClick;
    int32_t m_RelevantTime = -1;
    bool m_ConnectedEvents = false;
    Engine::Tween m_Tween;
    std::vector<Engine::Tween> m_HighlightTweenList;
};

}  // namespace Kelvo
