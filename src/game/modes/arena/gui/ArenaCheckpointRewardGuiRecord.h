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
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

struct ArenaCheckpointRewards;
class GameRewardParsing;
class RewardCardGui;

/// One checkpoint of the arena rewards dialog: its wave and what it pays, or the boss past the last wave, with its
/// mark on the progress line: passed, passed with rewards, or still ahead.
class ArenaCheckpointRewardGuiRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaCheckpointRewardGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<GameRewardParsing>> rewardParsing);

    /// `reachedWave` is the player's best wave of the day.
    void Initialize(const ArenaCheckpointRewards& checkpoint, bool isCurrentBracket, int32_t reachedWave);

    /// The mark on the progress line.
    static std::string StateIcon(const ArenaCheckpointRewards& checkpoint, int32_t reachedWave);

private:
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_WaveIcon;
    Engine::Ref<Engine::Text> m_WaveText;
    Engine::Ref<Engine::GameObject> m_BossLabel;
    Engine::Ref<Engine::RectTransform> m_LeftLine;
    Engine::Ref<Engine::Image> m_StateIcon;
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    std::vector<Engine::Ref<RewardCardGui>> m_RewardCards;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<GameRewardParsing> m_RewardParsing;
};

}  // namespace Kelvo
