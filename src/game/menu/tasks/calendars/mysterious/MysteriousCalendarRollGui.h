#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/model/calendars/mysterious/MysteriousCalendarState.h"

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

class MysteriousCalendarSlotGui;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// The mysterious calendar's slot machine: the title of today's step, three slots, and below them the roll, the
/// re-roll with the rolls left, the end of the rolls or the word to come back tomorrow. The slots land one after
/// another, never sooner than two seconds after the roll began.
class MysteriousCalendarRollGui : public Engine::Component {
public:
    static constexpr float MIN_ROLL_TIME = 2.0f;

    static void Describe(Engine::Type<MysteriousCalendarRollGui>& type);
    void Construct(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> manager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void FirstInitialize();
    void Initialize();
    void BeforeHide();
    void BeforeDestroy();

    /// The title's text id of a state; a roll under way keeps the title of the step before it.
    static const char* TitleId(MysteriousCalendar::MysteriousCalendarState state, int32_t rolls);
    /// The re-roll's text id for the rolls left, or none when no re-roll is offered.
    static const char* ReRollTextId(int32_t rollsRemaining);

private:
    void OnRollClicked();
    void OnReRollClicked();
    void OnSkipClicked();
    void OnRollReadyToStop(float serverActionSeconds);
    void OnClaimed(int32_t claimedIndex);
    void RollingStopped();
    void StartRoll(bool isFirst);
    void SetTitle(MysteriousCalendar::MysteriousCalendarState state);
    void UpdateBottom(MysteriousCalendar::MysteriousCalendarState state);
    void SetHighlight(bool on);
    void SetSkip(bool shown);
    std::string Localize(const char* id) const;

    Engine::Ref<Engine::Text> m_Title;
    std::vector<Engine::Ref<MysteriousCalendarSlotGui>> m_Slots;
    Engine::Ref<Engine::Button> m_SkipButton;
    Engine::Ref<Engine::GameObject> m_RollPart;
    Engine::Ref<Engine::Button> m_RollButton;
    Engine::Ref<Engine::Image> m_RollHighlight;
    Engine::Ref<Engine::GameObject> m_ReRollPart;
    Engine::Ref<Engine::Text> m_ReRollText;
    Engine::Ref<Engine::Button> m_ReRollButton;
    Engine::Ref<Engine::GameObject> m_NoMoreRollsPart;
    Engine::Ref<Engine::GameObject> m_ClaimedPart;
    Engine::Ref<Engine::Text> m_ClaimedText;
    float m_SlotDelayStart = 0.3f;
    float m_SlotDelayEnd = 0.4f;

    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_Manager;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Tween m_HighlightScale;
    Engine::Tween m_HighlightFade;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
