/*
 * Lays out the lock and up to two badges for the levels a player still lacks. Show hands the unmet
 * levels to the badges in a fixed order and counts those used; Place then shows, hides and centres
 * them by their measured widths.
 */
#include "game/menu/shop/stores/StoreLockLook.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/shop/stores/StoreItemRequirementGui.h"

namespace Kelvo {

KELVO_REGISTER(StoreLockLook);

namespace {
constexpr float kLockSpacing = 15, kOrWidth = 68;
}  // namespace

void StoreLockLook::Show(const std::string& lockedText, const Unmet& unmet) const {
    if (m_LockIcon && m_LockText)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*m_LockIcon, *m_LockText, lockedText, kLockSpacing);
    std::vector<StoreItemRequirementGui*> free;
    for (const auto& badge : {m_LeftRequirement, m_RightRequirement})
        if (badge) free.push_back(badge.get());
    // Counts the badges handed out and is also the index of the next free one. An alliance level
    // alone therefore lands on the first badge, not the second.
    size_t used = 0;
    if (unmet.playerLevel > 0 && used < free.size()) free[used++]->InitializePlayerLevel(unmet.playerLevel);
    if (unmet.allianceLevel > 0 && used < free.size()) free[used++]->InitializeAllianceLevel(unmet.allianceLevel);
    if (unmet.vipLevel > 0) {
        // With no badge left the VIP level is not shown, only logged.
        if (used < free.size())
            free[used++]->InitializeVipLevel(unmet.vipLevel);
        else
            Engine::Log::Error(
                "StoreItemGui Cannot show vip level requirement {} as team and alliance level requirements are "
                "already shown.",
                unmet.vipLevel);
    }
    // Must follow the initialisers, as Place reads the widths they measure.
    Place(used >= 1, used >= 2);
}

void StoreLockLook::Place(bool showLeft, bool showRight) const {
    if (m_LeftRequirement) m_LeftRequirement->gameObject().SetActive(showLeft);
    if (m_RightRequirement) m_RightRequirement->gameObject().SetActive(showRight);
    if (m_OrRectTransform) m_OrRectTransform->gameObject().SetActive(showRight);
    if (!showLeft || !m_LeftRequirement) return;
    const float leftWidth = m_LeftRequirement->width();
    if (!showRight || !m_RightRequirement) return m_LeftRequirement->InitializePosition(leftWidth * 0.5f);
    // The group is centred on 0. Widths of 200 and 180 give a total of 448: the left badge goes to
    // -24, "or" to 10 and the right badge to 224.
    const float total = leftWidth + kOrWidth + m_RightRequirement->width();
    const float leftX = leftWidth - total * 0.5f;
    m_LeftRequirement->InitializePosition(leftX);
    if (m_OrRectTransform)
        m_OrRectTransform->SetAnchoredPosition({leftX + kOrWidth * 0.5f, m_OrRectTransform->anchoredPosition().y});
    m_RightRequirement->InitializePosition(total * 0.5f);
}

}  // namespace Kelvo
