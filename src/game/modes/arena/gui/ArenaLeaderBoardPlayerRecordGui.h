#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaBracketDataRaw;
class ArenaLeaderBoardPlayer;
class ArenaManager;
class ArenaRank;

/// One row of an arena leaderboard: the position, the player's VIP level, portrait, name and level, and the wave
/// reached with the time
/// of its last stretch, or with the boss damage of a run past the last wave. The row's rank band on its bracket's board
/// gives its border, gradient and position plate; the player's own row stands out in gold; a tap opens the
/// player's profile.
class ArenaLeaderBoardPlayerRecordGui : public Engine::Component {
public:
    using Brackets = std::vector<Engine::Ref<ArenaBracketDataRaw>>;

    static void Describe(Engine::Type<ArenaLeaderBoardPlayerRecordGui>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ArenaManager>> arena);

    /// `brackets` are those of the running arena, whose wave counts bound the waves shown; none between arenas.
    void Show(const ArenaLeaderBoardPlayer& row, const Tarnwick::Core::LocalizationModule* localization,
              const Brackets* brackets);
    void Hide();
    /// Before the row goes back to its pool.
    void BeforeHide();

    /// Fills `records` with `rows` in order and hides the rest; none hides them all.
    template <class Rows>
    static void ShowRows(const std::vector<Engine::Ref<ArenaLeaderBoardPlayerRecordGui>>& records, const Rows* rows,
                         const Tarnwick::Core::LocalizationModule* localization, const Brackets* brackets) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (!records[i]) continue;
            if (rows && i < rows->size() && (*rows)[i])
                records[i]->Show(*(*rows)[i], localization, brackets);
            else
                records[i]->Hide();
        }
    }

    /// "N/A" for no position, the number, or for a position -N beyond the board's end N followed by "+".
    static std::string PositionText(int32_t position, const Tarnwick::Core::LocalizationModule* localization);
    /// The waves of the row's bracket while an arena runs and the bracket is known; else the row's own wave.
    static int32_t MaxWave(const ArenaLeaderBoardPlayer& row, const Brackets* brackets);
    /// What a row's results show: the wave reached, at most the bracket's last, and whether the run got to the
    /// boss, whose damage then stands beside the wave in place of the time.
    struct Results {
        int32_t wave = 0;
        bool showDamage = false;
    };
    static Results ResultsOf(const ArenaLeaderBoardPlayer& row, const Brackets* brackets);

protected:
    /// The row's rank band on its bracket's board, by the mode's own ranks; none unranked.
    virtual Engine::Ref<ArenaRank> RankOf(const ArenaLeaderBoardPlayer& row) const;
    /// The profile a tap opens shows the holiday arena's record rather than the arena's.
    virtual bool showsHolidayArena() const { return false; }

private:
    void OnButtonClicked();
    void ShowRankLook(const ArenaLeaderBoardPlayer& row);

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Position;
    Engine::Ref<Engine::Text> m_Name;
    Engine::Ref<Engine::Text> m_Level;
    Engine::Ref<Engine::RectTransform> m_WavePart;
    Engine::Ref<Engine::Text> m_Wave;
    Engine::Ref<Engine::Text> m_Time;
    Engine::Ref<Engine::GameObject> m_BossDamagePart;
    Engine::Ref<Engine::Text> m_BossDamage;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Image> m_PlayerBorder;
    Engine::Ref<Engine::Image> m_PlayerGradient;
    Engine::Ref<Engine::Image> m_PositionBackground;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Engine::Image> m_VipBackground;
    Engine::Ref<Engine::Text> m_VipLevel;
    Engine::Ref<Engine::Image> m_HeroImage;
    Engine::Ref<ArenaManager> m_Arena;
    std::string m_PlayerId;
    std::string m_PlayerName;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
