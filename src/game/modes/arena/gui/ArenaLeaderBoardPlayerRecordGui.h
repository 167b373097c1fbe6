#pragma once
#include <vector>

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

/// One row of an arena leaderboard: the position, the player's name and level, and the wave reached, or the
/// boss damage of a run past the last wave. The player's own row stands out in gold.
class ArenaLeaderBoardPlayerRecordGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaLeaderBoardPlayerRecordGui>& type);

    void Show(const ArenaLeaderBoardPlayer& row, const Tarnwick::Core::LocalizationModule* localization);
    void Hide();

    /// Fills `records` with `rows` in order and hides the rest; none hides them all.
    template <class Rows>
    static void ShowRows(const std::vector<Engine::Ref<ArenaLeaderBoardPlayerRecordGui>>& records, const Rows* rows,
                         const Tarnwick::Core::LocalizationModule* localization) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (!records[i]) continue;
            if (rows && i < rows->size() && (*rows)[i])
                records[i]->Show(*(*rows)[i], localization);
            else
                records[i]->Hide();
        }
    }

private:
    Engine::Ref<Engine::Text> m_Position;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::Text> m_Wave;
    Engine::Ref<Engine::Image> m_WaveIcon;
    Engine::Ref<Engine::Image> m_Background;
};

}  // namespace Kelvo
