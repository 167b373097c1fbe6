#include "game/menu/shop/stores/StoreLockLook.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/tools/GuiTools.h"
#include "game/menu/shop/stores/StoreItemRequirementGui.h"

namespace Kelvo {

namespace {
constexpr float kLockSpacing = 15, kOrWidth = 68;
}  // namespace

void StoreLockLook::Show(const std::string& lockedText, const Unmet& unmet) const {
    if (lockIcon && lockText)
        Tarnwick::Core::GuiTools::CenterRectTransformAndAmount(*lockIcon, *lockText, lockedText, kLockSpacing);
    std::vector<StoreItemRequirementGui*> free;
    for (const auto& badge : {left, right})
        if (badge) free.push_back(badge.get());
    size_t used = 0;
    if (unmet.playerLevel > 0 && used < free.size()) free[used++]->InitializePlayerLevel(unmet.playerLevel);
    if (unmet.allianceLevel > 0 && used < free.size()) free[used++]->InitializeAllianceLevel(unmet.allianceLevel);
    if (unmet.vipLevel > 0) {
        if (used < free.size())
            free[used++]->InitializeVipLevel(unmet.vipLevel);
        else
            Engine::Log::Error(
                "StoreItemGui Cannot show vip level requirement {} as team and alliance level requirements are "
                "already shown.",
                unmet.vipLevel);
    }
    Place(used >= 1, used >= 2);
}

void StoreLockLook::Place(bool showLeft, bool showRight) const {
    if (left) left->gameObject().SetActive(showLeft);
    if (right) right->gameObject().SetActive(showRight);
    if (orSign) orSign->gameObject().SetActive(showRight);
    if (!showLeft || !left) return;
    const float leftWidth = left->width();
    if (!showRight || !right) return left->InitializePosition(leftWidth * 0.5f);
    const float total = leftWidth + kOrWidth + right->width();
    const float leftX = leftWidth - total * 0.5f;
    left->InitializePosition(leftX);
    if (orSign) orSign->SetAnchoredPosition({leftX + kOrWidth * 0.5f, orSign->anchoredPosition().y});
    right->InitializePosition(total * 0.5f);
}

}  // namespace Kelvo
