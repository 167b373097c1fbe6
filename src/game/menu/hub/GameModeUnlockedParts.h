#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/parsing/ConfigEnums.h"

namespace Kelvo {

/// A mode's own part of the unlock dialog, with the mode's texts and picture laid out for it; its button takes the
/// player to the mode through the dialog.
class GameModeUnlockedPartGui : public Engine::Component {
public:
    static void Describe(Engine::Type<GameModeUnlockedPartGui>& type) {
        type.Name("Kelvo::GameModeUnlockedPartGui")
            .Base<Engine::Component>()
            .Field("m_Button", &GameModeUnlockedPartGui::m_Button);
    }
    /// The mode the part stands for; the dialog shows the part only for it.
    virtual GameModesGui::GameMode mode() const { return GameModesGui::GameMode::Undefined; }
    /// Keeps the dialog's go-to handler and attaches the button to it.
    virtual void FirstInitialize(std::function<void()> callback);
    /// Detaches the button, before the dialog goes.
    void BeforeDestroy();

protected:
    void OnButton();

    Engine::Ref<Engine::Button> m_Button;
    std::function<void()> m_ButtonClick;
};

/// A part that also shows a row of heroes that suit the mode, from the mode's list of hero ids. The row is built
/// once; cards beyond the list, or for ids no hero has, are hidden.
class GameModeUnlockedHeroesPartGui : public GameModeUnlockedPartGui {
public:
    static void Describe(Engine::Type<GameModeUnlockedHeroesPartGui>& type) {
        type.Name("Kelvo::GameModeUnlockedHeroesPartGui")
            .Base<GameModeUnlockedPartGui>()
            .Field("m_Heroes", &GameModeUnlockedHeroesPartGui::m_Heroes);
    }
    void Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurationsModule);
    void FirstInitialize(std::function<void()> callback) override;
    /// The ids of the heroes the mode suggests, in order.
    virtual std::vector<std::string> unlockDialogHeroes() const { return {}; }

protected:
    std::vector<Engine::Ref<HeroSmallCardSimplified>> m_Heroes;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
};

/// The hard campaign's part; the hard-mode tutorial points at its button.
class GameModeUnlockedCampaignHardGui : public GameModeUnlockedPartGui {
public:
    static void Describe(Engine::Type<GameModeUnlockedCampaignHardGui>& type) {
        type.Name("Kelvo::GameModeUnlockedCampaignHardGui").Base<GameModeUnlockedPartGui>();
    }
    GameModesGui::GameMode mode() const override { return GameModesGui::GameMode::HardMode; }
    Engine::Ref<Engine::RectTransform> goToButtonRectTransform() const {
        return m_Button ? m_Button->GetComponent<Engine::RectTransform>() : Engine::Ref<Engine::RectTransform>();
    }
};

// A mode's part: its class, the part it builds on, its mode and any members of its own.
#define KELVO_UNLOCKED_PART(Class, Parent, Mode, ...)                                                   \
    class Class : public Parent {                                                                       \
    public:                                                                                             \
        static void Describe(Engine::Type<Class>& type) { type.Name("Kelvo::" #Class).Base<Parent>(); } \
        GameModesGui::GameMode mode() const override { return GameModesGui::GameMode::Mode; }           \
        __VA_ARGS__                                                                                     \
    }

KELVO_UNLOCKED_PART(GameModeUnlockedDailyOpsGui, GameModeUnlockedPartGui, DailyOp);
KELVO_UNLOCKED_PART(GameModeUnlockedRaidsGui, GameModeUnlockedPartGui, Raid);
KELVO_UNLOCKED_PART(GameModeUnlockedEventsGui, GameModeUnlockedPartGui, Event);
KELVO_UNLOCKED_PART(GameModeUnlockedDarkZoneGui, GameModeUnlockedHeroesPartGui, DarkZone,
                    std::vector<std::string> unlockDialogHeroes() const override;);
KELVO_UNLOCKED_PART(GameModeUnlockedArenaGui, GameModeUnlockedHeroesPartGui, Arena,
                    std::vector<std::string> unlockDialogHeroes() const override;);
KELVO_UNLOCKED_PART(GameModeUnlockedAlliancesGui, GameModeUnlockedHeroesPartGui, Alliance,
                    std::vector<std::string> unlockDialogHeroes() const override;);
KELVO_UNLOCKED_PART(GameModeUnlockedVersusGui, GameModeUnlockedHeroesPartGui, Multiplayer,
                    std::vector<std::string> unlockDialogHeroes() const override;);

#undef KELVO_UNLOCKED_PART

}  // namespace Kelvo
