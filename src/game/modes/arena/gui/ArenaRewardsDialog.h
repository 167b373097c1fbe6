#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/model/data/competition/ArenaCheckpointRewards.h"

namespace Engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledTable;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaData;
class ArenaManager;

/// The checkpoint rewards of the player's bracket, with the player's progress up to the boss, and of the higher
/// brackets with the team level that opens each; it scrolls to the player's checkpoint.
class ArenaRewardsDialog : public Tarnwick::Core::GUIDialog {
public:
    /// One bracket as shown.
    struct ArenaBracketCheckpoints {
        bool isCurrentBracket = false;
        int32_t unlockTeamLevel = 1;
        float progress = 0;
        int32_t reachedWave = 0;
        std::vector<ArenaCheckpointRewards> checkpoints;
    };

    static void Describe(Engine::Type<ArenaRewardsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<ArenaManager>> arenaManager);

    /// From the player's bracket up to the last; none while no arena runs.
    static std::vector<ArenaBracketCheckpoints> BuildBrackets(const ArenaData& data);
    /// The content's top position that brings the player's checkpoint row to the middle of the view.
    static float ScrollPosition(float contentHeight, float viewHeight, int32_t reachedWave);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDataLoaded();
    void Update() override;
    void OnCloseClicked();
    void ScrollToPlayer();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::GameObject> m_LoadingPart;
    Engine::Ref<Engine::GameObject> m_DataPart;
    Engine::Ref<Engine::ScrollRect> m_ScrollRect;
    Engine::Ref<Tarnwick::Core::GUIPooledTable> m_Table;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<ArenaManager> m_ArenaManager;
    std::vector<ArenaBracketCheckpoints> m_Data;
    float m_WidthForRecord = 0;
    /// The table has its sizes only after a frame: the scroll waits for it.
    bool m_ScrollPending = false;
    bool m_Connected = false;
    bool m_Subscribed = false;
};

}  // namespace Kelvo
