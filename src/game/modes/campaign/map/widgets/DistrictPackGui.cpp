/*
 * Ties a map button to the offer that the offers manager returns for one district and difficulty.
 * Initialize looks the offer up, shows or hides the button to match and picks its artwork; a tap
 * later uses that same stored offer. While the component is enabled it also listens for newly
 * generated offers and runs the lookup again for the last district.
 */
#include "game/modes/campaign/map/widgets/DistrictPackGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/DistrictPackOffer.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

KELVO_REGISTER(DistrictPackGui);

namespace {
constexpr float kFollowDuration = 0.25f;
}

void DistrictPackGui::Construct(Engine::Ref<CampaignManager> campaignManager,
                                Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager,
                                Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
                                Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule) {
    m_CampaignManager = std::move(campaignManager);
    m_OffersManager = std::move(offersManager.value);
    m_OffersGuiManager = std::move(offersGuiManager.value);
    m_GuiModule = std::move(guiModule.value);
}

void DistrictPackGui::FirstInitialize() {
    // The flag keeps a repeated call from adding the handler twice, which would open the dialog
    // twice on one tap.
    if (m_DistrictPackButton && !m_ClickConnected) {
        m_DistrictPackButton->onClick.Add(this, &DistrictPackGui::OnDistrictPackClicked);
        m_ClickConnected = true;
    }
}

// Offers generated while the component is disabled do not reach it; the next Initialize looks the
// offer up afresh.
void DistrictPackGui::OnEnable() {
    if (m_OffersManager) m_OffersManager->OffersGenerated.Add(this, &DistrictPackGui::OnOffersGenerated);
}

void DistrictPackGui::OnDisable() {
    if (m_OffersManager) m_OffersManager->OffersGenerated.Remove(this, &DistrictPackGui::OnOffersGenerated);
}

void DistrictPackGui::OnOffersGenerated() {
    // Replays the last district and difficulty with a 0.25 fade. Before the first Initialize there
    // is no district, so the event does nothing.
    if (m_District) Initialize(m_District, m_Difficulty, kFollowDuration, false);
}

void DistrictPackGui::OnDestroy() {
    if (m_ClickConnected && m_DistrictPackButton)
        m_DistrictPackButton->onClick.Remove(this, &DistrictPackGui::OnDistrictPackClicked);
    m_ClickConnected = false;
}

void DistrictPackGui::Initialize(Engine::Ref<CampaignDistrict> district, Difficulty difficulty, float dur,
                                 bool instant) {
    m_District = district;
    m_Difficulty = difficulty;
    // Null when the manager or the district is missing or no offer matches, and a null offer hides
    // the button on the next line.
    m_Offer = m_OffersManager && district ? m_OffersManager->GetOfferForDistrict(*district, difficulty) : nullptr;
    SetCanvasGroup(static_cast<bool>(m_Offer), instant, dur);
    const auto looks = m_CampaignManager ? m_CampaignManager->worldLooks() : Engine::Ref<WorldLooks>();
    // The artwork follows the district's world even when there is no offer. SetNativeSize has to
    // come after SetSprite, because it takes its size from the current sprite.
    if (m_DistrictPackLook && looks && district) {
        m_DistrictPackLook->SetSprite(looks->GetDistrictPackSpriteName(district->world));
        m_DistrictPackLook->SetNativeSize();
    }
}

void DistrictPackGui::OnDistrictPackClicked() {
    // Uses the offer found by the latest Initialize, so a tap does no lookup of its own.
    if (!m_Offer || !m_OffersGuiManager || !m_GuiModule) return;
    if (auto dialog = m_OffersGuiManager->PrepareDialog(m_Offer, true)) m_GuiModule->ShowDialog(dialog);
}

void DistrictPackGui::SetCanvasGroup(bool show, bool instant, float dur) {
    MapParts::SetCanvasGroup(Engine::Ref<Engine::GameObject>(&gameObject()), m_DistrictPackCanvasGroup, show, instant,
                             dur, m_Tweens);
}

}  // namespace Kelvo
