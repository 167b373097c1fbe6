/*
 * Turns damage dealt by the player into short marks at the crosshair. Hitmark sits on the damaged
 * object, filters its health changes and reports the rest to the Hud with a kill flag and an
 * element. HitmarkGui::Hit rents one HitmarkGuiRecord per call, so marks of quick hits overlap
 * instead of restarting each other. The record plays its own tweens and gives itself back to the
 * pool once its fade has finished.
 */
#include "game/mission/hud/hitmarks/HitmarkGui.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/hud/Hud.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/model/presets/TypeGui.h"

namespace Kelvo {

KELVO_REGISTER(Hitmark);
KELVO_REGISTER(HitmarkGuiRecord);
KELVO_REGISTER(HitmarkGui);

void Hitmark::Describe(Engine::Type<Hitmark>& type) { type.Name("Kelvo::Hitmark").Base<Engine::Component>(); }

void Hitmark::Construct(Engine::Ref<Hud> hud, Engine::Ref<PlayerController> /*player*/) { m_Hud = hud; }

void Hitmark::Awake() {
    m_DestroyableObject = GetComponent<DestroyableObject>();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &Hitmark::OnDamaged);
}

void Hitmark::OnDestroy() {
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Remove(this, &Hitmark::OnDamaged);
    m_DestroyableObject = {};
}

void Hitmark::OnDamaged(const std::optional<DamageInfo>& info) {
    // Health changes without damage info, damage from other sources and hero abilities leave no
    // mark.
    if (!info || !info->IsFrom<PlayerController>() || info->HasType(DamageInfo::HeroAbility)) return;
    auto target = info->part ? info->part->destroyableObject() : nullptr;
    // Without a part there is no target, and the hit is reported as neither a kill nor an
    // elemental one.
    const bool killed = target && !target->isAlive();
    ElementType element = ElementType::None;
    if (auto zombie = target ? target->owner().As<Zombie>() : nullptr;
        zombie && zombie->elementType() == info->elementType)
        element = info->elementType;
    if (auto hud = m_Hud.Lock()) hud->DamagedEnemy(killed, element);
}

void HitmarkGuiRecord::Describe(Engine::Type<HitmarkGuiRecord>& type) {
    type.Name("Kelvo::HitmarkGuiRecord")
        .Base<Engine::Component>()
        .Field("m_Group", &HitmarkGuiRecord::m_Group)
        .Field("m_LeftDownGlow", &HitmarkGuiRecord::m_LeftDownGlow)
        .Field("m_RightDownGlow", &HitmarkGuiRecord::m_RightDownGlow)
        .Field("m_RightUpGlow", &HitmarkGuiRecord::m_RightUpGlow)
        .Field("m_LeftUpGlow", &HitmarkGuiRecord::m_LeftUpGlow)
        .Field("m_LeftDown", &HitmarkGuiRecord::m_LeftDown)
        .Field("m_RightDown", &HitmarkGuiRecord::m_RightDown)
        .Field("m_RightUp", &HitmarkGuiRecord::m_RightUp)
        .Field("m_LeftUp", &HitmarkGuiRecord::m_LeftUp);
}

void HitmarkGuiRecord::ShowHitMarks(Engine::Ref<KelvoPool> pool, const std::string& sprite, Engine::Color glowColor,
                                    bool killedObject) {
    m_Pool = pool;
    // Records are reused, so a flag left from an earlier run must not send this one back at once.
    m_ReturnToPool = false;
    m_Playing = true;
    for (const auto& stroke : {m_LeftDown, m_RightDown, m_RightUp, m_LeftUp})
        if (stroke) stroke->SetSprite(sprite);
    for (const auto& glow : {m_LeftDownGlow, m_RightDownGlow, m_RightUpGlow, m_LeftUpGlow})
        if (glow) glow->SetColor(glowColor);
    // The word struct is needed: the method Spread hides the type of the same name inside this
    // class.
    const struct Spread spread = killedObject ? kKillSpread : kHitSpread;
    m_StarPosition = spread.start;
    m_EndPosition = spread.end;
    m_Duration = spread.duration;
    PlayAnimation(!killedObject);
}

// The signs choose the corner. With the hit values, the lower left stroke (-1, -1) runs from (-38,
// -38) to (-86, -86) in 13/60 s.
void HitmarkGuiRecord::Spread(Engine::Image& image, float sx, float sy) {
    Engine::RectTransform& rect = image.rectTransform();
    rect.SetAnchoredPosition({sx * m_StarPosition, sy * m_StarPosition});
    // The tween holds a reference to the image's rect, so it has to be killed before the record is
    // handed on.
    m_TweenList.push_back(Engine::Tween::To(
        &rect, [&rect] { return rect.anchoredPosition(); }, [&rect](Engine::Vector2 p) { rect.SetAnchoredPosition(p); },
        Engine::Vector2(sx * m_EndPosition, sy * m_EndPosition), m_Duration));
}

void HitmarkGuiRecord::PlayAnimation(bool moveGlows) {
    StopTweens();
    if (m_Group) {
        m_Group->SetAlpha(1);
        m_TweenList.push_back(
            Engine::UiTweens::Fade(*m_Group, 0, m_Duration).SetEase(Engine::Ease::OutSine).OnComplete([this] {
                // The callback just raises a flag. Returning the record from here would clear
                // m_TweenList while one of its own tweens is still running its callback; Update
                // does it afterwards.
                m_ReturnToPool = true;
            }));
    }
    const Engine::Ref<Engine::Image> strokes[] = {m_LeftDown, m_RightDown, m_RightUp, m_LeftUp};
    const Engine::Ref<Engine::Image> glows[] = {m_LeftDownGlow, m_RightDownGlow, m_RightUpGlow, m_LeftUpGlow};
    // The order of the signs must match the order of both arrays above: left down, right down,
    // right up, left up.
    constexpr float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        if (strokes[i]) Spread(*strokes[i], signs[i][0], signs[i][1]);
        // The glows travel with the strokes on a plain hit; on a kill they are not moved.
        if (moveGlows && glows[i]) Spread(*glows[i], signs[i][0], signs[i][1]);
    }
}

void HitmarkGuiRecord::StopTweens() {
    for (auto& tween : m_TweenList) tween.Kill();
    m_TweenList.clear();
}

void HitmarkGuiRecord::Update() {
    if (!m_ReturnToPool) return;
    // Tweens stop before the return, so none of them can still move or fade the record after
    // someone else has rented it.
    StopTweens();
    m_ReturnToPool = false;
    m_Playing = false;
    if (auto pool = m_Pool.Lock()) pool->Return(Engine::Ref<Engine::Component>(this));
}

void HitmarkGui::Describe(Engine::Type<HitmarkGui>& type) { type.Name("Kelvo::HitmarkGui").Base<Engine::Component>(); }

void HitmarkGui::Construct(Engine::Ref<KelvoPool> pool) {
    m_Pool = pool;
    if (!pool) return;
    // The matching pools get this transform as their parent, and a hide position 1920 units to the
    // left and 1080 down.
    for (const auto& hidePool : pool->Get<Tarnwick::Core::HideObjectPool, HitmarkGuiRecord>()) {
        hidePool->SetParent(&transform());
        hidePool->hidePosition = {-1920, -1080, 0};
    }
}

void HitmarkGui::Hit(bool killed, ElementType element) {
    auto pool = m_Pool.Lock();
    auto record = pool ? pool->Rent<HitmarkGuiRecord>() : nullptr;
    if (!record) return;
    // Parent, scale and position are set on every rent, because a pooled record may come back with
    // other values.
    record->transform().SetParent(&transform(), false);
    record->transform().SetLocalScale({1, 1, 1});
    if (auto rect = record->GetComponent<Engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    // Without an element the glows are still animated, but in a transparent colour.
    const Engine::Color glow =
        element != ElementType::None ? ElementTypeGui::GetGameColor(element) : KelvoColors::transparent();
    record->ShowHitMarks(pool, killed ? "kelvo-game-hitmarker-red" : "kelvo-game-hitmarker", glow, killed);
}

}  // namespace Kelvo
