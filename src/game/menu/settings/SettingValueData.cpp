/*
 * Reads the player's VIP level, against which a row's lock is judged, and caps the names of a
 * choice at five when it is built.
 */
#include "game/menu/settings/SettingValueData.h"

#include "engine/core/Log.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"

namespace Kelvo {

int32_t SettingValueData::vipLevel() const {
    // At level 0 a row that needs -1 stays open, while one that needs 1 is locked, as 0 < 1.
    if (!m_VipManager || !m_VipManager->data()) return 0;
    return m_VipManager->data()->displayLevelNumber();
}

SettingValueDataInt::SettingValueDataInt(Engine::Ref<VipManager> vip, std::string titleId, SetInt set, GetInt get,
                                         std::vector<std::string> ids, int32_t requiredVipLevel)
    : SettingValueData(std::move(vip), std::move(titleId), requiredVipLevel),
      SetIntValue(std::move(set)),
      GetIntValue(std::move(get)),
      valueIds(std::move(ids)) {
    if (valueIds.size() <= kMaxValues) return;
    Engine::Log::Error("Too much buttons, cannot fit them into gui using only 5 out of {}", valueIds.size());
    valueIds.resize(kMaxValues);
}

}  // namespace Kelvo
