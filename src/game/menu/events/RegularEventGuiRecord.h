#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/liveops/events/EventState.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Slider;
class Text;
class UiParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
class MenuTexturesLoader;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace RegularEvents {
class EventTier;
class RegularEvent;
}  // namespace RegularEvents
class RewardSwitcherGui;

/// One live event in a list: its picture and name, the time till its start or end, the progress towards the tier it
/// shows with that tier's rewards cycling beside it, drifting dots in the colour of its cycle, and marks for a
/// seasonal event and for something to claim. A tap claims the reached tiers when there are any, and
/// otherwise hands the event to its owner.
class RegularEventGuiRecord : public Engine::Component {
public:
    using RegularEventClick = std::function<void(const Engine::Ref<RegularEvents::RegularEvent>&)>;

    static void Describe(Engine::Type<RegularEventGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::MenuTexturesLoader>> texturesLoader);

    void Initialize(Engine::Ref<RegularEvents::RegularEvent> regularEvent, RegularEventClick regularEventClick);
    void BeforeHide();
    const Engine::Ref<RegularEvents::RegularEvent>& regularEvent() const { return m_RegularEvent; }

    void StartAnimation(bool animateAlsoTheText);
    void StopAnimation();
    void CheckIfTimeNeedsToBeSet(bool forced);
    void SetTime(RegularEvents::State state, int32_t seconds);
    void PulsateTime(bool activePulsate);
    void LoadImage();

private:
    void ShowSeasonalOverlay();
    void TintParticles();
    void ShowRewards(const RegularEvents::EventTier& tier);
    void OnTextureReady(std::string textureId);
    void InitializeProgress(const RegularEvents::EventTier& tier);
    void Update() override;
    void OnDisable() override;
    void OnButtonClicked();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Highlight;
    Engine::Ref<Engine::GameObject> m_SecondaryOverlay;
    Engine::Ref<Engine::UiParticles> m_NormalParticles;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::RawImage> m_EventImage;
    Engine::Ref<Engine::GameObject> m_LoadingObject;
    Engine::Ref<Engine::Text> m_EventName;
    /// Marks an alliance event.
    Engine::Ref<Engine::GameObject> m_AllianceTag;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Slider> m_ProgressSlider;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::GameObject> m_CompletedPart;
    Engine::Ref<RewardSwitcherGui> m_RewardSwitcher;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::MenuTexturesLoader> m_TexturesLoader;
    Engine::Ref<RegularEvents::RegularEvent> m_RegularEvent;
    RegularEventClick m_RegularEventClick;
    std::string m_LoadedTextureId;
    int32_t m_RelevantTime = -1;
    bool m_ConnectedEvents = false;
    Engine::Tween m_Tween;
    std::vector<Engine::Tween> m_HighlightTweenList;
};

}  // namespace Kelvo
