#include "game/modes/arena/gui/ArenaEndScreen.h"

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/EndScreensGuiManager.h"
#include "game/menu/hub/GameModeButton.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"
#include "game/modes/arena/gui/ArenaPlayButtonGui.h"
#include "game/modes/arena/gui/ArenaScreen.h"
#include "game/modes/arena/gui/waves/ArenaEndWaveProgressGui.h"

namespace Kelvo {

KELVO_REGISTER(ArenaEndScreen);

void ArenaEndScreen::Describe(Engine::Type<ArenaEndScreen>& type) {
    type.Name("Kelvo::ArenaEndScreen");
    DescribeFields(type);
    type.Field("m_ArenaChangedPart", &ArenaEndScreen::m_ArenaChangedPart).Injection(&ArenaEndScreen::ConstructDialogs);
}

void ArenaEndScreen::ConstructDialogs(Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    if (menu.value) m_FindCurrencyDialog = menu.value->Reference<FindCurrencyDialog>();
}

std::string ArenaEndScreen::ModeTitle() const { return localization ? localization->Localize("ID_Arena") : "ARENA"; }

bool ArenaEndScreen::replayAvailable() const {
    return m_Manager && m_Manager->data()->currentBracket() && !m_Manager->arenaChanged();
}

bool ArenaEndScreen::MayReplay() {
    if (m_Manager->freeEntries() > 0) return true;
    // Too few tickets: the find-currency dialog shows the ways to them, and no run is asked for.
    const auto dialog = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr;
    return FindCurrencyDialog::HasEnoughOrShow(dialog, m_Manager->walletData(), CurrencyType::ArenaTicket,
                                               m_Manager->entryPrice());
}

void ArenaEndScreen::ShowBottom() {
    if (m_ArenaChangedPart) m_ArenaChangedPart->SetActive(m_Claimed && m_Manager && m_Manager->arenaChanged());
    ArenaEndScreenOf::ShowBottom();
}

}  // namespace Kelvo
