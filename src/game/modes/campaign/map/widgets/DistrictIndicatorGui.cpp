/*
 * Drives one district's indicator: its state colour, the icon marking the current district, the
 * crate badge and the click. Initialize can be called repeatedly to rebind it to another district
 * or difficulty, and a click passes the stored district to the callback given there.
 */
#include "game/modes/campaign/map/widgets/DistrictIndicatorGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/map/records/MissionGui.h"

namespace Kelvo {

KELVO_REGISTER(DistrictIndicatorGui);

void DistrictIndicatorGui::Initialize(Engine::Ref<CampaignDistrict> district, Difficulty difficulty,
                                      SelectDistrict selectDistrict) {
    m_SelectDistrict = std::move(selectDistrict);
    // Compare before the members are overwritten below; afterwards the test would always be false.
    const bool force = difficulty != m_Difficulty || district != m_District;
    m_District = std::move(district);
    m_Difficulty = difficulty;
    if (m_Background && m_District)
        m_Background->SetColor(MissionGui::IndicatorColor(m_District->GetDistrictState(difficulty)));
    MapParts::Show(m_Icon,
                   m_SelectCampaignManager && m_District && m_SelectCampaignManager->currentDistrict() == m_District);
    UpdateNotification(force);
    SetActive(true);
    if (!m_ClickConnected && m_Button) {
        m_Button->onClick.Add(this, &DistrictIndicatorGui::OnClicked);
        m_ClickConnected = true;
    }
}

void DistrictIndicatorGui::UpdateNotification(bool forceUpdate) {
    // Once the badge has been set, an unforced call does nothing, so a change of district or
    // difficulty has to force it.
    if (!forceUpdate && m_UpdatedNotification) return;
    MapParts::Show(m_Notification, m_District && m_District->HasCrateNotification(m_Difficulty));
    m_UpdatedNotification = true;
}

void DistrictIndicatorGui::SetActive(bool clickEnabled) {
    if (m_Button) m_Button->SetInteractable(clickEnabled);
}

void DistrictIndicatorGui::OnClicked() {
    // Ignores clicks when there is no callback or no district.
    if (m_SelectDistrict && m_District) m_SelectDistrict(m_District);
}

void DistrictIndicatorGui::OnDestroy() {
    if (m_ClickConnected && m_Button) m_Button->onClick.Remove(this, &DistrictIndicatorGui::OnClicked);
    m_ClickConnected = false;
}

}  // namespace Kelvo
