/*
 * Prepares two props on top of the shared placement at the hand: the phone gets an icon chosen by
 * name, and the launcher starts switched off.
 */
#include "game/mission/abilities/props/MobilePhone.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Kelvo {

KELVO_REGISTER(MobilePhone);
KELVO_REGISTER(GrenadeLauncher);

void MobilePhone::Describe(Engine::Type<MobilePhone>& type) {
    type.Name("Kelvo::MobilePhone")
        .Base<AbilityAnimationPrefab>()
        .Field("abilityIconImage", &MobilePhone::m_AbilityIconImage)
        .Field("spriteName", &MobilePhone::m_SpriteNameString);
}

void MobilePhone::InitializePrefab(const std::string& param) {
    AbilityAnimationPrefab::InitializePrefab();
    // Stored first, because SetAbilityIcon reads the name from this field.
    m_SpriteNameString = param;
    SetAbilityIcon();
}

void MobilePhone::SetAbilityIcon() {
    // A phone with no image assigned just keeps the name.
    if (m_AbilityIconImage) m_AbilityIconImage->SetSprite(m_SpriteNameString);
}

void GrenadeLauncher::Describe(Engine::Type<GrenadeLauncher>& type) {
    type.Name("Kelvo::GrenadeLauncher")
        .Base<AbilityAnimationPrefab>()
        .Field("launchPoint", &GrenadeLauncher::m_LaunchPoint);
}

void GrenadeLauncher::InitializePrefab() {
    AbilityAnimationPrefab::InitializePrefab();
    // Nothing here switches it on again; its user has to.
    gameObject().SetActive(false);
}

}  // namespace Kelvo
