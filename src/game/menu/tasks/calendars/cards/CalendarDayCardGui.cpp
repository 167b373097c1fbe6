/*
 * Paints the look that calendar day cards share and runs the pulse for a searched card. A derived
 * card builds a Day and passes it with the reward to ShowDay, which paints the widgets and decides
 * whether the day matches the running search. The virtual SetSearching then routes to ShowSearch,
 * which fills the progress and starts the pulse. The click flag and the single tween handle carry
 * over between calls, so a card may be shown repeatedly; BeforeHide undoes both, and OnDestroy
 * runs it too.
 */
#include "game/menu/tasks/calendars/cards/CalendarDayCardGui.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/shortcuts/SearchForItem.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/model/calendars/CalendarRarityGui.h"
#include "game/model/cards/Card.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"

namespace Kelvo {

KELVO_REGISTER(CalendarDayCardGui);

namespace {
// Alpha of the whole card once its day is claimed or missed.
constexpr float kDimmedAlpha = 0.4f;
// The pulse fades from full alpha down to this and back.
constexpr float kSearchingAlpha = 0.3f;
constexpr float kSearchingPulse = 0.6f;
}  // namespace

void CalendarDayCardGui::Describe(Engine::Type<CalendarDayCardGui>& type) {
    // The tween, the searched reward and the click flag are runtime state and stay out of the
    // description.
    type.Name("Kelvo::CalendarDayCardGui")
        .Base<Engine::Component>()
        .Field("m_Button", &CalendarDayCardGui::m_Button)
        .Field("m_CanvasGroup", &CalendarDayCardGui::m_CanvasGroup)
        .Field("m_RarityGlow", &CalendarDayCardGui::m_RarityGlow)
        .Field("m_RarityOverlay", &CalendarDayCardGui::m_RarityOverlay)
        .Field("m_RarityGradient", &CalendarDayCardGui::m_RarityGradient)
        .Field("m_TodayHighlight", &CalendarDayCardGui::m_TodayHighlight)
        .Field("m_SearchingHighlight", &CalendarDayCardGui::m_SearchingHighlight)
        .Field("m_Claimed", &CalendarDayCardGui::m_Claimed)
        .Field("m_Missed", &CalendarDayCardGui::m_Missed)
        .Field("m_ProgressPart", &CalendarDayCardGui::m_ProgressPart)
        .Field("m_ProgressBar", &CalendarDayCardGui::m_ProgressBar)
        .Field("m_ProgressText", &CalendarDayCardGui::m_ProgressText)
        .Field("m_MysteryPart", &CalendarDayCardGui::m_MysteryPart)
        .Field("m_QuestionMark", &CalendarDayCardGui::m_QuestionMark)
        .Field("m_Day", &CalendarDayCardGui::m_Day)
        .Field("m_DayFormat", &CalendarDayCardGui::m_DayFormat);
}

void CalendarDayCardGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcutLocationManager,
                                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    m_Localization = std::move(localization.value);
    m_ShortcutLocationManager = std::move(shortcutLocationManager.value);
    // Without a GUI module the details keep their default state, and the other two services are
    // not used.
    if (guiModule.value) m_Details = RewardDetails::Of(std::move(dialogCache.value), guiModule.value, menu.value);
}

void CalendarDayCardGui::ShowDay(const Day& day, const Engine::Ref<GameReward>& reward) {
    // Kept before the painting starts, because the SetSearching call below takes its flag from it.
    m_SearchedReward = IsSearched(day, reward) ? reward : nullptr;
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(day.claimed || day.missed ? kDimmedAlpha : 1.f);
    if (m_RarityGlow) m_RarityGlow->SetColor(CalendarRarityGui::GetGlowColor(day.rarity));
    if (m_RarityOverlay) m_RarityOverlay->SetColor(CalendarRarityGui::GetOverlayColor(day.rarity));
    if (m_RarityGradient) m_RarityGradient->SetColor(CalendarRarityGui::GetGradientColor(day.rarity));
    if (m_TodayHighlight) m_TodayHighlight->SetActive(day.isToday() && !day.claimed);
    if (m_Claimed) m_Claimed->SetActive(day.claimed);
    if (m_Missed) m_Missed->SetActive(day.missed);
    if (m_MysteryPart) m_MysteryPart->SetActive(!reward);
    // Today's colour wins over the missed one, and another day gets a faint white.
    if (m_QuestionMark) {
        m_QuestionMark->SetText("?");
        m_QuestionMark->SetColor(day.isToday() ? KelvoColors::yellowCalendarToday()
                                 : day.missed  ? KelvoColors::redCalendarMissed().WithAlpha(0.8f)
                                               : Engine::Color{1, 1, 1, 0.2f});
    }
    SetDayLabel(day);
    // The old pulse is ended here because an override of SetSearching may return early, as the
    // small cell does for a search of another kind, and would leave the previous day's pulse
    // running.
    StopSearchingHighlight();
    // Virtual, so a derived card can choose which highlight and bar serve the search.
    SetSearching(static_cast<bool>(m_SearchedReward));
    // The flag flips only when there is a button, so showing the card again does not add a second
    // handler and one tap stays one OnClick.
    if (m_Button && !std::exchange(m_ButtonInitialized, true))
        m_Button->onClick.Add(this, &CalendarDayCardGui::OnClick);
}

// Cards are matched by id, so a reward holding another object for the same card still counts.
// Without the shortcut manager no day is searched.
bool CalendarDayCardGui::IsSearched(const Day& day, const Engine::Ref<GameReward>& reward) const {
    if (day.claimed || day.missed || !m_ShortcutLocationManager) return false;
    const auto& search = m_ShortcutLocationManager->searchForItem();
    const auto card = reward.As<GameRewardCard>();
    return search && card && card->card() && card->card()->id() == search->id();
}

void CalendarDayCardGui::SetSearching(bool searched) {
    ShowSearch(m_SearchingHighlight, m_ProgressPart, m_ProgressBar, m_ProgressText, searched);
}

// Hiding returns before the search is read, since there may be none then. Showing dereferences
// both the manager and its search, so pass true only after IsSearched has found them.
void CalendarDayCardGui::ShowSearch(const Engine::Ref<Engine::Image>& highlight,
                                    const Engine::Ref<Engine::GameObject>& part, const Engine::Ref<Engine::Image>& bar,
                                    const Engine::Ref<Engine::Text>& text, bool shown) {
    if (highlight) highlight->gameObject().SetActive(shown);
    if (part) part->SetActive(shown);
    if (!shown) return;
    PulseSearchingHighlight(highlight);
    // What the day gives is not counted in: the bar shows what the player has now.
    const auto progress = EndRewardGUI::ProgressOf(*m_ShortcutLocationManager->searchForItem(), 0);
    // With 30 of 40 cards the bar is filled to 0.75; with 50 of 40 the ratio 1.25 is clamped to 1,
    // while the text keeps the real counts. A target of 0 gives an empty bar instead of a division
    // by zero.
    const float fill =
        progress.target > 0 ? static_cast<float>(progress.cards) / static_cast<float>(progress.target) : 0;
    if (bar) bar->SetFillAmount(std::clamp(fill, 0.f, 1.f));
    using Tarnwick::Core::NumberFormatting;
    // A target below 1 clears the text, so a card shown again does not keep the numbers of an
    // earlier search.
    if (text)
        text->SetText(progress.target < 1 ? std::string()
                                          : NumberFormatting::Format(progress.cards) + " / " +
                                                NumberFormatting::Format(progress.target));
}

void CalendarDayCardGui::PulseSearchingHighlight(const Engine::Ref<Engine::Image>& highlight) {
    // There is one handle for the tween, so the old one has to end before the handle is
    // overwritten; otherwise nothing could stop it.
    StopSearchingHighlight();
    if (!highlight) return;
    // An earlier pulse may have stopped midway, so the fade starts again from full alpha.
    highlight->SetAlpha(1);
    // Loops of -1 run without end, so the pulse lasts until StopSearchingHighlight kills it.
    m_SearchingHighlightTween =
        Engine::UiTweens::Fade(*highlight, kSearchingAlpha, kSearchingPulse).SetLoops(-1, Engine::LoopType::Yoyo);
}

void CalendarDayCardGui::StopSearchingHighlight() {
    if (m_SearchingHighlightTween.IsActive()) m_SearchingHighlightTween.Kill();
    m_SearchingHighlightTween = {};
}

// Day numbers count from 1 and the current index from 0. With index 4, day 5 is today, day 6 is
// tomorrow and day 7 gets the format.
const char* CalendarDayCardGui::DayLabelId(int32_t dayNumber, int32_t currentDayIndex, const char* format) {
    if (dayNumber == currentDayIndex + 1) return "ID_Today";
    if (dayNumber == currentDayIndex + 2) return "ID_Tomorrow";
    return format;
}

void CalendarDayCardGui::SetDayLabel(const Day& day) {
    if (!m_Day) return;
    m_Day->SetColor(day.isToday() ? KelvoColors::yellowCalendarToday() : Engine::Color{1, 1, 1, 1});
    const std::string id = DayLabelId(day.number, day.currentIndex, m_DayFormat.c_str());
    // Without localization the raw id is shown.
    if (!m_Localization) return m_Day->SetText(id);
    // Only the day format takes the number as an argument; the today and tomorrow texts are looked
    // up plain.
    m_Day->SetText(id == m_DayFormat
                       ? m_Localization->LocalizeFormat(id, {Tarnwick::Core::NumberFormatting::Format(day.number)})
                       : m_Localization->Localize(id));
}

// Narrows step by step, from card reward to card to hero card, and gives null as soon as one step
// fails.
Engine::Ref<Hero> CalendarDayCardGui::HeroOf(const Engine::Ref<GameReward>& reward) {
    const auto card = reward.As<GameRewardCard>();
    const auto heroCard = card && card->card() ? card->card().As<HeroCard>() : nullptr;
    return heroCard ? heroCard->hero() : nullptr;
}

void CalendarDayCardGui::BeforeHide() {
    // The flag is reset even without a button, so the next ShowDay can attach the click again.
    if (std::exchange(m_ButtonInitialized, false) && m_Button) m_Button->onClick.RemoveAll(this);
    StopSearchingHighlight();
    if (m_TodayHighlight) m_TodayHighlight->SetActive(false);
}

void CalendarDayCardGui::OnDestroy() {
    // The call is virtual, so a derived card also releases what its own BeforeHide handles.
    BeforeHide();
    Component::OnDestroy();
}

}  // namespace Kelvo
