#pragma once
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
class MultiplayerRank;

/// One rank of the versus rank list: its name and rewards, and on the rank the player holds now a highlight and
/// "you are here". Better ranks than the player's stay bright, worse ones fade.
class MultiplayerRankRewardRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiplayerRankRewardRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    /// `currentRank` is the player's, or none; `isSolo` names the player rather than the player's alliance.
    void Initialize(const MultiplayerRank& rank, const MultiplayerRank* currentRank,
                    const std::vector<Engine::Ref<GameReward>>& rewards, bool isSolo);
    /// Gives the reward cards back, before the record hides.
    void BeforeHide();

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<Engine::GameObject> m_Highlight;
    Engine::Ref<Engine::GameObject> m_PurpleHighlight;
    Engine::Ref<Engine::Image> m_BorderImage;
    Engine::Ref<Engine::Image> m_RankIcon;
    Engine::Ref<Engine::Text> m_RankText;
    Engine::Ref<Engine::Text> m_YouAreHere;
    Engine::Ref<Engine::GameObject> m_LowContribution;
    Engine::Ref<EventRewardCardsGui> m_Rewards;

    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
};

}  // namespace Kelvo
