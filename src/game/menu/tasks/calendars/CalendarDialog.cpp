/*
 * Fills a dialog with one calendar taken from the dialog cache, choosing one of three boards by
 * the number of days. Initialize does all the drawing: board, hint, day cards and then either the
 * claim part or the countdown. A claim does not change the dialog itself; the data's claimed event
 * runs Initialize again, which reads the new state. After that, Update keeps the countdown current
 * until the dialog is closed.
 */
#include "game/menu/tasks/calendars/CalendarDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardMediumGui.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardSmallGui.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardTwoSlotGui.h"
#include "game/menu/tasks/calendars/cards/CalendarRewardWideGui.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarDay.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

KELVO_REGISTER(CalendarDialog);

namespace {
// The longest calendars that the first two boards take: 7 days use the week's board, 8 to 14 the
// fortnight's, and 15 or more the month's.
constexpr int32_t kWeek = 7, kFortnight = 14;

template <class Card>
void SetShown(const Engine::Ref<Card>& card, bool shown) {
    if (card) card->gameObject().SetActive(shown);
}

// The wide card and the medium cards show a day alike; the two-slot card has its own call.
void ShowHeroDay(CalendarRewardWideGui& card, const CalendarDay& day, int32_t current) {
    card.InitializeCalendarDay(day, current);
}
void ShowHeroDay(CalendarRewardTwoSlotGui& card, const CalendarDay& day, int32_t current) {
    card.Initialize(day, current);
}
}  // namespace

void CalendarDialog::Describe(Engine::Type<CalendarDialog>& type) {
    type.Name("Kelvo::CalendarDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Title", &CalendarDialog::m_Title)
        .Field("m_7DayVariant", &CalendarDialog::m_7DayVariant)
        .Field("m_7HintNumber", &CalendarDialog::m_7HintNumber)
        .Field("m_7HintText", &CalendarDialog::m_7HintText)
        .Field("m_7Rewards", &CalendarDialog::m_7Rewards)
        .Field("m_7LastReward", &CalendarDialog::m_7LastReward)
        .Field("m_14DayVariant", &CalendarDialog::m_14DayVariant)
        .Field("m_14HintNumber", &CalendarDialog::m_14HintNumber)
        .Field("m_14HintText", &CalendarDialog::m_14HintText)
        .Field("m_14Rewards", &CalendarDialog::m_14Rewards)
        .Field("m_14LastReward", &CalendarDialog::m_14LastReward)
        .Field("m_30DayVariant", &CalendarDialog::m_30DayVariant)
        .Field("m_30HintText", &CalendarDialog::m_30HintText)
        .Field("m_30Rewards", &CalendarDialog::m_30Rewards)
        .Field("m_ClaimPart", &CalendarDialog::m_ClaimPart)
        .Field("m_ClaimButton", &CalendarDialog::m_ClaimButton)
        .Field("m_ClaimedPart", &CalendarDialog::m_ClaimedPart)
        .Field("m_NextRewardTimer", &CalendarDialog::m_NextRewardTimer)
        .Field("m_CloseButton", &CalendarDialog::m_CloseButton);
}

void CalendarDialog::Construct(Engine::Ref<CalendarsManager> calendarsManager, Engine::Ref<DialogCache> dialogCache) {
    m_CalendarsManager = std::move(calendarsManager);
    m_DialogCache = std::move(dialogCache);
}

// Initialize runs again after a claim, so click handlers added there would pile up. OnDestroy
// removes these.
void CalendarDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_ClaimButton) m_ClaimButton->onClick.Add(this, &CalendarDialog::OnClaimClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &CalendarDialog::OnCloseClicked);
}

// Needs m_Calendar to be set. When the last day gives several heroes the first one is named; when
// it gives none the name is empty.
std::string CalendarDialog::HeroName() const {
    const auto heroes = m_Calendar->lastDayHeroes();
    return heroes.empty() ? std::string() : heroes.front()->name();
}

void CalendarDialog::Initialize() {
    GUIDialog::Initialize();
    // Read anew on each pass, since the cache may hold another calendar the next time the dialog
    // opens. With none, the dialog is left as it was.
    m_Calendar = m_DialogCache->calendar();
    if (!m_Calendar) return;
    if (m_Title) m_Title->SetText(m_Calendar->calendarName());
    const auto days = static_cast<int32_t>(m_Calendar->days().size());
    // The three conditions exclude each other, so exactly one variant is active: 10 days switch on
    // the fortnight's board and switch off the others.
    if (m_7DayVariant) m_7DayVariant->SetActive(days <= kWeek);
    if (m_14DayVariant) m_14DayVariant->SetActive(days > kWeek && days <= kFortnight);
    if (m_30DayVariant) m_30DayVariant->SetActive(days > kFortnight);
    const std::string count = Tarnwick::Core::NumberFormatting::Format(days);
    const auto format = [this](const char* id, std::initializer_list<Tarnwick::Core::FormatArg> args) {
        return localization ? localization->LocalizeFormat(id, args) : std::string(id);
    };
    if (days <= kWeek) {
        if (m_7HintNumber) m_7HintNumber->SetText(count);
        if (m_7HintText) m_7HintText->SetText(format("ID_PlayForXAndReceiveHero", {count}));
        InitializeBoard(m_7Rewards, m_7LastReward, kWeek, days);
    } else if (days <= kFortnight) {
        if (m_14HintNumber) m_14HintNumber->SetText(count);
        if (m_14HintText) m_14HintText->SetText(format("ID_FinishXDayCalendarAndEvolveY", {count, HeroName()}));
        InitializeBoard(m_14Rewards, m_14LastReward, kFortnight, days);
    } else {
        if (m_30HintText) m_30HintText->SetText(format("ID_FinishXDayCalendarAndEvolveY", {count, HeroName()}));
        InitializeSmallCards(m_30Rewards, days);
    }
    const auto today = m_Calendar->currentDay();
    // A calendar without a current day counts as claimed, so no claim is offered and the back key
    // closes the dialog.
    m_IsClaimed = !today || today->claimed();
    if (m_ClaimPart) m_ClaimPart->SetActive(!m_IsClaimed);
    if (m_ClaimedPart) m_ClaimedPart->SetActive(m_IsClaimed);
    // Forced, because the number may equal the one shown last while the text belongs to another
    // calendar.
    if (m_IsClaimed) UpdateTime(m_Calendar->timeTillNext(), true);
}

// Cards before the board's last place show a day each, and those past the calendar's end are
// hidden. A 5-day calendar on the week's board fills cards 0 to 4, hides card 5, and hides both
// the plain and the hero card of the last place.
template <class Card, class HeroCard>
void CalendarDialog::InitializeBoard(const std::vector<Engine::Ref<Card>>& cards, const Engine::Ref<HeroCard>& heroCard,
                                     int32_t boardDays, int32_t days) {
    const int32_t current = m_Calendar->currentDayIndex();
    const auto& calendarDays = m_Calendar->days();
    const size_t plain = std::min<size_t>(static_cast<size_t>(boardDays - 1), cards.size());
    for (size_t i = 0; i < plain; ++i) {
        const bool shown = static_cast<int32_t>(i) < days;
        SetShown(cards[i], shown);
        if (shown && cards[i]) cards[i]->InitializeCalendarDay(*calendarDays[i], current);
    }
    // The last day of a full board takes the hero's card when it gives a hero's cards, else a card like the others.
    const auto last = static_cast<size_t>(boardDays - 1);
    const auto* lastPlain = cards.size() > last ? &cards[last] : nullptr;
    // Only a full board can use the hero's card, so a shorter calendar shows its last day on a
    // plain card even when that day gives a hero.
    const bool withHero = days == boardDays && !m_Calendar->lastDayHeroes().empty();
    if (lastPlain) SetShown(*lastPlain, days == boardDays && !withHero);
    SetShown(heroCard, withHero);
    // On a shorter calendar there is no day at index `last`, so reading it below would run past
    // the end of the list.
    if (days != boardDays) return;
    if (withHero && heroCard)
        ShowHeroDay(*heroCard, *calendarDays[last], current);
    else if (lastPlain && *lastPlain)
        (*lastPlain)->InitializeCalendarDay(*calendarDays[last], current);
}

void CalendarDialog::InitializeSmallCards(const std::vector<Engine::Ref<CalendarRewardSmallGui>>& cards, int32_t days) {
    const int32_t current = m_Calendar->currentDayIndex();
    for (size_t i = 0; i < cards.size(); ++i) {
        // The loop runs over the cards, so this test also keeps the index within the calendar's
        // days.
        const bool shown = static_cast<int32_t>(i) < days;
        SetShown(cards[i], shown);
        if (shown && cards[i]) cards[i]->InitializeCalendarDay(*m_Calendar->days()[i], current);
    }
}

// Rewrites the text only when the number in the relevant unit changes, which spares formatting it
// every frame. With a unit of 3600 seconds, 7300 and 7250 both give 2, so the second call does
// nothing.
void CalendarDialog::UpdateTime(int32_t remainingSeconds, bool forced) {
    const int32_t value = remainingSeconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(remainingSeconds);
    if (!m_NextRewardTimer || (value == m_ShownTime && !forced)) return;
    m_ShownTime = value;
    if (!localization) return m_NextRewardTimer->SetText("ID_NextRewardInX");
    const std::string time = Tarnwick::Core::NumberFormatting::FormatTime(remainingSeconds, *localization);
    m_NextRewardTimer->SetText(localization->LocalizeFormat("ID_NextRewardInX", {time}));
}

void CalendarDialog::Update() {
    // The countdown runs only once today is claimed; until then the claim part is shown instead.
    if (m_Calendar && m_IsClaimed && gameObject().activeInHierarchy()) UpdateTime(m_Calendar->timeTillNext(), false);
}

// Nothing is redrawn here: the switch to the claimed part waits for the CalendarRewardClaimed
// event.
void CalendarDialog::OnClaimClicked() {
    if (m_Calendar) m_Calendar->Claim(0);
}

void CalendarDialog::OnCloseClicked() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void CalendarDialog::OnBack() {
    // The back key never leaves today's reward unclaimed.
    if (m_IsClaimed)
        OnCloseClicked();
    else
        OnClaimClicked();
}

// The calendar's id is ignored, so a claim on any calendar redraws this one from its current
// state.
void CalendarDialog::OnClaimed(const std::string&) { Initialize(); }

void CalendarDialog::ConnectEvents() {
    GUIDialog::ConnectEvents();
    // The data may be absent, in which case nothing is subscribed. The flag is set all the same,
    // so the disconnect tests the data again.
    if (const auto& data = m_CalendarsManager->data())
        data->CalendarRewardClaimed.Add(this, &CalendarDialog::OnClaimed);
    m_Connected = true;
}

void CalendarDialog::DisconnectEvents() {
    if (std::exchange(m_Connected, false))
        if (const auto& data = m_CalendarsManager->data()) data->CalendarRewardClaimed.RemoveAll(this);
    GUIDialog::DisconnectEvents();
}

// Every card on all three boards is told, whichever board was in use, so no record is needed of
// the variant last shown. The week's cards have a type of their own and need a separate loop.
void CalendarDialog::OnDisable() {
    GUIDialog::OnDisable();
    for (const auto& card : m_7Rewards)
        if (card) card->BeforeHide();
    for (const auto* cards : {&m_14Rewards, &m_30Rewards})
        for (const auto& card : *cards)
            if (card) card->BeforeHide();
    if (m_7LastReward) m_7LastReward->BeforeHide();
    if (m_14LastReward) m_14LastReward->BeforeHide();
}

void CalendarDialog::OnDestroy() {
    // Run again here in case the dialog is destroyed while still connected; m_Connected keeps a
    // repeat from touching the data's event.
    DisconnectEvents();
    GUIDialog::OnDestroy();
    if (m_ClaimButton) m_ClaimButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
}

}  // namespace Kelvo
