/*
 * Keeps the record of unlocked game modes and of how far the player has taken notice of each. A
 * mode enters the map through AddUnlock with no flags, and SetUnlockAsSeen then adds the flags for
 * the dialog and the screen. The queries read those flags to decide what is still to be announced.
 * Changes to the map are saved first and then raised through NotificationChanged, so listeners
 * find the new state.
 */
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"

#include "framework/core/persistence/PersistenceModule.h"

namespace Kelvo {

KELVO_REGISTER(GameModesUnlockDataRaw);
KELVO_REGISTER(GameModesUnlockData);

namespace {

bool Has(GameModesUnlockDataRaw::ModeState state, GameModesUnlockDataRaw::ModeState flag) {
    return (static_cast<int32_t>(state) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace

void GameModesUnlockData::AddUnlock(GameMode mode) {
    // A repeated unlock must not reset the flags, or the player would be told of the mode again.
    if (raw().modesUnlocked.contains(mode)) return;
    rawData().modesUnlocked[mode] = ModeState::None;
    SaveRecord();
    NotificationChanged.Raise();
}

// None stands both for a locked mode and for an unlocked one not yet seen, so callers that must
// tell them apart also check the map.
GameModesUnlockData::ModeState GameModesUnlockData::GetState(GameMode mode) const {
    const auto& modes = raw().modesUnlocked;
    return modes.contains(mode) ? modes.at(mode) : ModeState::None;
}

bool GameModesUnlockData::IsScreenUnlockNotification(GameMode mode) const {
    return raw().modesUnlocked.contains(mode) && !Has(GetState(mode), ModeState::SeenScreen);
}

bool GameModesUnlockData::HasAnyDialogUnlockToShow() const { return GetDialogUnlockToShow() != GameMode::Undefined; }

// Returns one mode at a time, the first in map order whose dialog is unseen. Marking it as seen
// brings up the next one.
GameModesUnlockData::GameMode GameModesUnlockData::GetDialogUnlockToShow() const {
    for (const auto& [mode, state] : raw().modesUnlocked)
        if (!Has(state, ModeState::SeenDialog)) return mode;
    return GameMode::Undefined;
}

bool GameModesUnlockData::RepeatHardModeTutorial() const {
    // An exact comparison, not a flag test: it holds when the dialog was seen but the screen was
    // not, and ends once both flags are set.
    return raw().modesUnlocked.contains(GameMode::HardMode) && GetState(GameMode::HardMode) == ModeState::SeenDialog;
}

void GameModesUnlockData::SetUnlockAsSeen(GameMode mode, bool screenOpened) {
    if (!raw().modesUnlocked.contains(mode)) return;
    ModeState& state = rawData().modesUnlocked[mode];
    // Flags are only added. From None, a call without the screen gives SeenDialog, and a later
    // call with it gives both. Opening the screen directly sets both at once, so the dialog is not
    // shown afterwards.
    int32_t seen = static_cast<int32_t>(state) | static_cast<int32_t>(ModeState::SeenDialog);
    if (screenOpened) seen |= static_cast<int32_t>(ModeState::SeenScreen);
    // Nothing new was seen, so neither a save nor an event is needed.
    if (seen == static_cast<int32_t>(state)) return;
    state = static_cast<ModeState>(seen);
    SaveRecord();
    NotificationChanged.Raise();
}

// A flag can only be turned on here: false leaves it untouched and saves nothing.
// NotificationChanged is not raised.
void GameModesUnlockData::SetFlag(bool& flag, bool shown) {
    if (!shown) return;
    flag = true;
    SaveRecord();
}

void GameModesUnlockData::SaveRecord() {
    // Without a persistence module the changes live in memory only.
    if (m_PersistenceModule) m_PersistenceModule->Save(raw());
}

}  // namespace Kelvo
