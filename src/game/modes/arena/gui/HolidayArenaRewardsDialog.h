#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/arena/gui/ArenaRewardsDialog.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

namespace HolidayArena {
class HolidayArenaManager;
}

/// The checkpoints of the player's holiday arena bracket along its waves, each with what it pays once a season,
/// then the boss, under the player's progress; it scrolls to the player's place.
class HolidayArenaRewardsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<HolidayArenaRewardsDialog>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                   Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> manager);

    /// The share of the waves and the boss behind the player: all of it in the boss stage.
    static float Progress(int32_t reachedWave, int32_t maxWave, bool boss);

private:
    void FirstInitialize() override;
    void Initialize() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloseClicked();
    void ScrollToPlayer();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Text> m_ProgressText;
    Engine::Ref<Engine::Image> m_ProgressImage;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_Manager;
    /// The checkpoints in wave order, then the boss.
    std::vector<ArenaCheckpointRewards> m_Checkpoints;
    /// The wave the checkpoints are marked by: every one in the boss stage.
    int32_t m_MarkedWave = 0;
    float m_Progress = 0;
    /// The grid has its size only after a frame: the scroll waits for it.
    bool m_ScrollPending = false;
    bool m_Connected = false;
};

}  // namespace Kelvo
