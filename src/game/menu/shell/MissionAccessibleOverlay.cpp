/*
 * Runs a toast through its stages: ShowOverlay stores the mission and the earliest leaving time,
 * Show slides the toast in, Initialize fills the texts, and Update slides it out once that time
 * has passed and a screen or dialog is changing. A tap skips the slide-out: it selects the mission
 * and asks for the hide directly. Both slides share m_Slide, so KillSlide has to run before a new
 * one starts, or two tweens would move the same x.
 */
#include "game/menu/shell/MissionAccessibleOverlay.h"

#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/map/CampaignScreen.h"

namespace Kelvo {

KELVO_REGISTER(MissionAccessibleOverlay);

namespace {

constexpr float kToastSlideSeconds = 0.3f;
// Together with the 0.3 s slide this puts the toast in place 0.72 s after Show, inside the 1.5 s
// of MINIMAL_SHOW_TIME.
constexpr float kToastSlideInDelay = 0.42f;

}  // namespace

void MissionAccessibleOverlay::Construct(Engine::Ref<CampaignManager> campaignManager,
                                         Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                         Engine::Ref<DialogCache> dialogCache,
                                         Engine::Optional<Engine::Ref<CampaignScreen>> campaignScreen) {
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_DialogCache = std::move(dialogCache);
    m_CampaignScreen = std::move(campaignScreen.value);
}

void MissionAccessibleOverlay::ShowOverlay(Engine::Ref<CampaignMission> campaign, Difficulty difficulty) {
    m_Campaign = std::move(campaign);
    m_Difficulty = difficulty;
    m_TimeToCheck = Engine::Time::time() + MINIMAL_SHOW_TIME;
    // A toast shown again during its slide-out would otherwise be ignored by Update and never
    // leave by itself.
    m_Hiding = false;
    m_GuiModule->ShowOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void MissionAccessibleOverlay::Show() {
    GUIOverlay::Show();
    KillSlide();
    Engine::RectTransform& rect = *m_RectTransform;
    // Starts from the hidden x even if an earlier slide stopped halfway; y stays as it is.
    rect.SetAnchoredPosition({m_HiddenX, rect.anchoredPosition().y});
    m_Slide =
        Engine::UiTweens::AnchoredX(rect, m_ShownX, kToastSlideSeconds).SetDelay(kToastSlideInDelay).SetUpdate(true);
}

void MissionAccessibleOverlay::FirstInitialize() { m_Button->onClick.Add(this, &MissionAccessibleOverlay::OnClicked); }

void MissionAccessibleOverlay::Initialize() {
    const bool hard = m_Difficulty == Difficulty::Hard;
    if (m_HardBackground) m_HardBackground->SetActive(hard);
    if (m_HardText) m_HardText->SetActive(hard);
    // Without a mission the three texts keep what they had; the Hard marks above are set either
    // way.
    if (!m_Campaign) return;
    m_MissionNumber->SetText(Tarnwick::Core::NumberFormatting::Format(m_Campaign->displayNumber()));
    const auto& looks = m_CampaignManager ? m_CampaignManager->worldLooks() : Engine::Ref<WorldLooks>();
    m_WorldName->SetText(looks ? localization->Localize(looks->GetLocalizationWithNumber(m_Campaign->worldNumber()))
                               : std::string());
    m_MissionName->SetText(m_Campaign->missionName());
}

void MissionAccessibleOverlay::Update() {
    // The m_Hiding test keeps the slide-out from being started anew in each frame until the hide
    // comes.
    if (isBusy() || m_Hiding || Engine::Time::time() < m_TimeToCheck) return;
    // The toast leaves only as the player moves on to another screen or dialog.
    if (m_GuiModule->isScreenStateMachineInIdleState() && m_GuiModule->isDialogInIdleState()) return;
    SlideOut();
}

void MissionAccessibleOverlay::SlideOut() {
    m_Hiding = true;
    KillSlide();
    // The tween's callback holds the overlay weakly, so it neither keeps the overlay alive nor
    // touches it once it is gone.
    Engine::Weak<MissionAccessibleOverlay> self(this);
    m_Slide = Engine::UiTweens::AnchoredX(*m_RectTransform, m_HiddenX, kToastSlideSeconds).OnComplete([self] {
        if (auto overlay = self.Lock())
            overlay->m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(overlay.get()));
    });
}

void MissionAccessibleOverlay::OnClicked() {
    if (!m_Campaign) return;
    m_CampaignManager->SetDifficulty(m_Difficulty);
    m_SelectCampaignManager->SelectCampaign(m_Campaign, false);
    m_DialogCache->HideAllUnImportantDialogues();
    // The campaign screen is optional: without it the mission is still selected and the toast
    // still leaves.
    if (m_CampaignScreen) m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(m_CampaignScreen.get()));
    m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this));
}

void MissionAccessibleOverlay::KillSlide() {
    if (m_Slide.IsActive()) m_Slide.Kill();
    m_Slide = {};
}

void MissionAccessibleOverlay::OnDisable() {
    KillSlide();
    GUIOverlay::OnDisable();
}

void MissionAccessibleOverlay::OnDestroy() {
    if (m_Button) m_Button->onClick.Remove(this, &MissionAccessibleOverlay::OnClicked);
    GUIOverlay::OnDestroy();
}

}  // namespace Kelvo
