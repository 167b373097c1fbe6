/*
 * Fills two widgets of the offline map from the district they are given: a dot that shows the
 * district's Normal state and passes clicks to a callback, and a panel that fades in over a locked
 * district and out again otherwise. Both are written for repeated Initialize calls. The dot
 * connects its button once and reads its current district at click time. The panel uses its
 * object's active state as the record of whether it is shown, so it ends a running fade before it
 * looks at that state.
 */
#include "game/modes/offline/screen/OfflineModeScreenWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/map/records/MissionGui.h"
#include "game/modes/offline/CampaignManagerOffline.h"

namespace Kelvo {

KELVO_REGISTER(OfflineModeDistrictIndicatorGui);
KELVO_REGISTER(OfflineModeDistrictLockedGui);

using Difficulty = CampaignMissionBase::Difficulty;

// Only the three widget references are registered here. The manager arrives through Construct, and
// the district and callback through Initialize.
void OfflineModeDistrictIndicatorGui::Describe(Engine::Type<OfflineModeDistrictIndicatorGui>& type) {
    type.Name("Kelvo::OfflineModeDistrictIndicatorGui")
        .Base<Engine::Component>()
        .Field("m_Button", &OfflineModeDistrictIndicatorGui::m_Button)
        .Field("m_Background", &OfflineModeDistrictIndicatorGui::m_Background)
        .Field("m_Icon", &OfflineModeDistrictIndicatorGui::m_Icon);
}

void OfflineModeDistrictIndicatorGui::Initialize(Engine::Ref<CampaignDistrictOffline> district,
                                                 SelectDistrict selectDistrict) {
    m_District = std::move(district);
    m_SelectDistrict = std::move(selectDistrict);
    // A null district leaves the colour from the previous use in place.
    if (m_Background && m_District)
        m_Background->SetColor(MissionGui::IndicatorColor(m_District->GetDistrictState(Difficulty::Normal)));
    // The icon marks the district that the manager holds as current. With a null district the test
    // stops before it reaches the manager; otherwise Construct must already have supplied one.
    MapParts::Show(m_Icon, m_District && m_District == m_CampaignManagerOffline->currentDistrict());
    SetActive(true);
    // A reused dot comes through here again with another district. Without this guard each pass
    // would add a handler, and one click would then select several times.
    if (m_ClickConnected || !m_Button) return;
    m_Button->onClick.Add(this, &OfflineModeDistrictIndicatorGui::OnClicked);
    m_ClickConnected = true;
}

// Switches only whether the button takes clicks; the dot's object stays active and visible.
void OfflineModeDistrictIndicatorGui::SetActive(bool clickEnabled) {
    if (m_Button) m_Button->SetInteractable(clickEnabled);
}

// Reads what the last Initialize stored, so a reused dot reports its present district. Before the
// first Initialize both members are empty and a click does nothing.
void OfflineModeDistrictIndicatorGui::OnClicked() {
    if (m_SelectDistrict && m_District) m_SelectDistrict(m_District);
}

void OfflineModeDistrictIndicatorGui::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.RemoveAll(this);
    m_ClickConnected = false;
}

void OfflineModeDistrictLockedGui::Describe(Engine::Type<OfflineModeDistrictLockedGui>& type) {
    type.Name("Kelvo::OfflineModeDistrictLockedGui")
        .Base<Engine::Component>()
        .Field("m_CanvasGroup", &OfflineModeDistrictLockedGui::m_CanvasGroup)
        .Field("m_Glows", &OfflineModeDistrictLockedGui::m_Glows)
        .Field("m_Title", &OfflineModeDistrictLockedGui::m_Title)
        .Field("m_Description", &OfflineModeDistrictLockedGui::m_Description)
        .Field("m_Dur", &OfflineModeDistrictLockedGui::m_Dur);
}

// Jumps a running fade to its end and then settles the active state from the alpha reached: 0
// after a fade-out turns the object off, 1 after a fade-in leaves it on.
void OfflineModeDistrictLockedGui::FinishFade() {
    if (m_Tween.IsActive()) m_Tween.Complete();
    if (m_CanvasGroup && m_CanvasGroup->alpha() <= 0) gameObject().SetActive(false);
}

void OfflineModeDistrictLockedGui::Initialize(const Engine::Ref<CampaignDistrictOffline>& district) {
    // Has to come before the activeSelf tests. Halfway through a fade-out the object is still
    // active, so a locked district arriving then would start no fade-in, and the old tween would
    // go on to hide the panel.
    FinishFade();
    const bool locked = district && district->IsLocked(Difficulty::Normal);
    // Only a change of state starts a fade. Going from one locked district to another keeps the
    // panel up and just replaces its texts.
    if (locked && !gameObject().activeSelf()) {
        gameObject().SetActive(true);
        // Set to 0 before the tween is made, so the fade starts from invisible whatever alpha the
        // last use left.
        MapParts::SetAlpha(m_CanvasGroup, 0);
        m_Tween = MapParts::Fade(m_CanvasGroup, 1, m_Dur).SetUpdate(true);
    } else if (!locked && gameObject().activeSelf()) {
        m_Tween = MapParts::Fade(m_CanvasGroup, 0, m_Dur).SetUpdate(true).OnComplete([this] {
            gameObject().SetActive(false);
        });
    }
    for (const auto& glow : m_Glows)
        if (glow) glow->SetColor(KelvoColors::missionDifficultyNormal());
    // An open district leaves the old texts alone, so they don't change while the panel fades out.
    // For a locked district 3 the title gets 3 and the description gets 2 and 3: finish 2 to
    // unlock 3.
    if (locked && m_Localization) {
        if (m_Title) m_Title->SetText(m_Localization->LocalizeFormat("ID_DistrictXLocked", {district->district}));
        if (m_Description)
            m_Description->SetText(m_Localization->LocalizeFormat("ID_FinishAllOfflineMissionsToUnlockDistrict",
                                                                  {district->district - 1, district->district}));
    }
    // Done for open districts too; the panel stops taking touches when the end of the fade-out
    // turns its object off.
    if (m_CanvasGroup) {
        m_CanvasGroup->SetInteractable(true);
        m_CanvasGroup->SetBlocksRaycasts(true);
    }
}

// Settles a fade that is still under way, so the panel isn't left half transparent when the screen
// goes away.
void OfflineModeDistrictLockedGui::BeforeHide() { FinishFade(); }

}  // namespace Kelvo
