#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

class DailyTasks;
class DealsManager;
class OperationPack;
class OperationPacksManager;

/// The daily tasks, when the day's main task or one of the tasks gives the card; dimmed once that task is claimed.
class DailyTaskShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<DailyTaskShortcutLocation>& type) {
        type.Name("Kelvo::DailyTaskShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const DailyTasks& tasks, const std::string& cardId);

    explicit DailyTaskShortcutLocation(bool isClaimed);

    bool fullAlpha() const override { return !m_IsClaimed; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-daily-tasks-icon"; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    bool m_IsClaimed;
};

/// One of the shop's deal tabs (0 daily, 1 weekly, 2 monthly) whose first deal of the card may still be bought.
class DealShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<DealShortcutLocation>& type) {
        type.Name("Kelvo::DealShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const Engine::Ref<DealsManager>& deals,
                                                                   const std::string& cardId);

    DealShortcutLocation(int32_t shopIndex, Engine::Ref<DealsManager> deals, bool canBeClaimed);

    int32_t shopIndex() const { return m_ShopIndex; }
    bool fullAlpha() const override { return m_CanBeClaimed; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-deals-icon"; }
    /// The daily deals change every day, which needs no countdown.
    bool hasExpireTime() const override { return m_ShopIndex != 0; }
    int32_t remainingSeconds() const override;
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    int32_t m_ShopIndex;
    Engine::Ref<DealsManager> m_DealsManager;
    bool m_CanBeClaimed;
};

/// An active operation pack that gives the card in its running operation or at the top of a later one.
class OperationPackShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<OperationPackShortcutLocation>& type) {
        type.Name("Kelvo::OperationPackShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const OperationPacksManager& packs,
                                                                   const std::string& cardId);

    explicit OperationPackShortcutLocation(Engine::Ref<OperationPack> pack);

    const Engine::Ref<OperationPack>& pack() const { return m_Pack; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-operations-icon"; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    Engine::Ref<OperationPack> m_Pack;
};

}  // namespace Kelvo
