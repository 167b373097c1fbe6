/*
 * Turns one leaderboard entry into the texts, sprites and visibility of a row's widgets. Show may
 * run again on the same row: it rewrites the widgets that are present, takes the wave and the
 * damage switch from ResultsOf and the rank band's look from ShowRankLook, and connects the tap
 * once. It also keeps the player's id and name, which OnButtonClicked later puts into the profile
 * request. BeforeHide drops the connection, either alone or as the first step of Hide.
 */
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/profile/other/OtherPlayerProfileRequestData.h"
#include "game/menu/profile/other/PlayerProfileDialog.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaRank.h"
#include "game/modes/arena/ArenaRankVisualDefinition.h"
#include "game/modes/leaderboards/ArenaLeaderBoardPlayer.h"
#include "game/modes/leaderboards/gui/LeaderBoardPlayerRecordGui.h"

namespace Kelvo {

KELVO_REGISTER(ArenaLeaderBoardPlayerRecordGui);

using Tarnwick::Core::NumberFormatting;

namespace {
// The navy of the panels, and the main action's gold for the player's own row.
constexpr Engine::Color kOwnRow{0.992f, 0.910f, 0.012f, 0.35f};
constexpr Engine::Color kOtherRow{0.047f, 0.129f, 0.278f, 0.88f};
// Where the wave stands from the row's right edge: at the edge, or left of the boss damage.
constexpr float kWaveX = -15;
constexpr float kBossWaveX = -220;
}  // namespace

void ArenaLeaderBoardPlayerRecordGui::Describe(Engine::Type<ArenaLeaderBoardPlayerRecordGui>& type) {
    using R = ArenaLeaderBoardPlayerRecordGui;
    // Only the widgets are listed; the menu and the arena manager come in through Construct, and
    // the id, name and connection flag are set while the row is in use.
    type.Name("Kelvo::ArenaLeaderBoardPlayerRecordGui")
        .Base<Engine::Component>()
        .Field("m_Button", &R::m_Button)
        .Field("m_Position", &R::m_Position)
        .Field("m_Name", &R::m_Name)
        .Field("m_Level", &R::m_Level)
        .Field("m_WavePart", &R::m_WavePart)
        .Field("m_Wave", &R::m_Wave)
        .Field("m_Time", &R::m_Time)
        .Field("m_BossDamagePart", &R::m_BossDamagePart)
        .Field("m_BossDamage", &R::m_BossDamage)
        .Field("m_Background", &R::m_Background)
        .Field("m_PlayerBorder", &R::m_PlayerBorder)
        .Field("m_PlayerGradient", &R::m_PlayerGradient)
        .Field("m_PositionBackground", &R::m_PositionBackground)
        .Field("m_VipBackground", &R::m_VipBackground)
        .Field("m_VipLevel", &R::m_VipLevel)
        .Field("m_HeroImage", &R::m_HeroImage);
}

// Either argument may hold nothing. Without a menu a tap does nothing, and without an arena
// manager the base RankOf finds no rank, so the row shows no band look.
void ArenaLeaderBoardPlayerRecordGui::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                                Engine::Optional<Engine::Ref<ArenaManager>> arena) {
    m_Menu = std::move(menu.value);
    m_Arena = std::move(arena.value);
}

std::string ArenaLeaderBoardPlayerRecordGui::PositionText(int32_t position,
                                                          const Tarnwick::Core::LocalizationModule* localization) {
    if (position > 0) return NumberFormatting::Format(position);
    // Widened to 64 bits before the sign is flipped, since the lowest int32_t has no positive
    // counterpart. A position of -100 reads "100+".
    if (position < 0) return NumberFormatting::Format(-static_cast<int64_t>(position)) + "+";
    return localization ? localization->Localize("ID_NA") : "-";
}

int32_t ArenaLeaderBoardPlayerRecordGui::MaxWave(const ArenaLeaderBoardPlayer& row, const Brackets* brackets) {
    // A negative bracket index counts as bracket 0, which also keeps the cast to size_t from
    // producing a huge index.
    const auto index = static_cast<size_t>(std::max(0, row.bracketIndex()));
    // Falling back to the row's own wave means the cap in ResultsOf changes nothing, and only boss
    // damage above zero can then switch the damage on.
    if (!brackets || index >= brackets->size() || !(*brackets)[index]) return row.waveNumber();
    return (*brackets)[index]->wavesCount;
}

ArenaLeaderBoardPlayerRecordGui::Results ArenaLeaderBoardPlayerRecordGui::ResultsOf(const ArenaLeaderBoardPlayer& row,
                                                                                    const Brackets* brackets) {
    const int32_t maxWave = MaxWave(row, brackets);
    // In a bracket of 30 waves, a row at wave 31 shows wave 30 with the damage, even if that
    // damage is 0. A row at wave 30 shows the damage only if it is above zero, and otherwise keeps
    // its time.
    return {std::min(row.waveNumber(), maxWave), row.bossDamage() > 0 || row.waveNumber() > maxWave};
}

Engine::Ref<ArenaRank> ArenaLeaderBoardPlayerRecordGui::RankOf(const ArenaLeaderBoardPlayer& row) const {
    return m_Arena ? m_Arena->GetArenaRank(row) : nullptr;
}

// Each widget is switched off as well as on, because a reused row may still carry the band of the
// player it showed before. A sprite is set only when the look names one.
void ArenaLeaderBoardPlayerRecordGui::ShowRankLook(const ArenaLeaderBoardPlayer& row) {
    const auto rank = RankOf(row);
    const auto look = rank ? rank->visualDefinition() : nullptr;
    const bool border = look && !look->borderSpriteName.empty();
    if (m_PlayerBorder) {
        m_PlayerBorder->gameObject().SetActive(border);
        if (border) m_PlayerBorder->SetSprite(look->borderSpriteName);
    }
    if (m_PlayerGradient) m_PlayerGradient->gameObject().SetActive(look && look->hasGradient);
    if (m_PositionBackground) {
        const bool plate = look && !look->positionBackgroundSpriteName.empty();
        m_PositionBackground->gameObject().SetActive(plate);
        if (plate) m_PositionBackground->SetSprite(look->positionBackgroundSpriteName);
    }
}

void ArenaLeaderBoardPlayerRecordGui::Show(const ArenaLeaderBoardPlayer& row,
                                           const Tarnwick::Core::LocalizationModule* localization,
                                           const Brackets* brackets) {
    gameObject().SetActive(true);
    // Kept as copies because the tap comes after this call, when the row reference may no longer
    // be valid.
    m_PlayerId = row.playerId();
    m_PlayerName = row.name();
    const auto format = [localization](const char* id, const std::string& value) {
        return localization ? localization->LocalizeFormat(id, {value}) : value;
    };
    if (m_Position) m_Position->SetText(PositionText(row.position(), localization));
    if (m_Name) m_Name->SetText(row.name());
    LeaderBoardPlayerRecordGui::ShowVipAndPortrait(row, m_VipBackground.get(), m_VipLevel.get(), m_HeroImage.get());
    if (m_Level) m_Level->SetText(format("ID_LevelX", std::to_string(row.playerLevel())));
    // Past the last wave a run is ranked by the damage it dealt the boss, so the damage takes the time's place.
    const Results results = ResultsOf(row, brackets);
    if (m_Wave) m_Wave->SetText(format("ID_WaveX", std::to_string(results.wave)));
    // The offset is set on both paths, so a row that showed damage before moves its wave back from
    // -220 to -15.
    if (m_WavePart) m_WavePart->SetAnchoredPosition({results.showDamage ? kBossWaveX : kWaveX, 0});
    if (m_BossDamagePart) m_BossDamagePart->SetActive(results.showDamage);
    if (m_BossDamage) m_BossDamage->SetText(NumberFormatting::Format(row.bossDamage()));
    if (m_Time) {
        // A player without a run has no time to tell.
        m_Time->gameObject().SetActive(!results.showDamage && row.finishTime() > 0);
        // Integer division drops the remainder, so a finish time of 95999 is formatted as 95. The
        // text is written even while the label is hidden.
        m_Time->SetText(NumberFormatting::FormatTimeCountdown(static_cast<int>(row.finishTime() / 1000)));
    }
    if (m_Background) m_Background->SetColor(row.isCurrentItem ? kOwnRow : kOtherRow);
    ShowRankLook(row);
    // The flag becomes true on the first Show with a button, so redrawing a live row does not add
    // a second handler and one tap opens one profile.
    if (m_Button && !std::exchange(m_ConnectedEvents, true))
        m_Button->onClick.Add(this, &ArenaLeaderBoardPlayerRecordGui::OnButtonClicked);
}

void ArenaLeaderBoardPlayerRecordGui::Hide() {
    BeforeHide();
    gameObject().SetActive(false);
}

void ArenaLeaderBoardPlayerRecordGui::BeforeHide() {
    // Clearing the flag together with the handler lets the next Show connect again, and makes a
    // second call do nothing.
    if (m_Button && std::exchange(m_ConnectedEvents, false)) m_Button->onClick.RemoveAll(this);
}

void ArenaLeaderBoardPlayerRecordGui::OnButtonClicked() {
    if (!m_Menu || m_PlayerId.empty()) return;
    auto request = Engine::New<OtherPlayerProfileRequestData>(m_PlayerId, m_PlayerName);
    // The two flags are always opposite, so a subclass picks the record by overriding
    // showsHolidayArena alone.
    request->showArena = !showsHolidayArena();
    request->showHolidayArena = showsHolidayArena();
    PlayerProfileDialog::Open(std::move(request), *m_Menu);
}

}  // namespace Kelvo
