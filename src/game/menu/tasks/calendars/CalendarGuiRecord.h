#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/heroes/textures/HeroCarousel.h"
#include "game/menu/rewards/RewardDetails.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIModule;
template <class T>
class GUIReference;
class GUIMenu;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Calendar;
class CalendarDay;
class CalendarDialog;
class Hero;
class HeroBigTextureManager;
class CalendarRewardSmallGui;
class DialogCache;

/// The row of a login calendar on the calendars tab: its name, the days from today in small cells beside the
/// last day's slot, where the heroes whose cards crown the calendar take turns, the days left, and the claim prompt
/// or the time to the next day. A tap opens the calendar; a tap on the slot, the hero's details.
class CalendarGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<CalendarGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager = {});

    void Initialize(Engine::Ref<Calendar> calendar);
    void BeforeHide();
    const Engine::Ref<Calendar>& calendar() const { return m_Calendar; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FillDays();
    void InitializeLastReward(const CalendarDay& day, int32_t currentDayIndex);
    std::string LastDayLabel(int32_t dayNumber, int32_t currentDayIndex) const;
    void FillDaysLeft();
    void UpdateTime(int64_t remaining, bool forced);
    void UpdateNextRewardTime(int64_t remaining, bool forced);
    void OnClick();
    void OnLastRewardClick();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::GameObject> m_Notification;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_TimeText;
    std::vector<Engine::Ref<CalendarRewardSmallGui>> m_RewardRecords;
    Engine::Ref<Engine::GameObject> m_LastRewardBottomLayerPart;
    Engine::Ref<Engine::GameObject> m_LastRewardTodayHighlightBottomLayerPart;
    Engine::Ref<Engine::Image> m_LastRewardRarityGlowBackground;
    Engine::Ref<Engine::CanvasGroup> m_LastRewardHeroGroup;
    Engine::Ref<Engine::RawImage> m_LastRewardHeroImage;
    Engine::Ref<Engine::GameObject> m_LastRewardLoading;
    Engine::Ref<Engine::Button> m_LastRewardButton;
    Engine::Ref<Engine::GameObject> m_LastRewardTodayHighlight;
    Engine::Ref<Engine::Image> m_LastRewardRarityGradient;
    Engine::Ref<Engine::Text> m_LastRewardAmount;
    Engine::Ref<Engine::Text> m_LastRewardDay;
    Engine::Ref<Engine::GameObject> m_LastRewardClaimed;
    Engine::Ref<Engine::GameObject> m_XDaysPart;
    Engine::Ref<Engine::Text> m_TimeTillLast;
    Engine::Ref<Engine::GameObject> m_TodayPart;
    Engine::Ref<Engine::GameObject> m_ClaimPart;
    Engine::Ref<Engine::GameObject> m_ClaimedPart;
    Engine::Ref<Engine::Text> m_TimeTillNext;
    /// The icon that stands centred with the time to the next reward.
    Engine::Ref<Engine::Image> m_NextArrow;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<CalendarDialog>> m_CalendarDialog;
    RewardDetails m_Details;
    Engine::Ref<Calendar> m_Calendar;
    /// Each hero fades in over 0.3 s, stays a second and fades out; a lone hero stays.
    HeroCarousel m_Heroes{{HeroCarousel::kFade + 1, true}};
    std::vector<Engine::Ref<Hero>> m_ShownHeroes;
    bool m_ConnectedEvents = false;
    bool m_UpdatingTime = false;
    bool m_IsExpireCalendar = false;
    CountdownText m_ExpiryTime;
    CountdownText m_NextRewardTime;
};

}  // namespace Kelvo
