/*
 * Runs the rating prompt: Update keeps the stars pulsing while the buttons lead to the store, to
 * the support desk or out. Rate waits for the store visit and moves on to the thank-you only if it
 * took place; the other two handlers hide the dialog at once. The outcome then goes to analytics
 * through Report. PulseOneStar and OnDisable share m_TweenList: the first fills it through
 * KeepTween, the second kills what still runs and puts the stars back to rest.
 */
#include "game/menu/support/rating/RateUsDialog.h"

#include "engine/core/CosmeticRandom.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskCanceled.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/menu/support/HelpShiftManager.h"
#include "game/menu/support/rating/RateUsThankYouDialog.h"
#include "game/menu/support/rating/StoreRatingManager.h"

namespace Kelvo {

KELVO_REGISTER(RateUsDialog);

namespace {

constexpr const char* kIconTexture = "kelvo-menu-rate-star-big";

}  // namespace

void RateUsDialog::Describe(Engine::Type<RateUsDialog>& type) {
    using T = RateUsDialog;
    type.Name("Kelvo::RateUsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_Icon", &T::m_Icon)
        .Field("m_Stars", &T::m_Stars)
        .Field("m_LeaveFeedbackButton", &T::m_LeaveFeedbackButton)
        .Field("m_RateUsButton", &T::m_RateUsButton)
        .Field("m_CloseButton", &T::m_CloseButton);
}

void RateUsDialog::Construct(Engine::Ref<StoreRatingManager> storeRatingManager,
                             Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                             Engine::Ref<HelpShift::HelpShiftManager> helpShiftManager,
                             Engine::Ref<RateUsThankYouDialog> rateUsThankYouDialog) {
    m_StoreRatingManager = std::move(storeRatingManager);
    m_MenuTexturesLoader = std::move(menuTexturesLoader);
    m_HelpShiftManager = std::move(helpShiftManager);
    m_RateUsThankYouDialog = std::move(rateUsThankYouDialog);
}

// The listeners are added here and not in Initialize because their removal is in OnDestroy, not in
// OnDisable.
void RateUsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_LeaveFeedbackButton) m_LeaveFeedbackButton->onClick.Add(this, &RateUsDialog::OnLeaveFeedback);
    if (m_RateUsButton) m_RateUsButton->onClick.Add(this, &RateUsDialog::OnRate);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &RateUsDialog::OnClose);
}

void RateUsDialog::Initialize() {
    GUIDialog::Initialize();
    if (m_Icon) m_MenuTexturesLoader->SetTexture(kIconTexture, m_LoadedTexture, *m_Icon);
}

void RateUsDialog::Update() {
    const double now = Engine::Time::realtimeSinceStartup();
    // m_Time starts at -1e9, so the first Update pulses a star at once. After that more than
    // m_Delay must pass: with a pulse at 10.0, a frame at 10.5 still returns and one at 10.52
    // pulses. A long frame gives one pulse, not several to catch up.
    if (now <= m_Time + m_Delay) return;
    m_Time = now;
    PulseOneStar();
}

// Picks at random among the stars at rest, told by an x scale of at most 1, so no star gets a
// second tween while enlarged. With five stars and numbers 1 and 3 enlarged, m_IndexList is {0, 2,
// 4}, and a draw of 1 picks star 2. The draw must stay below the list's size to be a valid index.
void RateUsDialog::PulseOneStar() {
    m_IndexList.clear();
    for (size_t i = 0; i < m_Stars.size(); ++i)
        if (m_Stars[i] && m_Stars[i]->transform().localScale().x <= 1.f) m_IndexList.push_back(i);
    // Every star mid-pulse: the next one waits until one has shrunk back.
    if (m_IndexList.empty()) return;
    const size_t picked =
        m_IndexList[static_cast<size_t>(Engine::CosmeticRandom::Get().Range(0, static_cast<int>(m_IndexList.size())))];
    auto& star = m_Stars[picked]->transform();
    // Two yoyo loops take the star up to kPulseScale and back, which makes it eligible again.
    KeepTween(Engine::UiTweens::ScaleTo(star, {kPulseScale, kPulseScale, 1}, kPulseSeconds)
                  .SetLoops(2, Engine::LoopType::Yoyo)
                  .SetUpdate(true));
}

// Reuses the slot of a finished tween, so the list grows only to the number of pulses running at
// once, however long the dialog stays open.
void RateUsDialog::KeepTween(Engine::Tween tween) {
    for (auto& slot : m_TweenList)
        if (!slot.IsActive()) {
            slot = tween;
            return;
        }
    m_TweenList.push_back(tween);
}

void RateUsDialog::OnLeaveFeedback() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    m_HelpShiftManager->ShowHelp();
    Report(false);
}

void RateUsDialog::OnClose() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    Report(false);
}

void RateUsDialog::OnRate() { Rate().Forget(); }

Engine::Task<> RateUsDialog::Rate() {
    bool visited = false;
    try {
        visited = co_await m_StoreRatingManager->RateAppAsync();
    } catch (const Engine::TaskCanceled&) {
        // A later tap asked again; its answer is the one reported.
        co_return;
    }
    // Without a visit the dialog stays open, and the player can still pick another button.
    if (visited)
        m_GuiModule->SwitchDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(m_RateUsThankYouDialog.get()),
                                  Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    Report(visited);
}

// "displayed" is true in every report; "converted" is true only when Rate saw a store visit.
void RateUsDialog::Report(bool converted) {
    m_EventAggregator->Publish(Engine::New<GeneralEventAnalytics::GeneralAnalyticsData>(
        "rate_dialog", AnalyticPairs{{"displayed", true}, {"converted", converted}}));
}

void RateUsDialog::OnDisable() {
    GUIDialog::OnDisable();
    for (auto& tween : m_TweenList)
        if (tween.IsActive()) tween.Kill();
    m_TweenList.clear();
    // A killed tween leaves its star at whatever scale it had reached, say 1.1. PulseOneStar would
    // then never pick that star again, as it takes only those at 1 or below, so the scale is reset
    // by hand.
    for (const auto& star : m_Stars)
        if (star) star->transform().SetLocalScale({1, 1, 1});
}

void RateUsDialog::OnDestroy() {
    if (m_LeaveFeedbackButton) m_LeaveFeedbackButton->onClick.RemoveAll(this);
    if (m_RateUsButton) m_RateUsButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
