#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class EventRewardCardsGui;
class GameReward;
class RankDefinition;
class RankVisualDefinition;

/// One rank of a leaderboard's rank list: its icon, border and name, its rewards as cards, and on the rank the
/// player holds now both highlights. Better ranks than the player's stay bright, worse ones fade.
class RankRewardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<RankRewardRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// Gives the reward cards back, before the record hides.
    void BeforeHide();

    /// The record's opacity: 0.8 for a better rank than `referenceIndex` or with no current rank, 1 for it, 0.3
    /// for a worse one.
    static float AlphaOf(int32_t rankIndex, int32_t referenceIndex, bool hasCurrent);

protected:
    /// What a rank shows.
    struct Rank {
        int32_t rankIndex = 0;
        /// The index the fading is measured from: the current rank's.
        int32_t referenceIndex = -1;
        bool hasCurrent = false;
        const RankDefinition* definition = nullptr;
        std::string borderSprite;
        std::string iconSprite;
        const std::vector<Engine::Ref<GameReward>>* rewards = nullptr;
    };
    void ShowRank(const Rank& rank);
    /// Shows a rank in its preset's look; `currentIndex` is the player's rank's, -1 for none. True on the player's
    /// own rank.
    bool ShowRank(int32_t rankIndex, int32_t currentIndex, const RankDefinition* definition,
                  const RankVisualDefinition* look, const std::vector<Engine::Ref<GameReward>>& rewards);
    bool isCurrent(const Rank& rank) const { return rank.hasCurrent && rank.rankIndex == rank.referenceIndex; }

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::GameObject> m_PurpleHighlight;
    Engine::Ref<Engine::Image> m_BorderImage;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankText;
    Engine::Ref<EventRewardCardsGui> m_Rewards;
};

}  // namespace Kelvo
