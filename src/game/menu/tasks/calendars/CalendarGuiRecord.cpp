/*
 * Fills one calendar row and keeps its clocks and hero pictures running. Initialize takes a
 * calendar, sets every part from it and decides through two flags which countdowns Update goes on
 * refreshing each frame. BeforeHide undoes what Initialize started, the click handlers and the
 * hero carousel, so a pooled row can be given another calendar; OnDestroy goes through it too.
 * Taps lead out of the row: one puts the calendar in the dialog cache and shows the calendar
 * dialog, the other opens the details of the hero in view.
 */
#include "game/menu/tasks/calendars/CalendarGuiRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/chrome/CountdownText.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/tasks/calendars/CalendarDaysLeft.h"
#include "game/menu/tasks/calendars/CalendarDialog.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardSmallGui.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/calendars/CalendarRarityGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

KELVO_REGISTER(CalendarGuiRecord);

void CalendarGuiRecord::Describe(Engine::Type<CalendarGuiRecord>& type) {
    type.Name("Kelvo::CalendarGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &CalendarGuiRecord::m_Button)
        .Field("m_Notification", &CalendarGuiRecord::m_Notification)
        .Field("m_Title", &CalendarGuiRecord::m_Title)
        .Field("m_TimeText", &CalendarGuiRecord::m_TimeText)
        .Field("m_RewardRecords", &CalendarGuiRecord::m_RewardRecords)
        .Field("m_LastRewardBottomLayerPart", &CalendarGuiRecord::m_LastRewardBottomLayerPart)
        .Field("m_LastRewardTodayHighlightBottomLayerPart",
               &CalendarGuiRecord::m_LastRewardTodayHighlightBottomLayerPart)
        .Field("m_LastRewardRarityGlowBackground", &CalendarGuiRecord::m_LastRewardRarityGlowBackground)
        .Field("m_LastRewardHeroGroup", &CalendarGuiRecord::m_LastRewardHeroGroup)
        .Field("m_LastRewardHeroImage", &CalendarGuiRecord::m_LastRewardHeroImage)
        .Field("m_LastRewardLoading", &CalendarGuiRecord::m_LastRewardLoading)
        .Field("m_LastRewardButton", &CalendarGuiRecord::m_LastRewardButton)
        .Field("m_LastRewardTodayHighlight", &CalendarGuiRecord::m_LastRewardTodayHighlight)
        .Field("m_LastRewardRarityGradient", &CalendarGuiRecord::m_LastRewardRarityGradient)
        .Field("m_LastRewardAmount", &CalendarGuiRecord::m_LastRewardAmount)
        .Field("m_LastRewardDay", &CalendarGuiRecord::m_LastRewardDay)
        .Field("m_LastRewardClaimed", &CalendarGuiRecord::m_LastRewardClaimed)
        .Field("m_XDaysPart", &CalendarGuiRecord::m_XDaysPart)
        .Field("m_TimeTillLast", &CalendarGuiRecord::m_TimeTillLast)
        .Field("m_TodayPart", &CalendarGuiRecord::m_TodayPart)
        .Field("m_ClaimPart", &CalendarGuiRecord::m_ClaimPart)
        .Field("m_ClaimedPart", &CalendarGuiRecord::m_ClaimedPart)
        .Field("m_TimeTillNext", &CalendarGuiRecord::m_TimeTillNext)
        .Field("m_NextArrow", &CalendarGuiRecord::m_NextArrow);
}

// Everything but the GUI module is optional. Without a menu there is no dialog reference, and
// OnClick then does nothing.
void CalendarGuiRecord::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                  Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                  Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                  Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                  Engine::Optional<Engine::Ref<HeroBigTextureManager>> heroBigTextureManager) {
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule);
    m_DialogCache = std::move(dialogCache.value);
    if (menu.value) m_CalendarDialog = menu.value->Reference<CalendarDialog>();
    m_Details = RewardDetails::Of(m_DialogCache, m_GuiModule, menu.value);
    m_Heroes.Use(std::move(heroBigTextureManager.value));
}

// Can run again on a row that is already showing: the parts are all set anew, while the click
// handlers are added once until BeforeHide. The calendar must not be null, as it is read at once.
void CalendarGuiRecord::Initialize(Engine::Ref<Calendar> calendar) {
    m_Calendar = std::move(calendar);
    m_IsExpireCalendar = m_Calendar->isTimeLimitedCalendar();
    if (m_Notification) m_Notification->SetActive(m_Calendar->hasNotification());
    if (m_Title) {
        m_Title->SetText(m_Calendar->calendarName());
        m_Title->SetColor(m_IsExpireCalendar ? KelvoColors::goldCalendar() : KelvoColors::azure());
    }
    if (m_TimeText) m_TimeText->gameObject().SetActive(m_IsExpireCalendar);
    // Forced, because the text may still hold the time of the calendar this row showed before.
    if (m_IsExpireCalendar) UpdateTime(m_Calendar->remainingSeconds(), true);
    FillDays();
    FillDaysLeft();
    const bool canClaim = m_Calendar->canClaim();
    if (m_ClaimPart) m_ClaimPart->SetActive(canClaim);
    // The claim prompt and the wait for the next day exclude each other. With a day to claim, the
    // claimed part is hidden and the next-reward countdown stands still until Initialize runs
    // again.
    m_UpdatingTime = !canClaim;
    if (m_ClaimedPart) m_ClaimedPart->SetActive(m_UpdatingTime);
    if (m_UpdatingTime) UpdateNextRewardTime(m_Calendar->timeTillNext(), true);
    // The flag is set and tested in one go, so a second Initialize leaves here and a tap is not
    // handled twice.
    if (std::exchange(m_ConnectedEvents, true)) return;
    if (m_Button) m_Button->onClick.Add(this, &CalendarGuiRecord::OnClick);
    if (m_LastRewardButton) m_LastRewardButton->onClick.Add(this, &CalendarGuiRecord::OnLastRewardClick);
}

void CalendarGuiRecord::FillDays() {
    const int32_t current = m_Calendar->currentDayIndex();
    // The calendar picks which days to show, given the number of cells, and may return fewer. With
    // five cells and three days, cells 0 to 2 are filled and cells 3 and 4 are hidden.
    const auto window = m_Calendar->GetActualRewardsToShow(static_cast<int32_t>(m_RewardRecords.size()));
    for (size_t i = 0; i < m_RewardRecords.size(); ++i) {
        const auto& cell = m_RewardRecords[i];
        // An unassigned cell still uses up its index, so the day at that place in the window is
        // not shown in the small cells.
        if (!cell) continue;
        cell->gameObject().SetActive(i < window.size());
        if (i < window.size()) cell->InitializeCalendarDay(*window[i], current);
    }
    if (const auto last = m_Calendar->lastDay()) InitializeLastReward(*last, current);
}

// Fills the last day's slot, which is built around heroes: if the last day has none, its button
// and bottom layer are hidden, the carousel stops and the rest of the slot is left as it was.
void CalendarGuiRecord::InitializeLastReward(const CalendarDay& day, int32_t currentDayIndex) {
    const auto heroes = m_Calendar->lastDayHeroes();
    if (m_LastRewardButton) m_LastRewardButton->gameObject().SetActive(!heroes.empty());
    if (m_LastRewardBottomLayerPart) m_LastRewardBottomLayerPart->SetActive(!heroes.empty());
    if (heroes.empty()) {
        if (m_LastRewardTodayHighlight) m_LastRewardTodayHighlight->SetActive(false);
        return m_Heroes.Stop();
    }
    // Day numbers count from 1 and the current index from 0, so index 6 means that day 7 is today.
    const bool today = day.dayNumber() == currentDayIndex + 1;
    // A claimed last day loses its highlight, though its label stays in today's colour, which
    // depends on the date alone.
    const bool highlighted = today && !day.claimed();
    if (m_LastRewardTodayHighlight) m_LastRewardTodayHighlight->SetActive(highlighted);
    if (m_LastRewardTodayHighlightBottomLayerPart) m_LastRewardTodayHighlightBottomLayerPart->SetActive(highlighted);
    if (m_LastRewardRarityGlowBackground)
        m_LastRewardRarityGlowBackground->SetColor(CalendarRarityGui::GetGlowColor(day.rarity()));
    if (m_LastRewardRarityGradient)
        m_LastRewardRarityGradient->SetColor(CalendarRarityGui::GetGradientColor(day.rarity()));
    // A row shown again keeps its turns going; another calendar's heroes start over.
    if (!m_Heroes.running() || m_ShownHeroes != heroes) {
        // Kept to compare with on the next Initialize, so that the same heroes do not begin their
        // turns again while the carousel is running.
        m_ShownHeroes = heroes;
        // Copied so that the callback holds the image itself and needs nothing from the row.
        const auto image = m_LastRewardHeroImage;
        m_Heroes.Start(heroes, image, m_LastRewardHeroGroup, m_LastRewardLoading,
                       [image](const Engine::Ref<Hero>& hero) {
                           // Heroes' faces sit at different places in their pictures, so the image
                           // is moved by the offset of the hero it is given.
                           if (const auto rect = image ? image->GetComponent<Engine::RectTransform>() : nullptr)
                               rect->SetAnchoredPosition(hero->faceOffsetForMissionProgress());
                       });
    }
    if (m_LastRewardClaimed) m_LastRewardClaimed->SetActive(day.claimed());
    // Only the first reward's amount is written; with no reward, or a null first one, the text
    // keeps what it had.
    if (m_LastRewardAmount && !day.rewards().empty() && day.rewards().front())
        m_LastRewardAmount->SetText(Tarnwick::Core::NumberFormatting::Format(day.rewards().front()->amount()));
    if (!m_LastRewardDay) return;
    m_LastRewardDay->SetColor(today ? KelvoColors::yellowCalendarToday() : Engine::Color(1, 1, 1, 1));
    m_LastRewardDay->SetText(LastDayLabel(day.dayNumber(), currentDayIndex));
}

// With current index 5, day 6 is today, day 7 is tomorrow and day 9 takes the numbered label with
// 9 filled in. A last day already past gets the numbered label as well.
std::string CalendarGuiRecord::LastDayLabel(int32_t dayNumber, int32_t currentDayIndex) const {
    const char* id = dayNumber == currentDayIndex + 1   ? "ID_Today"
                     : dayNumber == currentDayIndex + 2 ? "ID_Tomorrow"
                                                        : "ID_DayX";
    // Without localization the bare text id is shown.
    if (!m_Localization) return id;
    const std::string number = Tarnwick::Core::NumberFormatting::Format(dayNumber);
    return std::string(id) == "ID_DayX" ? m_Localization->LocalizeFormat(id, {number}) : m_Localization->Localize(id);
}

void CalendarGuiRecord::FillDaysLeft() {
    CalendarDaysLeft::Show(m_Calendar->daysTillFinal(), m_XDaysPart.get(), m_TodayPart.get(), m_TimeTillLast.get(),
                           m_Localization.get());
}

// Negative or otherwise out-of-range times go through Clamp before they are written. Update passes
// false for forced, Initialize true.
void CalendarGuiRecord::UpdateTime(int64_t remaining, bool forced) {
    m_ExpiryTime.Write(m_TimeText.get(), m_Localization.get(), CountdownText::Clamp(remaining), forced,
                       "ID_ExpiresInX");
}

// Unlike the expiry time, this text is placed together with the arrow icon, so both are handed
// over.
void CalendarGuiRecord::UpdateNextRewardTime(int64_t remaining, bool forced) {
    m_NextRewardTime.WriteBeside(m_NextArrow.get(), m_TimeTillNext.get(), m_Localization.get(),
                                 CountdownText::Clamp(remaining), forced, "ID_NextRewardInX");
}

// Runs each frame. The carousel comes before the calendar check, and each countdown is refreshed
// only if Initialize turned it on for this calendar.
void CalendarGuiRecord::Update() {
    m_Heroes.Update();
    if (!m_Calendar) return;
    if (m_UpdatingTime) UpdateNextRewardTime(m_Calendar->timeTillNext(), false);
    if (m_IsExpireCalendar) UpdateTime(m_Calendar->remainingSeconds(), false);
}

void CalendarGuiRecord::OnClick() {
    if (!m_Calendar || !m_CalendarDialog) return;
    // ShowDialog is given no calendar, so the tapped one goes into the cache before the dialog is
    // shown.
    if (m_DialogCache) m_DialogCache->SetCalendar(m_Calendar);
    if (const auto dialog = m_CalendarDialog->Value()) m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void CalendarGuiRecord::OnLastRewardClick() {
    // The hero is whichever one the carousel has in view at the tap; between heroes there may be
    // none, and the tap is ignored. Forget lets the details open without the row waiting for them.
    if (const auto hero = m_Heroes.shownHero()) OpenHeroFullDetail(m_Details, hero).Forget();
}

// Called when the row goes back to its pool and again from OnDestroy, so it has to bear being run
// twice or without an Initialize before it. The calendar itself stays set.
void CalendarGuiRecord::BeforeHide() {
    if (std::exchange(m_ConnectedEvents, false)) {
        if (m_Button) m_Button->onClick.RemoveAll(this);
        if (m_LastRewardButton) m_LastRewardButton->onClick.RemoveAll(this);
    }
    m_Heroes.Stop();
    // An empty list lets go of the heroes and differs from the next calendar's heroes, so these
    // start from the first turn.
    m_ShownHeroes.clear();
    // A row rented again for another calendar starts with its last day unmarked.
    if (m_LastRewardTodayHighlight) m_LastRewardTodayHighlight->SetActive(false);
    // The small cells hold state of their own and are wound down with the row.
    for (const auto& cell : m_RewardRecords)
        if (cell) cell->BeforeHide();
}

void CalendarGuiRecord::OnDestroy() {
    // Handlers and the carousel are released while the component is still whole, before the base
    // class tears it down.
    BeforeHide();
    Component::OnDestroy();
}

}  // namespace Kelvo
