#include "game/modes/campaign/map/widgets/DistrictPackGui.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/map/MapParts.h"

namespace Kelvo {

KELVO_REGISTER(DistrictPackGui);

void DistrictPackGui::FirstInitialize() {
    if (m_DistrictPackButton && !m_ClickConnected) {
        m_DistrictPackButton->onClick.Add(this, &DistrictPackGui::OnDistrictPackClicked);
        m_ClickConnected = true;
    }
}

void DistrictPackGui::OnDestroy() {
    if (m_ClickConnected && m_DistrictPackButton)
        m_DistrictPackButton->onClick.Remove(this, &DistrictPackGui::OnDistrictPackClicked);
    m_ClickConnected = false;
}

void DistrictPackGui::Initialize(Engine::Ref<CampaignDistrict> district, Difficulty /*difficulty*/, float dur,
                                 bool instant) {
    const bool hasOffer = false;
    SetCanvasGroup(hasOffer, instant, dur);
    const auto looks = m_CampaignManager ? m_CampaignManager->worldLooks() : Engine::Ref<WorldLooks>();
    if (m_DistrictPackLook && looks && district) {
        m_DistrictPackLook->SetSprite(looks->GetDistrictPackSpriteName(district->world));
        m_DistrictPackLook->SetNativeSize();
    }
}

void DistrictPackGui::SetCanvasGroup(bool show, bool instant, float dur) {
    MapParts::SetCanvasGroup(Engine::Ref<Engine::GameObject>(&gameObject()), m_DistrictPackCanvasGroup, show, instant,
                             dur, m_Tweens);
}

}  // namespace Kelvo
