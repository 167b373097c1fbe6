#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class VipManager;

/// One row of a settings list: its title, the VIP level it needs and, in its kinds, how to read and write its
/// value through delegates the screen supplies.
class SettingValueData : public Engine::Object {
public:
    SettingValueData(Engine::Ref<VipManager> vipManager, std::string titleId, int32_t requiredVipLevel)
        : m_VipManager(std::move(vipManager)),
          m_LocalizationIdForTitle(std::move(titleId)),
          m_RequiredVipLevel(requiredVipLevel) {}

    const std::string& localizationIdForTitle() const { return m_LocalizationIdForTitle; }
    int32_t requiredRequiredVipLevel() const { return m_RequiredVipLevel; }
    /// The player's shown VIP level; 0 without a VIP manager.
    int32_t vipLevel() const;
    bool isLocked() const { return vipLevel() < m_RequiredVipLevel; }

private:
    Engine::Ref<VipManager> m_VipManager;
    std::string m_LocalizationIdForTitle;
    int32_t m_RequiredVipLevel = -1;
};

/// A slider; `showZeroOffLook` greys the handle at 0.
class SettingValueDataFloat : public SettingValueData {
public:
    using SetFloat = std::function<void(float)>;
    using GetFloat = std::function<float()>;
    SettingValueDataFloat(Engine::Ref<VipManager> vip, std::string titleId, SetFloat set, GetFloat get,
                          bool zeroOffLook, int32_t requiredVipLevel)
        : SettingValueData(std::move(vip), std::move(titleId), requiredVipLevel),
          SetFloatValue(std::move(set)),
          GetFloatValue(std::move(get)),
          showZeroOffLook(zeroOffLook) {}
    SetFloat SetFloatValue;
    GetFloat GetFloatValue;
    bool showZeroOffLook = false;
};

/// An on/off switch with its two labels; `shouldDim` dims it while off.
class SettingValueDataBool : public SettingValueData {
public:
    using SetBool = std::function<void(bool)>;
    using GetBool = std::function<bool()>;
    SettingValueDataBool(Engine::Ref<VipManager> vip, std::string titleId, SetBool set, GetBool get, std::string onId,
                         std::string offId, bool dim, int32_t requiredVipLevel)
        : SettingValueData(std::move(vip), std::move(titleId), requiredVipLevel),
          SetBoolValue(std::move(set)),
          GetBoolValue(std::move(get)),
          onButtonId(std::move(onId)),
          offButtonId(std::move(offId)),
          shouldDim(dim) {}
    SetBool SetBoolValue;
    GetBool GetBoolValue;
    std::string onButtonId;
    std::string offButtonId;
    bool shouldDim = false;
};

/// A choice among at most five labelled buttons.
class SettingValueDataInt : public SettingValueData {
public:
    static constexpr size_t kMaxValues = 5;
    using SetInt = std::function<void(int32_t)>;
    using GetInt = std::function<int32_t()>;
    /// A list of more than five names keeps its first five, with an error line.
    SettingValueDataInt(Engine::Ref<VipManager> vip, std::string titleId, SetInt set, GetInt get,
                        std::vector<std::string> ids, int32_t requiredVipLevel);
    SetInt SetIntValue;
    GetInt GetIntValue;
    std::vector<std::string> valueIds;
};

/// A section's header.
class SettingValueDataHeader : public SettingValueData {
public:
    SettingValueDataHeader(Engine::Ref<VipManager> vip, std::string titleId, int32_t requiredVipLevel)
        : SettingValueData(std::move(vip), std::move(titleId), requiredVipLevel) {}
};

}  // namespace Kelvo
