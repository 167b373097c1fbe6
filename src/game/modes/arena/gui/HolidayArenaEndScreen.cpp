#include "game/modes/arena/gui/HolidayArenaEndScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/model/heroes/Hero.h"
#include "game/model/presets/TypeGui.h"
#include "game/model/presets/TypePresets.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/HolidayArenaPlayButtonGui.h"
#include "game/modes/arena/gui/HolidayArenaScreen.h"
#include "game/modes/arena/gui/waves/ArenaEndWaveProgressGui.h"

namespace Kelvo {

KELVO_REGISTER(HolidayArenaEndScreen);

void HolidayArenaEndScreen::Describe(Engine::Type<HolidayArenaEndScreen>& type) {
    type.Name("Kelvo::HolidayArenaEndScreen");
    DescribeFields(type);
    type.Field("m_PlayButtonGui", &HolidayArenaEndScreen::m_PlayButtonGui);
}

void HolidayArenaEndScreen::FirstInitialize() {
    ArenaEndScreenOf::FirstInitialize();
    if (m_PlayConnected || !m_PlayButtonGui || !m_PlayButtonGui->button()) return;
    m_PlayButtonGui->button()->onClick.Add(this, &HolidayArenaEndScreen::OnPlayClicked);
    m_PlayConnected = true;
}

void HolidayArenaEndScreen::Initialize() {
    ArenaEndScreenOf::Initialize();
    // The replay shows once the run's rewards are handed over.
    if (m_PlayButtonGui) m_PlayButtonGui->gameObject().SetActive(false);
}

std::string HolidayArenaEndScreen::ModeTitle() const {
    const auto preset = m_Manager ? ArenaThemeGui::GetDefinition(m_Manager->data()->theme()) : nullptr;
    return localization && preset ? localization->Localize(preset->localizationId) : std::string();
}

void HolidayArenaEndScreen::ShowBottom() {
    if (!m_Manager || !m_PlayButtonGui) return;
    const auto& data = *m_Manager->data();
    m_IsActiveArena = data.isHolidayArenaActive();
    m_PlayButtonGui->gameObject().SetActive(m_IsActiveArena);
    if (!m_IsActiveArena) return;
    m_PlayButtonGui->Initialize(data.isBoss(), data.startWave());
    m_PlayButtonGui->SetLaunchable(!m_Replaying);
}

void HolidayArenaEndScreen::Update() {
    ArenaEndScreenOf::Update();
    // The season may end while the screen shows: the replay goes.
    if (m_Manager && m_IsActiveArena && !m_Manager->data()->isHolidayArenaActive()) ShowBottom();
}

void HolidayArenaEndScreen::OnPlayClicked() {
    if (!m_Manager || m_Replaying || m_Manager->freeEntries() < 1) return;
    Replay().Forget();
}

Engine::Task<> HolidayArenaEndScreen::Replay() {
    Claim();
    m_Replaying = true;
    ShowBottom();
    const bool started = co_await m_Manager->PlayArena(m_Manager->CreateMission(m_Manager->lastTeam()));
    m_Replaying = false;
    // A refused or failed start spent nothing: the button comes back.
    if (!started) ShowBottom();
}

void HolidayArenaEndScreen::OnDestroy() {
    if (m_PlayConnected && m_PlayButtonGui && m_PlayButtonGui->button())
        m_PlayButtonGui->button()->onClick.RemoveAll(this);
    ArenaEndScreenOf::OnDestroy();
}

}  // namespace Kelvo
