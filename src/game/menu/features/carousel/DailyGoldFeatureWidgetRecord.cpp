/*
 * Shows the daily gold offer in a feature widget, with one part for each of the states Details,
 * Claim and Missed. Initialize takes the state from the feature data, ApplyState switches the
 * parts and writes their texts, and OnButtonClicked acts by the same state. In Details two offer
 * lines take turns in a strip, moved by a timer in Update. The record is pooled, so the price
 * subscription and the running tweens are ended before it goes back.
 */
#include "game/menu/features/carousel/DailyGoldFeatureWidgetRecord.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/dailygold/DailyGoldOffer.h"
#include "game/liveops/store/KelvoIAPManager.h"
#include "game/menu/features/section/FeatureDataKinds.h"
#include "game/menu/offers/dailygold/DailyGoldInfoDialog.h"
#include "game/model/data/store/DailyGoldData.h"

namespace Kelvo {

KELVO_REGISTER(DailyGoldFeatureWidgetRecord);

namespace {

void SetShown(const Engine::Ref<Engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Null for a missing text, which lets the callers skip the line.
Engine::RectTransform* RectOf(const Engine::Ref<Engine::Text>& text) {
    return text ? text->GetComponent<Engine::RectTransform>().get() : nullptr;
}

// Only the height changes; the x set in the layout is kept.
void PlaceLine(const Engine::Ref<Engine::Text>& text, float y) {
    if (auto* rect = RectOf(text)) rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

void DailyGoldFeatureWidgetRecord::Describe(Engine::Type<DailyGoldFeatureWidgetRecord>& type) {
    using R = DailyGoldFeatureWidgetRecord;
    type.Name("Kelvo::DailyGoldFeatureWidgetRecord")
        .Base<FeatureWidgetRecord>()
        .Field("m_DetailsPart", &R::m_DetailsPart)
        .Field("m_OfferText", &R::m_OfferText)
        .Field("m_SecondOfferText", &R::m_SecondOfferText)
        .Field("m_ClaimPart", &R::m_ClaimPart)
        .Field("m_ClaimGoldValue", &R::m_ClaimGoldValue)
        .Field("m_WatchAdPart", &R::m_WatchAdPart)
        .Field("m_MissedGoldValue", &R::m_MissedGoldValue)
        .Field("m_ExpireTimeText", &R::m_ExpireTimeText);
}

void DailyGoldFeatureWidgetRecord::Construct(
    Engine::Optional<Engine::Ref<DailyGoldManager>> dailyGoldManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<KelvoIAPManager>> kelvoIapManager) {
    m_KelvoIapManager = std::move(kelvoIapManager.value);
    m_DailyGoldManager = std::move(dailyGoldManager.value);
    m_GuiModule = std::move(guiModule.value);
    m_Localization = std::move(localization.value);
    // Without a menu the reference stays null, and a click in Details opens nothing.
    if (menu.value) m_DailyGoldInfoDialog = menu.value->Reference<DailyGoldInfoDialog>();
}

void DailyGoldFeatureWidgetRecord::Initialize(Engine::Ref<FeatureData> data) {
    FeatureWidgetRecord::Initialize(data);
    // Data of another kind leaves the state as it was. The price subscription below is made in
    // either case.
    if (const auto gold = data.As<DailyGoldFeatureData>()) ApplyState(gold->state());
    ConnectPrices(true);
}

void DailyGoldFeatureWidgetRecord::ConnectPrices(bool connect) {
    // The flag makes repeated calls harmless to the subscription: a second Initialize does not add
    // the handler twice, and a destroy after the return to the pool does not remove it again.
    // Without a store manager the flag stays false.
    if (!m_KelvoIapManager || connect == m_ConnectedEventsDailyGold) return;
    m_ConnectedEventsDailyGold = connect;
    if (connect)
        m_KelvoIapManager->PricesUpdated.Add(this, &DailyGoldFeatureWidgetRecord::OnPricesUpdated);
    else
        m_KelvoIapManager->PricesUpdated.Remove(this, &DailyGoldFeatureWidgetRecord::OnPricesUpdated);
}

void DailyGoldFeatureWidgetRecord::OnPricesUpdated(bool) {
    // Prices appear only in the offer lines. In another state nothing is written, since ApplyState
    // writes the offer afresh on entering Details.
    if (m_State == State::Details) WriteOffer();
}

// At most one part is shown; Claimed shows none of the three.
void DailyGoldFeatureWidgetRecord::ApplyState(State state) {
    m_State = state;
    SetShown(m_DetailsPart, state == State::Details);
    SetShown(m_ClaimPart, state == State::Claim);
    SetShown(m_WatchAdPart, state == State::Missed);
    const auto& data = m_DailyGoldManager ? m_DailyGoldManager->data() : nullptr;
    // Without data the amount is an empty text, which replaces whatever a pooled record showed
    // before.
    const std::string gold = data ? Tarnwick::Core::NumberFormatting::Format(data->gold()) : std::string();
    if (state == State::Claim && m_ClaimGoldValue) m_ClaimGoldValue->SetText(gold);
    if (state == State::Missed) {
        if (m_MissedGoldValue) m_MissedGoldValue->SetText(gold);
        if (data)
            m_ShownTime.Write(m_ExpireTimeText.get(), m_Localization.get(), data->secondsTillMidnight(), true,
                              "ID_DailyGoldExpiresInX");
    }
    if (state == State::Details) {
        // The lines return to their starting places before new texts are written, so a reused
        // record begins with the first offer in view.
        ResetSlide();
        WriteOffer();
    }
}

void DailyGoldFeatureWidgetRecord::WriteOffer() {
    if (!m_OfferText || !m_Localization || !m_DailyGoldManager) return;
    const auto offers = m_DailyGoldManager->GetOffers();
    // An index past the end or a null offer gives an empty line. With a single offer, line(0) has
    // its text and line(1) is empty.
    const auto line = [&](size_t index) {
        if (index >= offers.size() || !offers[index]) return std::string();
        const auto& offer = *offers[index];
        return m_Localization->LocalizeFormat(
            "ID_XInTotalForOnlyY",
            {Tarnwick::Core::NumberFormatting::Format(offer.totalGold()), offer.formattedPrice()});
    };
    m_OfferText->SetText(line(0));
    // One plan fills the strip alone; none or two take turns, an absent one leaving its line empty.
    if (!m_SecondOfferText) return;
    m_SecondOfferText->gameObject().SetActive(offers.size() != 1);
    m_SecondOfferText->SetText(line(1));
}

void DailyGoldFeatureWidgetRecord::ResetSlide() {
    // Running tweens are ended first, as they would otherwise go on moving the lines after they
    // are placed.
    FinishTweens();
    m_AnimationTime = 0;
    PlaceLine(m_OfferText, 0);
    PlaceLine(m_SecondOfferText, -kLineHeight);
}

// Moves both lines up by one line height or both back down. From the start, the first goes from 0
// to kLineHeight and the second from -kLineHeight to 0; the next call reverses both. With one
// offer the second line is inactive, and the first stays still.
void DailyGoldFeatureWidgetRecord::Slide() {
    auto* first = RectOf(m_OfferText);
    auto* second = RectOf(m_SecondOfferText);
    if (!first || !second || !m_SecondOfferText->gameObject().activeSelf()) return;
    // Which line is in view is read from its position, not kept in a field. The first rests at 0
    // or at kLineHeight, so half the height tells the two apart.
    const bool firstShown = first->anchoredPosition().y < kLineHeight / 2;
    m_TweenList.push_back(Engine::UiTweens::AnchoredY(*first, firstShown ? kLineHeight : 0, kSlideSeconds));
    m_TweenList.push_back(Engine::UiTweens::AnchoredY(*second, firstShown ? 0 : -kLineHeight, kSlideSeconds));
}

void DailyGoldFeatureWidgetRecord::FinishTweens() {
    // Completed before the list is dropped, so no tween of this record keeps running without a
    // handle to it.
    for (auto& tween : m_TweenList) tween.Complete(false);
    m_TweenList.clear();
}

void DailyGoldFeatureWidgetRecord::BeforeReturnToPool() {
    FeatureWidgetRecord::BeforeReturnToPool();
    // Tweens and subscription would otherwise outlast the use of the record and act on it while it
    // lies in the pool.
    FinishTweens();
    ConnectPrices(false);
}

// Covers a record destroyed while still in use; after a return to the pool this does nothing.
void DailyGoldFeatureWidgetRecord::OnDestroy() { ConnectPrices(false); }

void DailyGoldFeatureWidgetRecord::Update() {
    m_AnimationTime += Engine::Time::deltaTime();
    if (m_AnimationTime >= kSlideEvery) {
        // The timer starts again from zero, so the time by which a frame overshoots is dropped
        // rather than carried into the next turn.
        m_AnimationTime = 0;
        // The lines must be at rest before Slide, which reads the first one's position to choose
        // the direction.
        FinishTweens();
        Slide();
    }
    const auto& data = m_DailyGoldManager ? m_DailyGoldManager->data() : nullptr;
    // The time left until midnight is offered to the text on each frame, but only while the Missed
    // part is shown.
    if (m_State == State::Missed && data)
        m_ShownTime.Write(m_ExpireTimeText.get(), m_Localization.get(), data->secondsTillMidnight(), false,
                          "ID_DailyGoldExpiresInX");
}

// The action follows the state last applied, the one whose part is on view. Without a manager a
// click does nothing, not even in Details.
void DailyGoldFeatureWidgetRecord::OnButtonClicked() {
    if (!m_DailyGoldManager) return;
    switch (m_State) {
        case State::Details:
            if (const auto dialog = m_DailyGoldInfoDialog ? m_DailyGoldInfoDialog->Value() : nullptr)
                if (m_GuiModule) m_GuiModule->ShowDialog(dialog);
            break;
        case State::Claim:
            // The data can be absent even when the manager exists, and the claim needs it to tell
            // whether this is the last day.
            if (m_DailyGoldManager->data())
                m_DailyGoldManager->ClaimTodayReward(m_DailyGoldManager->data()->isLastDay());
            break;
        case State::Missed:
            m_DailyGoldManager->StartWatchingAd();
            break;
        case State::Claimed:
            break;
    }
}

}  // namespace Kelvo
