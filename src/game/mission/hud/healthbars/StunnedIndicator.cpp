/*
 * Keeps a pooled label at an enemy's health bar while the enemy is stunned. Update watches for the
 * stun to begin or end and calls Show or Hide; LateUpdate then places the label from the bar's own
 * viewport point and scale. Death, disabling and destruction also end in Hide, which hands the
 * label back and may run repeatedly without harm.
 */
#include "game/mission/hud/healthbars/StunnedIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/hud/healthbars/HealthBarBase.h"
#include "game/mission/hud/indicators/IndicatorTools.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

KELVO_REGISTER(StunnedIndicatorGui);
KELVO_REGISTER(StunnedIndicator);

void StunnedIndicatorGui::Describe(Engine::Type<StunnedIndicatorGui>& type) {
    type.Name("Kelvo::StunnedIndicatorGui")
        .Base<Engine::Component>()
        .Field("m_Icon", &StunnedIndicatorGui::m_Icon)
        .Field("m_Text", &StunnedIndicatorGui::m_Text);
}

void StunnedIndicatorGui::Initialize(const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization) {
    if (!m_Icon || !m_Text) return;
    // Without a localization module the label shows the key itself.
    Tarnwick::Core::GuiTools::CenterIconAndAmount(
        *m_Icon, *m_Text, localization ? localization->Localize("ID_Stunned") : "ID_Stunned", 8, 0);
}

void StunnedIndicator::Describe(Engine::Type<StunnedIndicator>& type) {
    type.Name("Kelvo::StunnedIndicator").Base<Engine::Component>().Field("m_Healtbar", &StunnedIndicator::m_Healtbar);
}

void StunnedIndicator::Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_HudCamera = std::move(hudCamera);
    m_Pool = pool;
    m_Localization = std::move(localization.value);
}

void StunnedIndicator::Awake() {
    m_Stunnable = GetComponent<IStunnable>();
    m_DesObj = GetComponent<DestroyableObject>();
    if (m_DesObj) {
        // Both events lead to Hide, so the label goes as the health runs out instead of waiting
        // for the next Update.
        m_DesObj->Dead.Add(this, &StunnedIndicator::OnDead);
        m_DesObj->HealthChanged.Add(this, &StunnedIndicator::OnHealthChanged);
    }
    m_WasStunned = false;
}

void StunnedIndicator::OnDestroy() {
    // Hide comes before the early return, so a rented label goes back even when there is no
    // DestroyableObject to unsubscribe from.
    Hide();
    if (!m_DesObj) return;
    m_DesObj->Dead.Remove(this, &StunnedIndicator::OnDead);
    m_DesObj->HealthChanged.Remove(this, &StunnedIndicator::OnHealthChanged);
}

void StunnedIndicator::Update() {
    if (!m_Healtbar) return;
    // A body still stunned as it died shows no label.
    const bool alive = !m_DesObj || m_DesObj->actualHP() > 0;
    // An object without a DestroyableObject counts as alive, and one without an IStunnable is
    // never stunned.
    const bool stunned = alive && m_Stunnable && m_Stunnable->isStunned();
    if (stunned && !m_WasStunned) {
        // Remembering the state makes Show run once per stun, not once per frame.
        m_WasStunned = true;
        Show();
    } else if (!stunned && m_WasStunned) {
        Hide();
    }
}

void StunnedIndicator::Show() {
    auto pool = m_Pool.Lock();
    // A label still held is used again, so one component never holds two.
    if (!m_Indicator && pool) {
        m_Indicator = pool->Rent<StunnedIndicatorGui>();
        if (m_Indicator) m_Indicator->Initialize(m_Localization);
    }
    if (!m_Indicator || !m_HudCamera) return;
    // The label's pool hands it out inactive: it comes on once it hangs under the interface camera.
    m_Indicator->transform().SetParent(&m_HudCamera->transform(), false);
    m_Indicator->gameObject().SetActive(true);
}

void StunnedIndicator::LateUpdate() {
    if (!m_Indicator || !m_Healtbar || !m_HudCamera) return;
    const Engine::Vector3 viewport = m_Healtbar->ViewportPoint();
    m_Indicator->transform().SetLocalScale(m_Healtbar->GetScale());
    // Behind the camera the label would be drawn mirrored; like the bar, it is kept out of sight.
    const Engine::Vector2 onScreen = viewport.z > 0 ? Engine::Vector2(viewport) : Engine::Vector2(-1, -1);
    m_Indicator->transform().SetPosition(IndicatorTools::HudPoint(*m_HudCamera, onScreen));
}

void StunnedIndicator::Hide() {
    if (m_Indicator) {
        // The pool is held weakly: if it is already gone, the label is just let go.
        if (auto pool = m_Pool.Lock()) pool->Return(m_Indicator, std::string());
        m_Indicator = {};
    }
    // Cleared on every path, so an enemy that is disabled while stunned and then enabled again
    // gets its label back at the next Update.
    m_WasStunned = false;
}

void StunnedIndicator::OnDead(const Engine::Ref<DestroyableObject>& /*object*/, const DamageInfo& /*info*/) { Hide(); }

void StunnedIndicator::OnHealthChanged(const std::optional<DamageInfo>& /*info*/) {
    if (m_DesObj && m_DesObj->actualHP() <= 0) Hide();
}

}  // namespace Kelvo
