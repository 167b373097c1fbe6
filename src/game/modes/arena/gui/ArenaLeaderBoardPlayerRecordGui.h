#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class ArenaLeaderBoardPlayer;

/// One row of an arena leaderboard: the position, the player's name and level, and the wave reached. The
/// player's own row stands out in gold.
class ArenaLeaderBoardPlayerRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaLeaderBoardPlayerRecordGui>& type);

    void Show(const ArenaLeaderBoardPlayer& row, const Tarnwick::Core::LocalizationModule* localization);
    void Hide();

private:
    Engine::Ref<Engine::Text> m_Position;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Text> m_Wave;
    Engine::Ref<Engine::Image> m_Background;
};

}  // namespace Kelvo
