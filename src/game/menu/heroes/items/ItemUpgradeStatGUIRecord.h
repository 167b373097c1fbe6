#pragma once
#include <string>

#include "game/menu/rewards/PlayerLevelUpStatGUIRecord.h"
#include "game/model/items/ItemStatistic.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

/// One growing statistic of an item upgrade: its old value turning into the new one, written in the statistic's
/// own format. It shares the level-up row's timeline.
class ItemUpgradeStatGUIRecord : public PlayerLevelUpStatGUIRecord {
public:
    using StatFormatting = Kelvo::StatFormatting;

    static void Describe(Engine::Type<ItemUpgradeStatGUIRecord>& type) {
        type.Name("Kelvo::ItemUpgradeStatGUIRecord").Base<PlayerLevelUpStatGUIRecord>();
    }
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
        m_Localization = std::move(localization.value);
    }

    void Initialize(const std::string& statName, int oldValue, int newValue, StatFormatting useFormat);
    void Initialize(const std::string& statName, float oldValue, float newValue, StatFormatting useFormat);

    /// A value as its row shows it.
    static std::string FormatInt(int value, StatFormatting format,
                                 const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization);
    static std::string FormatFloat(float value, StatFormatting format,
                                   const Engine::Ref<Tarnwick::Core::LocalizationModule>& localization);

private:
    void SetNameAnchor();

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
