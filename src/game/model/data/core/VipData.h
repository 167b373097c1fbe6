#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/vip/VipGuiBonus.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class VipGuiBonusFactory;
class VipLevelConfig;
class VipOneTimeConfig;
class VipLevelConfigRow;

/// The player's VIP level and points, and every feature's question about them: which one-time features are
/// unlocked, what each daily limit is now, and at which level a limit rises next. The level follows the
/// points, by the level table; it also builds the lines that the VIP screens list.
class VipData : public Tarnwick::Core::DataAccessObject<VipData, VipDataRaw> {
public:
    static void Describe(Engine::Type<VipData>& type) { type.Name("Kelvo::VipData"); }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                   Engine::Ref<VipGuiBonusFactory> factory);

    static constexpr float middleAutoplaySpeedMultiplier = 1.5f;
    static constexpr float maxAutoplaySpeedMultiplier = 2.0f;

    /// Old level, new level: once for each rise, however many levels it passes.
    Engine::Event<int, int> VipLevelUp;
    /// Raised by developer screens only.
    Engine::Event<int, int> DebugLevelChanged;
    Engine::Event<> PointsChanged;

    /// Whether interstitial ads are on; without them their VIP line is left out of `listOfBonuses`.
    std::function<bool()> interstitialsEnabled = [] { return true; };

    int displayLevelNumber() const { return raw().level; }
    bool isActive() const { return raw().level > 0; }
    int points() const { return raw().points; }
    int maxDisplayLevel() const;
    bool isMaxLevel() const { return raw().level >= maxDisplayLevel(); }
    /// The points of the next level; -1 at the top.
    int currentMaxPoints() const;
    /// The points of the current level; 0 at level 0.
    int previousMaxPoints() const;
    float progress() const;

    void AddPoints(int points);
    int LevelAfterAddingPoints(int points) const;

    bool hasUnlimitedEnergyRecharges() const { return Has(OneTimeLevel(2)); }
    bool hasAutoplayNeckTargeting() const { return Has(OneTimeLevel(5)); }
    bool hasAutoplayHeadTargeting() const { return Has(OneTimeLevel(6)); }
    int interstitialsOffVipLevel() const { return OneTimeLevel(10); }
    bool interstitialsOff() const { return Has(interstitialsOffVipLevel()); }
    int autoplayAbilityVipLevel() const { return OneTimeLevel(3); }
    bool hasAutoplayAbilityUse() const { return Has(autoplayAbilityVipLevel()); }
    int autoplayReloadVipLevel() const { return OneTimeLevel(4); }
    bool hasAutoplayReload() const { return Has(autoplayReloadVipLevel()); }
    int chatVipLevel() const { return OneTimeLevel(9); }
    bool hasVipChat() const { return Has(chatVipLevel()); }
    float autoplaySpeedMultiplier() const;
    int nextAutoplaySpeedLevel() const;
    static int GetSpeedForGui(float speed);
    /// The level of the third quick-play button: `hard` false for normal missions, true for hard ones.
    int VipLockedLevelForButton(bool hard) const { return OneTimeLevel(hard ? 1 : 0); }
    bool IsCampaignQuickPlayThirdButtonLocked(bool hard) const { return raw().level < VipLockedLevelForButton(hard); }

    int dailySpins() const { return Limit("dailySpins"); }
    int storeRestocks() const { return Limit("storesRestocks"); }
    int bonusEnergy() const { return Limit("bonusEnergy"); }
    int hardCampaignReset() const { return Limit("hardMissionReset"); }
    int raidReset() const { return Limit("raidsReset"); }
    int darkZoneReset() const { return Limit("darkZoneReset"); }
    int dailyMotivations() const { return Limit("dailyMotivations"); }
    int skillPointsRefill() const { return Limit("dailySkillPointsRefill"); }
    int skillPoints() const { return Limit("skillPoints"); }
    int dailyOpsReset() const { return Limit("dailyOpsReset"); }
    int versusTokenPoolCapacity() const { return Limit("versusTokenPoolSize"); }

    const std::vector<Engine::Ref<VipGuiBonus>>& listOfBonuses() const { return m_ListOfBonuses; }
    void FillBonusList();
    /// The lines gained by going from one level to another.
    std::vector<Engine::Ref<VipGuiBonus>> GetLevelBonuses(int fromLevel, int toLevel) const;
    /// The first line of the bonus kind above the current level, or none.
    Engine::Ref<VipGuiBonus> NextLevelIncreaseBonus(const Engine::TypeInfo& bonusClass) const;
    int NextLevelIncrease(const Engine::TypeInfo& bonusClass) const;
    bool IsMaxLevel(const Engine::TypeInfo& bonusClass) const { return !NextLevelIncreaseBonus(bonusClass); }

    /// A limit column of a level row by its key; 0 (logged) for a name that is no such column.
    static int Column(const VipLevelConfigRow& row, const std::string& key);

protected:
    void OnLoaded() override;

private:
    void FindConfigs();
    void RecomputeLevel();
    int LevelForPoints(int points) const;
    int OneTimeLevel(int index) const;
    bool Has(int level) const { return raw().level >= level; }
    int Limit(const std::string& key) const;
    const VipLevelConfigRow* LevelRow(int level) const;
    void AppendIncrementLines(const std::string& key);
    static void SortByLevel(std::vector<Engine::Ref<VipGuiBonus>>& lines);

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<VipGuiBonusFactory> m_Factory;
    Engine::Ref<VipLevelConfig> m_LevelConfig;
    Engine::Ref<VipOneTimeConfig> m_OneTimeConfig;
    std::vector<Engine::Ref<VipGuiBonus>> m_ListOfBonuses;
};

}  // namespace Kelvo
