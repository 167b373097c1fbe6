#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/modes/arena/gui/ArenaRewardsDialog.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaCheckpointRewardGuiRecord;
class ArenaManager;
class PlayerDetailManager;

/// One bracket of the arena rewards dialog: its checkpoints down the waves with the progress line, and above
/// those of a higher bracket the team level that opens it, or, once the player has it, the time until the
/// bracket's checkpoints count.
class ArenaBracketCheckpointsGuiRecord : public Engine::Component {
public:
    /// The header of a bracket that is not the player's, over its checkpoints.
    static constexpr float TOP_HEIGHT = 172;
    /// One checkpoint's row.
    static constexpr float CHECKPOINT_HEIGHT = 258;

    static void Describe(Engine::Type<ArenaBracketCheckpointsGuiRecord>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetails,
                   Engine::Optional<Engine::Ref<ArenaManager>> arenaManager);

    void Initialize(const ArenaRewardsDialog::ArenaBracketCheckpoints& data);
    void BeforeHide();

private:
    void Update() override;
    void ShowCountdown(bool forced);
    void EmptyCheckpoints();

    Engine::Ref<Engine::GameObject> m_LockedHeader;
    Engine::Ref<Engine::Text> m_LockedText;
    Engine::Ref<Engine::GameObject> m_ComingHeader;
    Engine::Ref<Engine::Text> m_ComingText;
    Engine::Ref<Engine::Text> m_CountdownText;
    Engine::Ref<Engine::CanvasGroup> m_CheckpointsCanvasGroup;
    Engine::Ref<Engine::RectTransform> m_CheckpointsRect;
    Engine::Ref<Engine::Image> m_ProgressImage;

    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<PlayerDetailManager> m_PlayerDetails;
    Engine::Ref<ArenaManager> m_ArenaManager;
    std::vector<Engine::Ref<ArenaCheckpointRewardGuiRecord>> m_Checkpoints;
    bool m_UpdateTime = false;
    int64_t m_ShownTime = -1;
};

}  // namespace Kelvo
