#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/WidgetNames.h"
#include "framework/gui/GuiServiceNames.h"
#include "game/menu/rewards/RewardDetails.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Kelvo {

class DialogCache;
class GameReward;
class Hero;
class ShortcutLocationManager;
enum class CalendarRarity : int32_t;

/// What every day card of a calendar board shows alike: the plate tinted by the day's rarity, the today highlight
/// while today is unclaimed, the card dimmed and ticked once claimed (or crossed, missed), the day's label, the
/// question mark of a day without a reward, and, while the player searches for the card the day gives, a pulsing
/// highlight with the search's progress. The small cell, the medium card, the wide hero card and the two-slot hero
/// card put their reward on top.
class CalendarDayCardGui : public Engine::Component {
public:
    static void Describe(Engine::Type<CalendarDayCardGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    /// Detaches the click, stops the searching highlight and hides the today highlight.
    virtual void BeforeHide();

    /// The label of a day: "ID_Today", "ID_Tomorrow" or `dayFormat` with its number.
    static const char* DayLabelId(int32_t dayNumber, int32_t currentDayIndex, const char* dayFormat);

protected:
    /// One day as a card shows it.
    struct Day {
        int32_t number = 0;
        int32_t currentIndex = -1;
        bool claimed = false;
        bool missed = false;
        CalendarRarity rarity{};
        bool isToday() const { return number == currentIndex + 1; }
    };

    void OnDestroy() override;
    /// Alpha, rarity tint, today highlight, claimed and missed marks, day label, question mark, and the search
    /// look for `reward`; attaches the click once.
    void ShowDay(const Day& day, const Engine::Ref<GameReward>& reward);
    /// Whether the running search looks for the card `reward` gives, on a day still to claim.
    bool IsSearched(const Day& day, const Engine::Ref<GameReward>& reward) const;
    /// The highlight that pulses for a search; the small cell has one for heroes and one for items.
    virtual void SetSearching(bool searched);
    void ShowSearch(const Engine::Ref<Engine::Image>& highlight, const Engine::Ref<Engine::GameObject>& part,
                    const Engine::Ref<Engine::Image>& bar, const Engine::Ref<Engine::Text>& text, bool shown);
    void StopSearchingHighlight();
    virtual void OnClick() {}
    /// The hero whose cards the reward gives; none for another reward or a hero the roster lacks.
    static Engine::Ref<Hero> HeroOf(const Engine::Ref<GameReward>& reward);

    const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization() const { return m_Localization; }
    const Engine::Ref<ShortcutLocationManager>& shortcuts() const { return m_ShortcutLocationManager; }
    const RewardDetails& details() const { return m_Details; }

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::Image> m_RarityGlow;
    Engine::Ref<Engine::Image> m_RarityOverlay;
    Engine::Ref<Engine::Image> m_RarityGradient;
    Engine::Ref<Engine::GameObject> m_TodayHighlight;
    Engine::Ref<Engine::Image> m_SearchingHighlight;
    Engine::Ref<Engine::GameObject> m_Claimed;
    Engine::Ref<Engine::GameObject> m_Missed;
    Engine::Ref<Engine::GameObject> m_ProgressPart;
    Engine::Ref<Engine::Image> m_ProgressBar;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::GameObject> m_MysteryPart;
    Engine::Ref<Engine::Text> m_QuestionMark;
    Engine::Ref<Engine::Text> m_Day;
    /// The label of a day neither today nor tomorrow; the wide card says "reward" with it.
    std::string m_DayFormat = "ID_DayX";

private:
    void SetDayLabel(const Day& day);
    void PulseSearchingHighlight(const Engine::Ref<Engine::Image>& highlight);

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<ShortcutLocationManager> m_ShortcutLocationManager;
    RewardDetails m_Details;
    Engine::Ref<GameReward> m_SearchedReward;
    Engine::Tween m_SearchingHighlightTween;
    bool m_ButtonInitialized = false;
};

}  // namespace Kelvo
