#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/nanobots/NanobotPlan.h"
#include "game/model/records/core/Enums.h"
#include "game/model/records/core/NanoBotsDataRaw.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class ServerModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Hero;
class Nanobots;

/// The data model of the player's record: the nanobots the player holds, by nanobot id, and the experience each
/// kind gives from the "Nanobots" table.
class NanobotsData : public Tarnwick::Core::DataAccessObject<NanobotsData, NanoBotsDataRaw> {
public:
    static void Describe(Engine::Type<NanobotsData>& type) { type.Name("Kelvo::NanobotsData"); }
    void Construct(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule = {});

    /// Won nanobots: the id and the count added.
    Engine::Event<const std::string&, int32_t> NanobotAdd;
    /// Nanobots used: how many uses, or how many kinds of a plan.
    Engine::Event<int32_t> NanobotUsed;

    bool hasAnyNanobots() const;
    void Add(const std::string& id, int32_t count);
    /// The count of the first id in the map that names the kind.
    int32_t GetNanobotCount(Nanobot kind) const;
    /// The experience one nanobot of the kind gives; 0 without the table or its row.
    int32_t GetXpReward(Nanobot kind) const;
    /// The owned nanobots that bring the hero to its next level; empty when none can.
    NanobotPlan::Plan GetListOfNanobotsToLevelHero(const Hero& hero, bool byOneLevel) const;
    /// Whether the hero can still take some experience without being held back by the player's level.
    static bool CanUsePartOfNanobot(const NanobotHeroLevels& hero);
    /// Whether the hero can take the experience of one nanobot of the kind.
    bool CanUseNanobot(Nanobot kind, const Hero& hero) const;
    /// Uses one nanobot of the kind on the hero, when one is held, and tells the server. Unless more follow,
    /// raises `NanobotUsed` with 1, also when none was held.
    void UseNanobot(Nanobot kind, Hero& hero, bool usingMoreNanobots);
    /// Uses a whole plan; a plan of several kinds raises `NanobotUsed` once, with the number of kinds.
    void UseNanobots(const NanobotPlan::Plan& plan, Hero& hero);
    /// The plan's experience that the hero cannot take before the player's level holds it back.
    static int32_t GetNanobotsWaste(const NanobotPlan::Plan& plan, const Hero& hero);
    /// True when more than half the plan's experience would be lost: the screens ask before such a use.
    static bool WillAnyNanobotBeWasted(const NanobotPlan::Plan& plan, const Hero& hero);

protected:
    void OnLoaded() override;

private:
    void FetchTable();

    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<Nanobots> m_NanobotsConfig;
};

}  // namespace Kelvo
