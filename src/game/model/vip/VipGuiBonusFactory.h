#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/vip/VipGuiBonus.h"

namespace Kelvo {

/// Makes the VIP screens' lines from the configuration keys of the one-time features and the daily limits.
class VipGuiBonusFactory : public Engine::Object {
public:
    static void Describe(Engine::Type<VipGuiBonusFactory>& type) { type.Name("Kelvo::VipGuiBonusFactory"); }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    /// A line for the key, or none (logged) for a key of neither kind.
    Engine::Ref<VipGuiBonus> Create(const std::string& key, int level, bool isFirst, int value, int increment) const;

    /// The keys of the daily limits, in the order in which lines are listed; each is also a column of the levels.
    static const std::vector<std::string>& IncrementKeys();

private:
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
