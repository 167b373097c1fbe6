#include "game/modes/zones/gui/DarkZoneStaminaGui.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/campaign/records/GuiParts.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneStaminaGui);

void DarkZoneStaminaGui::Describe(Engine::Type<DarkZoneStaminaGui>& type) {
    type.Name("Kelvo::DarkZoneStaminaGui")
        .Base<Engine::Component>()
        .Field("m_Marks", &DarkZoneStaminaGui::m_Marks)
        .Field("m_UnlimitedStamina", &DarkZoneStaminaGui::m_UnlimitedStamina)
        .Field("m_HeroTiredPart", &DarkZoneStaminaGui::m_HeroTiredPart)
        .Field("m_Name", &DarkZoneStaminaGui::m_Name)
        .Field("m_StaminaUsedSound", &DarkZoneStaminaGui::m_StaminaUsedSound);
}

void DarkZoneStaminaGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_SoundsManager = std::move(soundsManager.value);
}

DarkZoneStaminaGui::Look DarkZoneStaminaGui::LookOf(bool locked, bool unlimited, int32_t maxStamina, int32_t stamina) {
    if (locked) return {};
    if (unlimited) return {.unlimited = true};
    const int32_t marks = std::max<int32_t>(maxStamina, 0);
    const int32_t lit = std::clamp<int32_t>(stamina, 0, marks);
    return {.marks = marks, .lit = lit, .tired = stamina <= 0};
}

std::pair<DarkZoneStaminaGui::Look, int32_t> DarkZoneStaminaGui::LookBeforeSpend(bool locked, bool unlimited,
                                                                                 int32_t maxStamina, int32_t stamina) {
    Look look = LookOf(locked, unlimited, maxStamina, stamina + 1);
    if (look.marks == 0) return {look, -1};
    look.tired = false;
    return {look, look.lit - 1};
}

void DarkZoneStaminaGui::Initialize(const Engine::Ref<Hero>& hero) {
    KillTweens();
    m_Hero = hero;
    m_SpendIndex = -1;
    ShowCurrent();
}

void DarkZoneStaminaGui::InitializeBeforeSpend(const Engine::Ref<Hero>& hero) {
    KillTweens();
    m_Hero = hero;
    if (!hero) return Initialize(hero);
    const auto [look, spent] = LookBeforeSpend(hero->isLockedHero(), hero->hasUnlimitedDarkZoneStamina(),
                                               hero->maxDarkZoneStamina(), hero->darkZoneStamina());
    m_SpendIndex = spent;
    Show(look);
}

void DarkZoneStaminaGui::AnimateSpend(float delay) {
    if (m_SpendIndex < 0) return;
    m_TweenList.push_back(Engine::Tween::DelayedCall(delay, [this] { FinishSpend(); }, this));
}

void DarkZoneStaminaGui::StopAnimations() {
    KillTweens();
    if (std::exchange(m_SpendIndex, -1) >= 0) ShowCurrent();
}

void DarkZoneStaminaGui::KillTweens() {
    for (Engine::Tween& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

void DarkZoneStaminaGui::FinishSpend() {
    if (std::exchange(m_SpendIndex, -1) < 0) return;
    if (m_SoundsManager && m_StaminaUsedSound) m_SoundsManager->PlayMenuSound(m_StaminaUsedSound, false, 0);
    ShowCurrent();
}

void DarkZoneStaminaGui::ShowCurrent() {
    Show(m_Hero ? LookOf(m_Hero->isLockedHero(), m_Hero->hasUnlimitedDarkZoneStamina(), m_Hero->maxDarkZoneStamina(),
                         m_Hero->darkZoneStamina())
                : Look{});
}

void DarkZoneStaminaGui::Show(const Look& look) {
    GuiParts::SetActive(m_UnlimitedStamina, look.unlimited);
    GuiParts::SetActive(m_HeroTiredPart, look.tired);
    if (m_Name) GuiParts::SetText(m_Name, m_Hero ? m_Hero->name() : std::string());
    for (size_t i = 0; i < m_Marks.size(); ++i) {
        if (!m_Marks[i]) continue;
        const auto index = static_cast<int32_t>(i);
        GuiParts::SetActive(m_Marks[i], index < look.marks);
        m_Marks[i]->SetSprite(index < look.lit ? "kelvo-menu-dark-zone-stamina-small"
                                               : "kelvo-menu-dark-zone-stamina-empty");
    }
}

}  // namespace Kelvo
