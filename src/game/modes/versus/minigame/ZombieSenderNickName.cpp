/*
 * Hangs a pooled name label over an enemy and gives it back once the enemy dies, is disabled or is
 * destroyed. ShowName rents the label, puts it under the interface camera and starts its endless
 * tweens, and LateUpdate then keeps it at the health bar. ReturnIndicatorsToPool ends the tweens
 * and empties m_Label, the state they share: while it is empty there is nothing to place or
 * return.
 */
#include "game/modes/versus/minigame/ZombieSenderNickName.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/hud/HudCamera.h"
#include "game/mission/hud/healthbars/HealthBarBase.h"
#include "game/mission/hud/indicators/IndicatorTools.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"

namespace Kelvo {

KELVO_REGISTER(ZombieSenderNickNameGui);
KELVO_REGISTER(ZombieSenderNickName);

void ZombieSenderNickNameGui::Describe(Engine::Type<ZombieSenderNickNameGui>& type) {
    type.Name("Kelvo::ZombieSenderNickNameGui")
        .Base<Engine::Component>()
        .Field("m_Text", &ZombieSenderNickNameGui::m_Text);
}

void ZombieSenderNickNameGui::Initialize(const std::string& opponentNickName) {
    if (!m_Text) return;
    // The same label can be initialized more than once, and its tweens never end by themselves.
    // Old ones are ended first, or two would pull at the same colour and scale.
    Engine::Tweens::KillOf(m_Text.get());
    Engine::Tweens::KillOf(&m_Text->transform());
    m_Text->SetText(opponentNickName);
    // Colour and scale are set before the tweens start because they are the ends the tweens swing
    // back to: red to white, and size 1 to 1.2.
    m_Text->SetColor(KelvoColors::redPvPEnemy());
    m_Text->transform().SetLocalScale({1, 1, 1});
    Engine::UiTweens::ColorTo(*m_Text, Engine::Color{1, 1, 1, 1}, 0.4f).SetLoops(-1, Engine::LoopType::Yoyo);
    Engine::UiTweens::ScaleTo(m_Text->transform(), {1.2f, 1.2f, 1}, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
}

void ZombieSenderNickName::Describe(Engine::Type<ZombieSenderNickName>& type) {
    type.Name("Kelvo::ZombieSenderNickName")
        .Base<Engine::Component>()
        .Field("m_Healtbar", &ZombieSenderNickName::m_Healtbar);
}

void ZombieSenderNickName::Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool,
                                     Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager) {
    m_HudCamera = std::move(hudCamera);
    // Held weakly, so an enemy does not keep the pool alive; each use has to lock it and cope with
    // its absence.
    m_Pool = pool;
    m_PlayerVsPlayerRoomManager = std::move(roomManager.value);
}

void ZombieSenderNickName::Awake() {
    m_DesObj = GetComponent<DestroyableObject>();
    // Without a DestroyableObject there is no death to hear of, and the label goes back on
    // disabling or destruction instead.
    if (m_DesObj) m_DesObj->Dead.Add(this, &ZombieSenderNickName::OnDead);
}

void ZombieSenderNickName::ShowName() {
    const auto opponent = m_PlayerVsPlayerRoomManager ? m_PlayerVsPlayerRoomManager->opponentPlayerProgress()
                                                      : Engine::Ref<PVP::INetworkedPlayer>();
    const auto data = opponent ? opponent->data() : Engine::Ref<PVP::PlayerLobbyData>();
    if (!data || data->name.empty()) {
        Engine::Log::Error("#ZombieSenderNickName# data.name is null, should never happen!");
        return;
    }
    auto pool = m_Pool.Lock();
    // A repeated call keeps the label already rented and only sets it up again, so one enemy never
    // holds two.
    if (!m_Label && pool) m_Label = pool->Rent<ZombieSenderNickNameGui>();
    if (!m_Label || !m_HudCamera) return;
    // The pool hands the label out inactive: it comes on once it hangs under the interface camera.
    m_Label->transform().SetParent(&m_HudCamera->transform(), false);
    m_Label->gameObject().SetActive(true);
    m_Label->Initialize(data->name);
}

void ZombieSenderNickName::LateUpdate() {
    if (!m_Label || !m_Healtbar || !m_HudCamera) return;
    // The point's z is the depth before the camera. A point of (0.5, 0.8, 12) is used as (0.5,
    // 0.8), while a z of -2 gives (-1, -1), outside the 0 to 1 range of the view.
    const Engine::Vector3 viewport = m_Healtbar->ViewportPoint();
    m_Label->transform().SetLocalScale(m_Healtbar->GetScale());
    // Behind the camera the label would be drawn mirrored; like the bar, it is kept out of sight.
    const Engine::Vector2 onScreen = viewport.z > 0 ? Engine::Vector2(viewport) : Engine::Vector2(-1, -1);
    m_Label->transform().SetPosition(IndicatorTools::HudPoint(*m_HudCamera, onScreen));
}

void ZombieSenderNickName::OnDead(const Engine::Ref<DestroyableObject>&, const DamageInfo&) {
    ReturnIndicatorsToPool();
}

void ZombieSenderNickName::ReturnIndicatorsToPool() {
    // Death, disabling and destruction can follow one another for the same enemy; the empty label
    // makes the later calls do nothing.
    if (!m_Label) return;
    if (m_Label->m_Text) {
        // Ended before the return, or the tweens would go on changing a label that another enemy
        // may have rented.
        Engine::Tweens::KillOf(m_Label->m_Text.get());
        Engine::Tweens::KillOf(&m_Label->m_Text->transform());
    }
    // With the pool already gone, only the reference is dropped.
    if (auto pool = m_Pool.Lock()) pool->Return(m_Label, std::string());
    m_Label = {};
}

void ZombieSenderNickName::OnDestroy() {
    ReturnIndicatorsToPool();
    // Keeps the DestroyableObject from calling a component that no longer exists.
    if (m_DesObj) m_DesObj->Dead.Remove(this, &ZombieSenderNickName::OnDead);
}

}  // namespace Kelvo
