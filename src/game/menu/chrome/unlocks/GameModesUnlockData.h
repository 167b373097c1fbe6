#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Tarnwick::Core {
class PersistenceModule;
}

namespace Kelvo {

/// What the player has been told of the modes that opened while this device was in use, kept on the device.
class GameModesUnlockDataRaw : public Engine::Object {
public:
    /// Flags: the unlock dialog was shown, the mode's screen was opened.
    enum class ModeState : int32_t { None = 0, SeenDialog = 1, SeenScreen = 2, AllNotificationsShown = 3 };

    static void Describe(Engine::Type<GameModesUnlockDataRaw>& type) {
        type.Name("Kelvo::GameModesUnlockDataRaw")
            .Field("modesUnlocked", &GameModesUnlockDataRaw::modesUnlocked)
            .Field("exchangeInfoShown", &GameModesUnlockDataRaw::exchangeInfoShown)
            .Field("powerFightInfoShown", &GameModesUnlockDataRaw::powerFightInfoShown)
            .Field("allianceTasksInfoShown", &GameModesUnlockDataRaw::allianceTasksInfoShown)
            .Field("abyssalInfoShown", &GameModesUnlockDataRaw::abyssalInfoShown);
    }

    /// In the order the unlocks were witnessed.
    Engine::OrderedMap<GameModesGui::GameMode, ModeState> modesUnlocked;
    bool exchangeInfoShown = false;
    bool powerFightInfoShown = false;
    bool allianceTasksInfoShown = false;
    bool abyssalInfoShown = false;
};

inline void Describe(Engine::EnumType<GameModesUnlockDataRaw::ModeState>& type) {
    KELVO_ENUM_VALUES(type, GameModesUnlockDataRaw::ModeState, None, SeenDialog, SeenScreen, AllNotificationsShown);
}

/// The unlock notices over the stored record: which unlock dialogs and screen badges are still due, and the
/// one-time explanations already shown. Every change is saved at once.
class GameModesUnlockData : public Tarnwick::Core::DataAccessObject<GameModesUnlockData, GameModesUnlockDataRaw> {
public:
    using GameMode = GameModesGui::GameMode;
    using ModeState = GameModesUnlockDataRaw::ModeState;

    static void Describe(Engine::Type<GameModesUnlockData>& type) { type.Name("Kelvo::GameModesUnlockData"); }
    void Construct(Engine::Ref<Tarnwick::Core::PersistenceModule> persistenceModule) {
        m_PersistenceModule = std::move(persistenceModule);
    }

    void AddUnlock(GameMode mode);
    ModeState GetState(GameMode mode) const;
    /// The mode opened and its screen has not been visited since.
    bool IsScreenUnlockNotification(GameMode mode) const;
    bool HasAnyDialogUnlockToShow() const;
    /// The first mode, in unlock order, whose dialog is still due; Undefined when none is.
    GameMode GetDialogUnlockToShow() const;
    /// The hard mode's dialog was shown but the hard campaign not opened yet.
    bool RepeatHardModeTutorial() const;
    void SetUnlockAsSeen(GameMode mode, bool screenOpened);

    bool exchangeInfoShown() const { return raw().exchangeInfoShown; }
    bool powerFightInfoShown() const { return raw().powerFightInfoShown; }
    bool allianceTasksInfoShown() const { return raw().allianceTasksInfoShown; }
    bool abyssalInfoShown() const { return raw().abyssalInfoShown; }
    // A flag once set stays set: writing false changes nothing.
    void exchangeInfoShown(bool shown) { SetFlag(rawData().exchangeInfoShown, shown); }
    void powerFightInfoShown(bool shown) { SetFlag(rawData().powerFightInfoShown, shown); }
    void allianceTasksInfoShown(bool shown) { SetFlag(rawData().allianceTasksInfoShown, shown); }
    void abyssalInfoShown(bool shown) { SetFlag(rawData().abyssalInfoShown, shown); }

    /// Raised after every change of a mode's state.
    Engine::Event<> NotificationChanged;

private:
    void SetFlag(bool& flag, bool shown);
    void SaveRecord();

    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
};

}  // namespace Kelvo
