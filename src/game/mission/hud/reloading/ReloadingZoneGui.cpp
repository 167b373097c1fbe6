#include "game/mission/hud/reloading/ReloadingZoneGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/weapons/reloading/ReloadingZone.h"

namespace Kelvo {

namespace {
void Place(Engine::Image* image, float from, float to, float width) {
    if (!image) return;
    Engine::RectTransform& rect = image->rectTransform();
    rect.SetSizeDelta({width * (to - from), rect.sizeDelta().y});
    rect.SetAnchoredPosition({width * ((from + to) * 0.5f - 0.5f), rect.anchoredPosition().y});
}
}  // namespace

ReloadingZoneGui::ReloadingZoneGui(Engine::Ref<Engine::Image> zone, Engine::Ref<Engine::Image> perfect,
                                   Engine::Ref<Engine::Image> perfectBackground)
    : m_Zone(std::move(zone)), m_Perfect(std::move(perfect)), m_PerfectBackground(std::move(perfectBackground)) {}

void ReloadingZoneGui::UpdatePositions(const ReloadingZone& zone, float width, Engine::Color defaultColor) {
    StopAnimations();
    Show(true);
    Place(m_Zone.get(), zone.minLimit, zone.maxLimit, width);
    if (m_Zone) m_Zone->SetAlpha(1);
    const bool perfect = zone.hasPerfectZone();
    for (const auto& image : {m_Perfect, m_PerfectBackground}) {
        if (!image) continue;
        image->gameObject().SetActive(perfect);
        if (perfect) Place(image.get(), zone.perfectMinLimit, zone.perfectMaxLimit, width);
        image->SetAlpha(1);
    }
    SetColor(defaultColor);
}

void ReloadingZoneGui::SetColor(Engine::Color color) {
    if (m_Zone) m_Zone->SetColor(color);
}

void ReloadingZoneGui::SetZoneSuccessAnimation(bool perfect, float duration) {
    StopAnimations();
    if (!m_Zone) return;
    m_Zone->SetColor(perfect ? KelvoColors::green() : KelvoColors::azureGlow());
    m_Tweens.push_back(Engine::UiTweens::Fade(*m_Zone, 0, duration * 0.5f).SetDelay(duration * 0.5f));
    for (const auto& image : {m_Perfect, m_PerfectBackground})
        if (image) m_Tweens.push_back(Engine::UiTweens::Fade(*image, 0, duration * 0.5f).SetDelay(duration * 0.5f));
}

Engine::Tween ReloadingZoneGui::SetZoneFailedAnimation() {
    StopAnimations();
    if (!m_Zone) return {};
    m_Zone->SetColor(KelvoColors::red());
    auto flash = Engine::UiTweens::Fade(*m_Zone, 0.2f, 0.08f).SetLoops(4, Engine::LoopType::Yoyo);
    m_Tweens.push_back(flash);
    return flash;
}

void ReloadingZoneGui::StopAnimations() {
    for (auto& tween : m_Tweens) tween.Kill();
    m_Tweens.clear();
}

void ReloadingZoneGui::Show(bool show) {
    if (m_Zone) m_Zone->gameObject().SetActive(show);
    if (show) return;
    for (const auto& image : {m_Perfect, m_PerfectBackground})
        if (image) image->gameObject().SetActive(false);
}

bool ReloadingZoneGui::shown() const { return m_Zone && m_Zone->gameObject().activeSelf(); }

}  // namespace Kelvo
