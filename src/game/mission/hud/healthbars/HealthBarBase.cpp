/*
 * Gives a destroyable object a health bar on the HUD, drawn by a HealthBarIndicator that is rented
 * from a pool only when needed. Awake finds the object and subscribes to its events; health
 * changes and refills lead to SetHP, which calls Init to rent and prepare the indicator and then
 * animates it. LateUpdate keeps the indicator over the object on screen. Death, or a delayed check
 * after the bar has run down, hands it back through ReturnToPool. The derived bars change the
 * colour, the lookup of components or the handling of armour.
 */
#include "game/mission/hud/healthbars/HealthBarBase.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/hud/healthbars/HealthBarIndicator.h"
#include "game/mission/hud/indicators/IndicatorTools.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(HealthBarBase);
KELVO_REGISTER(ArmorHealthBar);
KELVO_REGISTER(ColoredHealthBar);
KELVO_REGISTER(PlayerObjectHealthBar);
KELVO_REGISTER(ScaledHealthBar);

// The key "offset" is bound to m_Offset, the one key here that differs from its member's name.
void HealthBarBase::Describe(Engine::Type<HealthBarBase>& type) {
    type.Name("Kelvo::HealthBarBase")
        .Base<Engine::Component>()
        .Field("parent", &HealthBarBase::parent)
        .Field("m_Visibility", &HealthBarBase::m_Visibility)
        .Field("m_Scale", &HealthBarBase::m_Scale)
        .Field("offset", &HealthBarBase::m_Offset);
}

void HealthBarBase::Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool,
                              Engine::Ref<PlayerController> playerController) {
    m_HudCamera = std::move(hudCamera);
    m_Pool = pool;
    m_Player = std::move(playerController);
}

void HealthBarBase::GetDestroyableObject() {
    m_DesObj = GetComponent<DestroyableObject>();
    m_ElementEntity = GetComponent<Zombie>();
}

// Subscribe uses m_DesObj unchecked, so it is reached only once the object has been found.
void HealthBarBase::Awake() {
    GetDestroyableObject();
    if (!m_DesObj) return Engine::Log::Error("A health bar needs a destroyable object beside it");
    Subscribe();
}

// The delayed check captures this, so it must not outlive the bar.
void HealthBarBase::OnDestroy() {
    m_DeathCheck.Kill();
    if (m_DesObj) Unsubscribe();
}

void HealthBarBase::Subscribe() {
    m_DesObj->HealthChanged.Add(this, &HealthBarBase::SetHP);
    m_DesObj->Refilled.Add(this, &HealthBarBase::OnRefilled);
    m_DesObj->Dead.Add(this, &HealthBarBase::OnDeath);
}

void HealthBarBase::Unsubscribe() {
    m_DesObj->HealthChanged.Remove(this, &HealthBarBase::SetHP);
    m_DesObj->Refilled.Remove(this, &HealthBarBase::OnRefilled);
    m_DesObj->Dead.Remove(this, &HealthBarBase::OnDeath);
}

// Only bars that are always visible rent an indicator at once; others wait until a health change
// or an elite icon calls for one.
void HealthBarBase::OnEnable() {
    if (m_Indicator) Engine::Log::Error("this should not happen!!! ");
    if (m_Visibility == Visibility::Always) Init();
}

void HealthBarBase::OnRefilled() { SetHP(std::nullopt); }

void HealthBarBase::OnDeath(const Engine::Ref<DestroyableObject>& /*object*/, const DamageInfo& /*info*/) {
    ReturnToPool();
}

// Death and the delayed check can both lead here. Clearing m_Indicator turns the second call into
// a no-op, so the same indicator is not returned twice.
void HealthBarBase::ReturnToPool() {
    m_DeathCheck.Kill();
    if (!m_Indicator) return;
    if (auto pool = m_Pool.Lock()) pool->Return(m_Indicator, std::string());
    m_Indicator = {};
}

// Outside the two fixed modes the bar shows for a living object whose health is not at its
// maximum. With a maximum of 100, it shows at 60 and at 120 but not at 100 or 0. The approximate
// comparison keeps rounding errors from bringing up a full bar.
bool HealthBarBase::ShouldShow() const {
    if (m_Visibility == Visibility::Always) return true;
    if (m_Visibility == Visibility::Never || !m_DesObj) return false;
    if (Engine::Mathf::Approximately(m_DesObj->actualHP(), m_DesObj->maxHP())) return false;
    return m_DesObj->actualHP() > 0;
}

// Keeps an indicator that is already held and prepares it afresh. The elite icon and armour are
// switched off because a pooled indicator may still carry them from its last use.
void HealthBarBase::Init() {
    auto pool = m_Pool.Lock();
    if (!m_Indicator && pool && m_HudCamera) m_Indicator = pool->Rent<HealthBarIndicator>();
    if (!m_Indicator) return;
    m_Indicator->transform().SetParent(&m_HudCamera->transform(), false);
    m_Indicator->alwaysShow = m_Visibility == Visibility::Always;
    m_Indicator->ShowEliteIcon(false);
    m_Indicator->EnableArmor(false);
    SetColor();
    SetInitialHp();
}

void HealthBarBase::SetInitialHp() {
    if (m_Indicator && m_DesObj) m_Indicator->SetProgress(m_DesObj->actualHP(), m_DesObj->maxHP(), false);
}

void HealthBarBase::SetEliteIcon(const std::string& iconName) {
    if (iconName.empty()) return;
    // Rents without asking ShouldShow, so an icon brings up a bar even at full health. The icon
    // has to be set after Init, which hides it.
    if (!m_Indicator) Init();
    if (m_Indicator) m_Indicator->SetEliteIcon(iconName);
}

// False when there are no damage details, as after a refill. Two None elements count as the same.
bool HealthBarBase::IsSameElement(const std::optional<DamageInfo>& info) const {
    return info && m_ElementEntity && m_ElementEntity->elementType() == info->elementType;
}

void HealthBarBase::SetHP(const std::optional<DamageInfo>& info) {
    const bool show = ShouldShow();
    // A killing hit makes ShouldShow false, yet a bar already on screen carries on so that it can
    // run down to 0. Without one, nothing is rented for a dead object.
    if (!show && !m_Indicator) return;
    if (!m_Indicator) Init();
    if (!m_Indicator) return;
    auto tween = m_Indicator->AnimateProgress(m_DesObj->actualHP(), m_DesObj->maxHP(), IsSameElement(info), true);
    // The record goes back once the bar has run down to nothing, even before the object's death is told.
    m_DeathCheck.Kill();
    // The time the animation still needs: a tween of 0.5 seconds that is 0.1 in leaves 0.4. Each
    // new change replaces the pending check, so only the latest animation is waited for.
    const float wait = tween.IsActive() ? tween.Duration() - tween.Elapsed() : 0;
    m_DeathCheck = Engine::Tween::DelayedCall(
        wait,
        [this] {
            // Health is read when the timer fires, not when it was set, so an object healed in the
            // meantime keeps its bar.
            if (m_DesObj && m_DesObj->actualHP() <= 0) ReturnToPool();
        },
        this, false);
}

Engine::Color HealthBarBase::BarColor() const {
    const ElementType element = m_ElementEntity ? m_ElementEntity->elementType() : ElementType::None;
    return element != ElementType::None ? ElementTypeGui::GetHealthBarColor(element) : KelvoColors::healthBarRed();
}

void HealthBarBase::SetColor() {
    if (m_Indicator) m_Indicator->SetColor(BarColor());
}

// The offset is added along the world axes and does not turn with the object.
Engine::Vector3 HealthBarBase::AnchorPosition() const {
    return (parent ? parent->position() : transform().position()) + m_Offset;
}

Engine::Vector3 HealthBarBase::ViewportPoint() const {
    auto camera = m_Player && m_Player->gameCamera() ? m_Player->gameCamera()->mainCamera() : nullptr;
    // Without a camera the bar falls back to the middle of the view; the depth of 1 makes
    // LateUpdate treat it as in front.
    return camera ? camera->WorldToViewportPoint(AnchorPosition()) : Engine::Vector3(0.5f, 0.5f, 1);
}

Engine::Vector3 HealthBarBase::GetScale() const {
    auto camera = m_Player && m_Player->gameCamera() ? m_Player->gameCamera()->mainCamera() : nullptr;
    const float distance = camera ? glm::distance(AnchorPosition(), camera->transform().position()) : 0;
    // Shrinks with distance: 4 units away gives 1 and 8 gives 0.5. Nearer than about 3.3 it stays
    // at 1.2, beyond about 13.3 at 0.3. A distance of 0, also used when there is no camera, takes
    // the upper limit and avoids the division.
    const float scale = distance > 0 ? std::clamp(4 / distance, 0.3f, 1.2f) : 1.2f;
    return GetScale(scale);
}

void HealthBarBase::LateUpdate() {
    if (!m_Indicator || !m_HudCamera) return;
    const Engine::Vector3 viewport = ViewportPoint();
    m_Indicator->transform().SetLocalScale(GetScale());
    // Behind the camera the bar would be drawn mirrored; it is kept out of sight instead.
    const Engine::Vector2 onScreen = viewport.z > 0 ? Engine::Vector2(viewport) : Engine::Vector2(-1, -1);
    m_Indicator->transform().SetPosition(IndicatorTools::HudPoint(*m_HudCamera, onScreen));
}

void ArmorHealthBar::Describe(Engine::Type<ArmorHealthBar>& type) {
    type.Name("Kelvo::ArmorHealthBar").Base<HealthBarBase>();
}

// Armour changes go to the same SetHP as health changes, so either one redraws the whole bar.
void ArmorHealthBar::Subscribe() {
    HealthBarBase::Subscribe();
    m_ArmorProtection = GetComponent<ArmorProtection>();
    if (m_ArmorProtection) m_ArmorProtection->ArmorChanged.Add(this, &ArmorHealthBar::SetHP);
}

void ArmorHealthBar::Unsubscribe() {
    HealthBarBase::Unsubscribe();
    if (m_ArmorProtection) m_ArmorProtection->ArmorChanged.Remove(this, &ArmorHealthBar::SetHP);
}

bool ArmorHealthBar::ShowArmor() const {
    if (m_Visibility == Visibility::Always) return true;
    if (m_Visibility == Visibility::Never) return false;
    return m_ArmorProtection && m_ArmorProtection->actualArmor() > 0;
}

// While armour shows, health is animated only if it exceeds its maximum: at 100 of 100 just the
// armour moves, at 120 of 100 both do. Once the armour is gone, health takes over and m_HadArmor
// is passed along. No delayed check is set here; OnDeath returns the indicator.
void ArmorHealthBar::SetHP(const std::optional<DamageInfo>& info) {
    const bool showArmor = ShowArmor();
    if (!m_Indicator && (ShouldShow() || showArmor)) Init();
    if (!m_Indicator) return;
    // Has to follow Init, which switches armour off.
    m_Indicator->EnableArmor(showArmor);
    if (showArmor) {
        m_HadArmor = true;
        // An always visible bar shows its armour part even without an ArmorProtection beside it,
        // hence this check.
        if (m_ArmorProtection)
            m_Indicator->AnimateArmorProgress(m_ArmorProtection->actualArmor(), m_ArmorProtection->maxArmor());
        if (m_DesObj->actualHP() > m_DesObj->maxHP())
            m_Indicator->AnimateProgress(m_DesObj->actualHP(), m_DesObj->maxHP(), false, true);
        return;
    }
    m_Indicator->AnimateProgress(m_DesObj->actualHP(), m_DesObj->maxHP(), IsSameElement(info), m_HadArmor);
}

void ColoredHealthBar::Describe(Engine::Type<ColoredHealthBar>& type) {
    type.Name("Kelvo::ColoredHealthBar").Base<HealthBarBase>().Field("color", &ColoredHealthBar::color);
}

void ColoredHealthBar::SetColor() {
    if (m_Indicator) m_Indicator->SetColor(color);
}

void PlayerObjectHealthBar::Describe(Engine::Type<PlayerObjectHealthBar>& type) {
    type.Name("Kelvo::PlayerObjectHealthBar").Base<HealthBarBase>();
}

void PlayerObjectHealthBar::SetColor() {
    if (m_Indicator) m_Indicator->SetColor(KelvoColors::healthBarGreen());
}

void ScaledHealthBar::Describe(Engine::Type<ScaledHealthBar>& type) {
    type.Name("Kelvo::ScaledHealthBar").Base<HealthBarBase>();
}

// Leaves m_ElementEntity alone. While that is empty, BarColor gives the plain red and
// IsSameElement is false.
void ScaledHealthBar::GetDestroyableObject() { m_DesObj = GetComponent<DestroyableObject>(); }

}  // namespace Kelvo
