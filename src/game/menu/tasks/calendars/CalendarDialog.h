#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

class Calendar;
class CalendarRewardMediumGui;
class CalendarRewardSmallGui;
class CalendarRewardTwoSlotGui;
class CalendarRewardWideGui;
class CalendarsManager;
class DialogCache;

/// One login calendar as a board of day cards: a week on medium cards with the last day's hero on a wide card, a
/// fortnight on small cells with the hero on a wide card below them, a month on small cells alone. While today is
/// unclaimed it offers the claim, which the back key also takes; once claimed it counts down to the next day.
class CalendarDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<CalendarDialog>& type);
    void Construct(Engine::Ref<CalendarsManager> calendarsManager, Engine::Ref<DialogCache> dialogCache);

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void Update() override;

private:
    /// A board of `boardDays` cards: a card a day, the last one the hero's own card when it gives a hero's cards.
    template <class Card, class HeroCard>
    void InitializeBoard(const std::vector<Engine::Ref<Card>>& cards, const Engine::Ref<HeroCard>& heroCard,
                         int32_t boardDays, int32_t days);
    void InitializeSmallCards(const std::vector<Engine::Ref<CalendarRewardSmallGui>>& cards, int32_t days);
    void UpdateTime(int32_t remainingSeconds, bool forced);
    std::string HeroName() const;
    void OnClaimClicked();
    void OnCloseClicked();
    void OnClaimed(const std::string& calendarId);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_7DayVariant;
    Engine::Ref<Engine::Text> m_7HintNumber;
    Engine::Ref<Engine::Text> m_7HintText;
    std::vector<Engine::Ref<CalendarRewardMediumGui>> m_7Rewards;
    Engine::Ref<CalendarRewardWideGui> m_7LastReward;
    Engine::Ref<Engine::GameObject> m_14DayVariant;
    Engine::Ref<Engine::Text> m_14HintNumber;
    Engine::Ref<Engine::Text> m_14HintText;
    std::vector<Engine::Ref<CalendarRewardSmallGui>> m_14Rewards;
    Engine::Ref<CalendarRewardTwoSlotGui> m_14LastReward;
    Engine::Ref<Engine::GameObject> m_30DayVariant;
    Engine::Ref<Engine::Text> m_30HintText;
    std::vector<Engine::Ref<CalendarRewardSmallGui>> m_30Rewards;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::Button> m_ClaimButton;
    Engine::Ref<Engine::GameObject> m_ClaimedPart;
    Engine::Ref<Engine::Text> m_NextRewardTimer;
    Engine::Ref<Engine::Button> m_CloseButton;

    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Calendar> m_Calendar;
    bool m_IsClaimed = true;
    bool m_Connected = false;
    int32_t m_ShownTime = -1;
};

}  // namespace Kelvo
