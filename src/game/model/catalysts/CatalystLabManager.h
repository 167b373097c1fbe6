#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/server/module/ServerModule.h"
#include "game/model/cards/Card.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace Kelvo {

class AscensionConstants;

/// The catalyst lab: catalysts of one tier are fused into the next tier of the same element. The source cards
/// go at once; the crafted ones come as a reward for the reward dialog to claim, and the server is told by a
/// buffered command.
class CatalystLabManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<CatalystLabManager>& type) {
        type.Name("Kelvo::CatalystLabManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<CardInventory> cardInventory,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<Tarnwick::Core::ServerModule> serverModule,
                   Engine::Ref<GameRewardParsing> gameRewardParsing);

    const std::array<std::vector<Engine::Ref<CatalystCard>>, 5>& catalystGroups() const;
    /// The two batch sizes the lab offers, in catalysts to craft.
    int32_t leftAmount() const;
    int32_t rightAmount() const;
    /// How many catalysts of the tier below make one of `convertToTier` (2 to 7); -1 for any other tier.
    int32_t GetConversionRatio(int32_t convertToTier) const;
    Engine::Ref<CatalystCard> GetCatalystForFusion(const CatalystCard& catalyst) const;
    Engine::Ref<CatalystCard> GetCatalyst(const std::string& id) const;
    /// Spends the source catalysts, buffers the command, and gives the crafted catalysts as an unclaimed reward.
    Engine::Ref<GameReward> ConvertCatalysts(const CatalystCard& fromCatalyst, int32_t fromAmount,
                                             const CatalystCard& toCatalyst, int32_t toAmount);

    /// The catalyst lab's lesson hands the player the catalysts of one fusion; the next fusion tells the server
    /// which kind they were, and it grants them with it. A lesson run again before that fusion hands out nothing
    /// more, since the server grants them once.
    void AddLessonCatalysts(const std::string& catalystId, int32_t amount);

private:
    /// The kind the lesson handed out and no fusion has told the server of yet; empty when none.
    std::string m_LessonCatalyst;
    int32_t Truncated(int index) const;

    Engine::Ref<CardInventory> m_CardInventory;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<GameRewardParsing> m_GameRewardParsing;
};

}  // namespace Kelvo
