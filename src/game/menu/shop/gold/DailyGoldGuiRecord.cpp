/*
 * Drives a shop card that takes one of four looks, chosen by the state passed to Initialize.
 * Initialize switches the parts, fills in the gold or the plan lines, writes both countdowns and
 * connects the button. From then on Update refreshes the countdown of the current look and steps
 * the plan ticker, while OnClick acts on the stored state. BeforeHide disconnects the button and
 * stops Update, so Initialize has to run again before the card is next shown. Gold, offers and
 * remaining seconds all come from the daily gold manager.
 */
#include "game/menu/shop/gold/DailyGoldGuiRecord.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/liveops/dailygold/DailyGoldOffer.h"
#include "game/menu/offers/dailygold/DailyGoldInfoDialog.h"
#include "game/menu/shop/gold/DailyGoldInfoGui.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldGuiRecord);

namespace {
using Format = Tarnwick::Core::NumberFormatting;
using State = DailyGoldManager::State;
// The offsets are anchored y positions. At rest the first plan sits at 0 or 56 and the second at
// -56 or 0, so exactly one of them is in the visible line at 0.
constexpr float kIconGap = 8, kSecondLine = -56, kLineAbove = 56;
// The two plans take turns in the card's line.
constexpr float kTickerSeconds = 2, kSlideSeconds = 0.6f;
}  // namespace

void DailyGoldGuiRecord::Describe(Engine::Type<DailyGoldGuiRecord>& type) {
    using R = DailyGoldGuiRecord;
    type.Name("Kelvo::DailyGoldGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_DetailsPart", &R::m_DetailsPart)
        .Field("m_ExclamationMark", &R::m_ExclamationMark)
        .Field("m_OneOfferPart", &R::m_OneOfferPart)
        .Field("m_OneOffer", &R::m_OneOffer)
        .Field("m_TwoOffersPart", &R::m_TwoOffersPart)
        .Field("m_TwoOffers", &R::m_TwoOffers)
        .Field("m_ClaimPart", &R::m_ClaimPart)
        .Field("m_ClaimGoldIcon", &R::m_ClaimGoldIcon)
        .Field("m_ClaimGoldValue", &R::m_ClaimGoldValue)
        .Field("m_ClaimedPart", &R::m_ClaimedPart)
        .Field("m_TimeText", &R::m_TimeText)
        .Field("m_WatchAdPart", &R::m_WatchAdPart)
        .Field("m_MissedGoldIcon", &R::m_MissedGoldIcon)
        .Field("m_MissedGoldValue", &R::m_MissedGoldValue)
        .Field("m_ExpireTimeText", &R::m_ExpireTimeText)
        .Field("m_WatchAdIcon", &R::m_WatchAdIcon);
}

// The card's methods test these references for null before use, so without one of them the step
// that needs it is skipped.
void DailyGoldGuiRecord::Construct(Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                   Engine::Optional<Engine::Ref<DailyGoldInfoDialog>> infoDialog) {
    m_DailyGoldManager = std::move(dailyGoldManager.value);
    m_Localization = std::move(localization.value);
    m_GuiModule = std::move(guiModule.value);
    m_DailyGoldInfoDialog = std::move(infoDialog.value);
}

// May be called again while the card is shown, to move it to another state: each part is set on or
// off explicitly, so nothing of the former look stays on.
void DailyGoldGuiRecord::Initialize(State state) {
    m_State = state;
    m_Initialized = true;
    if (m_DetailsPart) m_DetailsPart->SetActive(state == State::Details);
    if (m_ClaimPart) m_ClaimPart->SetActive(state == State::Claim);
    if (m_ClaimedPart) m_ClaimedPart->SetActive(state == State::Claimed);
    if (m_WatchAdPart) m_WatchAdPart->SetActive(state == State::Missed);
    if (m_Button) m_Button->SetInteractable(state != State::Claimed);
    if (state == State::Details) InitializeDetails();
    if (state == State::Claim) SetGold(m_ClaimGoldIcon.get(), m_ClaimGoldValue.get());
    if (state == State::Missed) SetGold(m_MissedGoldIcon.get(), m_MissedGoldValue.get());
    const auto& data = m_DailyGoldManager ? m_DailyGoldManager->data() : nullptr;
    // Both countdowns run to midnight, and without data they start from 0 seconds.
    const int32_t seconds = data ? data->secondsTillMidnight() : 0;
    // Both texts are written with the forced flag whatever the state; Update later writes only the
    // one that belongs to the current state, unforced.
    if (m_TimeText && m_Localization) m_NextPortion.Write(*m_TimeText, *m_Localization, seconds, true, true);
    if (m_ExpireTimeText && m_Localization) m_Expiry.Write(*m_ExpireTimeText, *m_Localization, seconds, true, true);
    // The exchange connects the handler on the first call only. A second one would make a single
    // tap claim or open the dialog twice.
    if (m_Button && !std::exchange(m_ClickConnected, true)) m_Button->onClick.Add(this, &DailyGoldGuiRecord::OnClick);
}

// Fills the plan lines from the manager's offers, either one fixed line or a pair that the ticker
// slides.
void DailyGoldGuiRecord::InitializeDetails() {
    if (m_ExclamationMark) m_ExclamationMark->SetText("!");
    if (!m_DailyGoldManager || !m_Localization) return;
    const auto offers = m_DailyGoldManager->GetOffers();
    const auto line = [&](size_t i) {
        // A line without an offer gets an empty text, so a slot never keeps the plan it showed
        // before.
        if (i >= offers.size()) return std::string();
        return m_Localization->LocalizeFormat("ID_XInTotalForOnlyY",
                                              {Format::Format(offers[i]->totalGold()), offers[i]->formattedPrice()});
    };
    // No offers at all also takes the two-line branch, where both lines are then written empty.
    const bool one = offers.size() == 1;
    if (m_OneOfferPart) m_OneOfferPart->SetActive(one);
    if (m_TwoOffersPart) m_TwoOffersPart->SetActive(!one);
    if (one) {
        if (m_OneOffer) m_OneOffer->Initialize(line(0), *m_Localization);
        return;
    }
    // A slide still running would go on moving the lines after they are put back below, so it is
    // ended first.
    CompleteTicker();
    // The first plan gets its full two seconds before the first slide.
    m_AnimationTime = 0;
    for (size_t i = 0; i < m_TwoOffers.size(); ++i) {
        if (!m_TwoOffers[i]) continue;
        m_TwoOffers[i]->Initialize(line(i), *m_Localization);
        // Only y is reset: the first line goes to 0, any later one to -56, and x stays as laid
        // out.
        if (const auto& rect = m_TwoOffers[i]->rectTransform())
            rect->SetAnchoredPosition({rect->anchoredPosition().x, i == 0 ? 0.f : kSecondLine});
    }
}

// The claim look and the missed look both show the gold of the manager's data; only the icon and
// text passed in differ.
void DailyGoldGuiRecord::SetGold(Engine::Image* icon, Engine::Text* value) {
    const auto& data = m_DailyGoldManager ? m_DailyGoldManager->data() : nullptr;
    if (icon && value && data)
        Tarnwick::Core::GuiTools::CenterIconAndAmount(*icon, *value, Format::Format(data->gold()), kIconGap);
}

void DailyGoldGuiRecord::Update() {
    // BeforeHide clears the flag, so a hidden card neither writes countdowns nor starts slides.
    if (!m_Initialized || !m_Localization || !m_DailyGoldManager) return;
    const int32_t seconds = m_DailyGoldManager->data()->secondsTillMidnight();
    if (m_State == State::Claimed && m_TimeText)
        m_NextPortion.Write(*m_TimeText, *m_Localization, seconds, true, false);
    if (m_State == State::Missed && m_ExpireTimeText)
        m_Expiry.Write(*m_ExpireTimeText, *m_Localization, seconds, true, false);
    m_AnimationTime += Engine::Time::deltaTime();
    if (m_AnimationTime < kTickerSeconds) return;
    // Restarting from 0 drops the overshoot: a step taken at 2.03 s loses the 0.03 s, so steps are
    // never less than two seconds apart.
    m_AnimationTime = 0;
    if (m_TwoOffersPart && m_TwoOffersPart->activeSelf()) StepTicker();
}

// Takes its direction from where the first line rests, so no separate flag for the visible plan
// has to be kept in step.
void DailyGoldGuiRecord::StepTicker() {
    CompleteTicker();
    if (m_TwoOffers.size() < 2 || !m_TwoOffers[0] || !m_TwoOffers[1]) return;
    const auto& first = m_TwoOffers[0]->rectTransform();
    const auto& second = m_TwoOffers[1]->rectTransform();
    if (!first || !second) return;
    // The threshold is 28, halfway between the two rests. With the first line at 0 it moves up to
    // 56 and the second rises from -56 to 0; at the next step the first is at 56, so it returns to
    // 0 and the second drops to -56.
    const bool firstShown = first->anchoredPosition().y < kLineAbove / 2;
    m_TweenList.push_back(Engine::UiTweens::AnchoredY(*first, firstShown ? kLineAbove : 0.f, kSlideSeconds));
    m_TweenList.push_back(Engine::UiTweens::AnchoredY(*second, firstShown ? 0.f : kSecondLine, kSlideSeconds));
}

void DailyGoldGuiRecord::CompleteTicker() {
    // Completing puts each line at its end position, so StepTicker reads a resting y of 0 or 56
    // and not one from the middle of a slide.
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Complete();
    // Finished slides are dropped here too, so the list holds at most the two of the latest step.
    m_TweenList.clear();
}

void DailyGoldGuiRecord::OnClick() {
    if (!m_DailyGoldManager) return;
    switch (m_State) {
        case State::Details:
            if (m_GuiModule && m_DailyGoldInfoDialog)
                m_GuiModule->ShowDialog(m_DailyGoldInfoDialog.As<Tarnwick::Core::GUIDialog>());
            break;
        case State::Claim:
            // The last-day flag is read at the moment of the tap, not when the card was set up.
            m_DailyGoldManager->ClaimTodayReward(m_DailyGoldManager->data()->isLastDay());
            break;
        case State::Missed:
            m_DailyGoldManager->StartWatchingAd();
            break;
        // Initialize makes the button non-interactable in this state, and a tap that came through
        // would still do nothing.
        case State::Claimed:
            break;
    }
}

// Leaves the lines at rest and clears the connected flag, which lets the next Initialize connect
// the button again.
void DailyGoldGuiRecord::BeforeHide() {
    CompleteTicker();
    if (m_Button && std::exchange(m_ClickConnected, false))
        m_Button->onClick.Remove(this, &DailyGoldGuiRecord::OnClick);
    m_Initialized = false;
}

void DailyGoldGuiRecord::OnDestroy() {
    // Covers a card destroyed without BeforeHide; after BeforeHide the flag is false and nothing
    // is removed twice.
    if (m_Button && m_ClickConnected) m_Button->onClick.Remove(this, &DailyGoldGuiRecord::OnClick);
    Component::OnDestroy();
}

}  // namespace Kelvo
