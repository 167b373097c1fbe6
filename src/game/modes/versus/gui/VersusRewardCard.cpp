/*
 * Keeps at most one pooled reward card for a window, which calls Rent before Show.
 */
#include "game/modes/versus/gui/VersusRewardCard.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/rewards/GameReward.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace Kelvo {

bool VersusRewardCard::Rent(Tarnwick::Core::GuiPool* pool, Engine::Transform* parent) {
    // A card already held stays where it is, even when another parent is passed.
    if (m_Card) return true;
    if (!pool || !parent) return false;
    m_Card = pool->Rent<RewardCardGui>(parent);
    if (!m_Card) return false;
    // A pooled card can carry the placement of an earlier use, so anchors, pivot, position and
    // scale are set anew.
    if (const auto rect = Engine::RectTransform::Of(m_Card->gameObject())) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    m_Card->transform().SetLocalScale({1, 1, 1});
    return true;
}

void VersusRewardCard::Show(const Engine::Ref<GameReward>& reward) {
    // Without a rented card this does nothing.
    if (m_Card && reward) m_Card->Initialize(reward);
}

void VersusRewardCard::Return(Tarnwick::Core::GuiPool* pool) {
    if (pool) pool->ReturnItem(m_Card);
}

}  // namespace Kelvo
