#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/modes/leaderboards/ArenaLeaderBoardPlayer.h"

namespace Kelvo {

KELVO_REGISTER(ArenaLeaderBoardPlayerRecordGui);

namespace {
// The navy of the panels, and the main action's gold for the player's own row.
constexpr Engine::Color kOwnRow{0.992f, 0.910f, 0.012f, 0.35f};
constexpr Engine::Color kOtherRow{0.047f, 0.129f, 0.278f, 0.88f};
}  // namespace

void ArenaLeaderBoardPlayerRecordGui::Describe(Engine::Type<ArenaLeaderBoardPlayerRecordGui>& type) {
    using R = ArenaLeaderBoardPlayerRecordGui;
    type.Name("Kelvo::ArenaLeaderBoardPlayerRecordGui")
        .Base<Engine::Component>()
        .Field("m_Position", &R::m_Position)
        .Field("m_Name", &R::m_Name)
        .Field("m_Level", &R::m_Level)
        .Field("m_Wave", &R::m_Wave)
        .Field("m_WaveIcon", &R::m_WaveIcon)
        .Field("m_Background", &R::m_Background);
}

void ArenaLeaderBoardPlayerRecordGui::Show(const ArenaLeaderBoardPlayer& row,
                                           const Tarnwick::Core::LocalizationModule* localization) {
    gameObject().SetActive(true);
    const auto format = [localization](const char* id, const std::string& value) {
        return localization ? localization->LocalizeFormat(id, {value}) : value;
    };
    if (m_Position) m_Position->SetText(row.position() > 0 ? std::to_string(row.position()) : "-");
    if (m_Name) m_Name->SetText(row.name());
    if (m_Level) m_Level->SetText(format("ID_LevelX", std::to_string(row.playerLevel())));
    // Past the last wave a run is ranked by the damage it dealt the boss, so that is what the row shows.
    const bool boss = row.bossDamage() > 0;
    if (m_Wave)
        m_Wave->SetText(boss ? Tarnwick::Core::NumberFormatting::Format(row.bossDamage())
                             : format("ID_WaveX", std::to_string(row.waveNumber())));
    if (m_WaveIcon)
        m_WaveIcon->SetSprite(boss ? "kelvo-menu-arena-boss-points-icon" : "kelvo-game-mission-progress-arena-wave");
    if (m_Background) m_Background->SetColor(row.isCurrentItem ? kOwnRow : kOtherRow);
}

void ArenaLeaderBoardPlayerRecordGui::Hide() { gameObject().SetActive(false); }

}  // namespace Kelvo
