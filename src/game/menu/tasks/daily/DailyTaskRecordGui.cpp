/*
 * Draws one daily task as a reusable record and keeps its reward strip, pulse and slide in step
 * with the task shown. Initialize stores the task and the tap callback, redraws the widgets from
 * the task's state, then fills the strip, either at once or through a slide that may wait some
 * frames. BeforeHide undoes this before the record is reused or destroyed. The two share m_Shown,
 * a counter that both raise, so that a slide still waiting for an earlier showing can tell it is
 * out of date.
 */
#include "game/menu/tasks/daily/DailyTaskRecordGui.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/tasks/TaskCountText.h"
#include "game/menu/widgets/AdsIconTimeScaler.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/modes/campaign/records/RewardCardGui.h"
#include "game/start/ads/AdvertisementManager.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskRecordGui);

void DailyTaskRecordGui::Describe(Engine::Type<DailyTaskRecordGui>& type) {
    type.Name("Kelvo::DailyTaskRecordGui")
        .Base<Engine::Component>()
        .Field("m_Highlight", &DailyTaskRecordGui::m_Highlight)
        .Field("m_Text", &DailyTaskRecordGui::m_Text)
        .Field("m_ProgressText", &DailyTaskRecordGui::m_ProgressText)
        .Field("m_ProgressPart", &DailyTaskRecordGui::m_ProgressPart)
        .Field("m_ProgressFill", &DailyTaskRecordGui::m_ProgressFill)
        .Field("m_Button", &DailyTaskRecordGui::m_Button)
        .Field("m_ButtonImage", &DailyTaskRecordGui::m_ButtonImage)
        .Field("m_ButtonText", &DailyTaskRecordGui::m_ButtonText)
        .Field("m_ButtonIcon", &DailyTaskRecordGui::m_ButtonIcon)
        .Field("m_Completed", &DailyTaskRecordGui::m_Completed)
        .Field("m_ClaimableParticles", &DailyTaskRecordGui::m_ClaimableParticles)
        .Field("m_WatchAdIcon", &DailyTaskRecordGui::m_WatchAdIcon)
        .Field("m_InstantAdIcon", &DailyTaskRecordGui::m_InstantAdIcon)
        .Field("m_AdsIconTimeScaler", &DailyTaskRecordGui::m_AdsIconTimeScaler)
        .Field("m_PooledGrid", &DailyTaskRecordGui::m_PooledGrid)
        .Field("m_ScrollViewRectTransform", &DailyTaskRecordGui::m_ScrollViewRectTransform)
        .Field("m_SlideRewards", &DailyTaskRecordGui::m_SlideRewards);
}

// Each of these services may be empty, and the drawing code allows for it: without localization
// the raw text keys are shown, and without an advertisement manager isInstantAds() is false, so ad
// tasks take their ordinary watch wording and icons.
void DailyTaskRecordGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager) {
    m_Localization = std::move(localization.value);
    m_Pool = std::move(pool.value);
    m_AdvertisementManager = std::move(advertisementManager.value);
}

bool DailyTaskRecordGui::isInstantAds() const {
    return m_AdvertisementManager && m_AdvertisementManager->isInstantAds();
}

void DailyTaskRecordGui::Awake() {
    if (m_Button) m_Button->onClick.Add(this, &DailyTaskRecordGui::OnButton);
}

// Runs the same teardown as hiding, so a record destroyed while still on screen leaves no slide or
// pulse running and outdates any slide that is waiting.
void DailyTaskRecordGui::OnDestroy() {
    if (m_Button) m_Button->onClick.RemoveAll(this);
    BeforeHide();
}

Engine::Ref<Engine::RectTransform> DailyTaskRecordGui::claimRectTransform() const {
    return m_Button ? Engine::RectTransform::Of(m_Button->gameObject()) : Engine::Ref<Engine::RectTransform>();
}

// Reaches just the cards active on the grid at the time of the call, so it has to come after the
// strip has been filled; cards filled by a later Initialize are not covered by it.
void DailyTaskRecordGui::TutorialDisableRewards() {
    if (!m_PooledGrid) return;
    for (const auto& [index, card] : m_PooledGrid->GetActiveRecords<RewardCardGui>()) card->TutorialSetButton(false);
}

// The task must not be null, as it is read straight away. A record may be initialized again
// without BeforeHide in between, which is why each widget is set in both directions, on and off,
// and not just switched on.
void DailyTaskRecordGui::Initialize(Engine::Ref<DailyTask> task, std::function<void(Engine::Ref<DailyTask>)> claim) {
    m_Task = std::move(task);
    m_Claim = std::move(claim);
    const bool claimable = m_Task->isCompleted() && !m_Task->isClaimed();
    if (m_Highlight) m_Highlight->gameObject().SetActive(claimable);
    if (m_ClaimableParticles) m_ClaimableParticles->SetActive(claimable);
    if (m_Text) m_Text->SetText(isInstantAds() ? m_Task->instantText() : m_Task->text());
    DrawProgress();
    DrawAdIcons();
    DrawButton();
    DrawPulse(claimable);
    // Raised before the new slide starts, so that the slide gets the new number and one still
    // waiting with the old number ends at its next check.
    ++m_Shown;
    if (!m_SlideRewards) return FillRewards();
    ResetStrip();
    SlideRewardsAsync(m_Shown).Forget();
}

// Raising the counter matters as much as the reset: a slide still waiting would otherwise fill the
// strip again after the cards had been given back.
void DailyTaskRecordGui::BeforeHide() {
    ++m_Shown;
    m_Pulse.Stop();
    ResetStrip();
}

void DailyTaskRecordGui::DrawPulse(bool claimable) {
    if (!claimable) return m_Pulse.Stop();
    // The count pulses with the glow only where there is a count.
    std::vector<ClaimablePulse::Swelling> swelling;
    if (m_Task->hasGuiProgress() && m_ProgressText)
        swelling.push_back({Engine::Ref<Engine::Transform>(&m_ProgressText->transform()), 0.9f});
    m_Pulse.Start(m_Highlight, swelling);
}

// The result never falls below 506, which is kStripStart, since (width - 118) - (width - 624) =
// 506. On a record 1200 wide, 2 rewards give 1082 - min(576, 288) = 794, while 5 rewards give 1082
// - min(576, 720) = 506, so a full strip does not move.
float DailyTaskRecordGui::StripEnd(float width, int rewards) {
    // The cards end where the button's column begins, and never push the strip over the task's text.
    return (width - 118) - std::min(width - 624, kRewardWidth * static_cast<float>(rewards));
}

// At width 1124 the room is 500. Three cards need 432 and keep 144 each; four need 576, so the
// result is 500 / ceil(3.47) = 125 and exactly four fit. A record with no room at all keeps the
// full card width, which also keeps the division away from zero.
float DailyTaskRecordGui::RewardCellWidth(float width, int rewards) {
    const float room = width - 624;
    if (room <= 0 || kRewardWidth * static_cast<float>(rewards) <= room) return kRewardWidth;
    // More cards than the room holds: as many as it holds whole, one more by narrowing each, so that no card
    // stands half under the button before the strip is scrolled.
    return room / std::ceil(room / kRewardWidth);
}

// The running tween is killed before the offset is put back, because its next step would write
// over the start position. Records that do not slide still have their cards emptied but keep the
// offset the layout gave them.
void DailyTaskRecordGui::ResetStrip() {
    if (m_Slide.IsActive()) m_Slide.Kill();
    m_Slide = {};
    m_Strip.Empty();
    if (!m_SlideRewards || !m_ScrollViewRectTransform) return;
    const auto offset = m_ScrollViewRectTransform->offsetMin();
    m_ScrollViewRectTransform->SetOffsetMin({kStripStart, offset.y});
}

Engine::Task<> DailyTaskRecordGui::SlideRewardsAsync(uint32_t shown) {
    const auto rect = Engine::RectTransform::Of(gameObject());
    float width = rect ? rect->rect().width : 0;
    // A record not laid out yet has no width to slide in: it waits for one, unless it leaves meanwhile.
    while (width < 0) {
        co_await Engine::Wait::NextFrame();
        // Checked after each awaited frame, before anything else is touched: a changed count means
        // that Initialize or BeforeHide has run since, and the strip now belongs to another
        // showing.
        if (shown != m_Shown || !gameObject().activeInHierarchy()) co_return;
        width = rect->rect().width;
    }
    // Has to come before StripEnd, which takes its card count from the strip that this call fills.
    FitRewards(width);
    if (!m_ScrollViewRectTransform) co_return;
    const float end = StripEnd(width, static_cast<int>(m_Strip.size()));
    // Animates the left edge alone: the setter reads the current y again at each step, so a change
    // of the vertical offset during the slide is kept.
    m_Slide = Engine::Tween::To(
        this, [strip = m_ScrollViewRectTransform] { return strip->offsetMin().x; },
        [strip = m_ScrollViewRectTransform](float left) { strip->SetOffsetMin({left, strip->offsetMin().y}); }, end,
        kSlideSeconds);
}

void DailyTaskRecordGui::FillRewards() {
    m_Strip.Bind(m_PooledGrid, m_Pool);
    m_Strip.Fill(m_Task->rewards());
}

// The cell width is worked out from the task's own reward list, not from the strip, which has not
// been filled yet at this point.
void DailyTaskRecordGui::FitRewards(float width) {
    if (m_PooledGrid) m_PooledGrid->SetRecordWidth(RewardCellWidth(width, static_cast<int>(m_Task->rewards().size())));
    FillRewards();
}

void DailyTaskRecordGui::DrawProgress() {
    const bool counted = m_Task->hasGuiProgress();
    const bool byAd = m_Task->hasWatchAdProgress();
    // A task with nothing to count, as a login window not reached yet, shows no empty bar.
    if (m_ProgressPart) m_ProgressPart->SetActive(counted || byAd);
    if (m_ProgressFill) {
        m_ProgressFill->gameObject().SetActive(counted || byAd);
        // An ad task has no partial count to draw, so its bar is full from the start; the sprite
        // below still tells a finished one from an open one.
        m_ProgressFill->SetFillAmount(byAd ? 1.0f : m_Task->progress());
        m_ProgressFill->SetSprite(m_Task->isCompleted() ? "kelvo-menu-tasks-progress-yellow"
                                                        : "kelvo-menu-tasks-progress-blue");
    }
    if (!m_ProgressText) return;
    m_ProgressText->gameObject().SetActive(counted || byAd);
    m_ProgressText->SetText(ProgressText());
    // Navy reads on the gold bar of a done task; white, outlined in navy, on the azure one of a task under way,
    // whose azure count stays readable where the bar has filled under it.
    const Engine::Color navy{12 / 255.f, 33 / 255.f, 71 / 255.f, 1};
    const bool done = m_Task->isCompleted();
    m_ProgressText->SetColor(done ? navy : Engine::Color{1, 1, 1, 1});
    m_ProgressText->SetOutline(done ? 0.f : 3.f, navy);
}

// The order of the tests decides the wording: claimed comes before completed, so a task that
// reports both reads as completed and not as ready to claim. The count, such as 3 against a target
// of 5, is reached only by a task that is neither and is not done by an ad.
std::string DailyTaskRecordGui::ProgressText() const {
    const auto text = [this](const char* key) { return m_Localization ? m_Localization->Localize(key) : key; };
    if (m_Task->isClaimed()) return text("ID_Completed");
    if (m_Task->isCompleted()) return text("ID_ClaimRewards");
    if (m_Task->hasWatchAdProgress()) return text(isInstantAds() ? "ID_CompleteInstantlyTask" : "ID_WatchAd");
    return TaskCountText(m_Task->current(), m_Task->target());
}

void DailyTaskRecordGui::DrawAdIcons() {
    const bool byAd = m_Task->hasWatchAdProgress();
    const bool instant = isInstantAds();
    // One flag drives both the icon and its scaler, so the scaler is not left enabled for an icon
    // that is hidden.
    const bool toWatch = byAd && !instant && !m_Task->isCompleted();
    if (m_WatchAdIcon) m_WatchAdIcon->SetActive(toWatch);
    if (m_InstantAdIcon) m_InstantAdIcon->SetActive(byAd && instant);
    if (m_AdsIconTimeScaler) m_AdsIconTimeScaler->SetEnabled(toWatch);
}

// The task itself decides whether the button is there at all; claimable only picks its look and
// wording. Interactable follows visibility, so a reused record does not keep a disabled button
// from its last task.
void DailyTaskRecordGui::DrawButton() {
    const bool claimable = m_Task->isCompleted() && !m_Task->isClaimed();
    const bool shown = m_Task->hasGuiClickAbleButton();
    if (m_Button) {
        m_Button->gameObject().SetActive(shown);
        m_Button->SetInteractable(shown);
    }
    if (m_Completed) m_Completed->gameObject().SetActive(m_Task->isClaimed());
    if (m_ButtonImage)
        m_ButtonImage->SetSprite(claimable ? "kelvo-menu-tasks-button-gold" : "kelvo-menu-tasks-button-azure");
    if (m_ButtonIcon) m_ButtonIcon->SetSprite(ButtonIcon());
    const char* key = claimable ? "ID_Claim" : "ID_Go";
    if (m_ButtonText) m_ButtonText->SetText(m_Localization ? m_Localization->Localize(key) : std::string(key));
}

// Completion is tested first, so an ad task that has been watched shows the check and no longer
// the ad icon.
const char* DailyTaskRecordGui::ButtonIcon() const {
    if (m_Task->isCompleted()) return "kelvo-menu-tasks-check-button-icon";
    if (!m_Task->hasWatchAdProgress()) return "kelvo-menu-tasks-go-to-button-icon";
    return isInstantAds() ? "kelvo-menu-watch-ad" : "kelvo-menu-watch-ad-icon-big";
}

// The same callback serves claiming and going to the task; whoever passed it to Initialize tells
// the two apart from the task's state. Nothing happens before the first Initialize, when both
// members are empty.
void DailyTaskRecordGui::OnButton() {
    if (m_Task && m_Claim) m_Claim(m_Task);
}

}  // namespace Kelvo
