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
    /// A comma-separated list of hero ids as the configuration keeps it.
    static std::vector<std::string> HeroIds(const std::string& list);

    std::vector<Engine::Ref<HeroSmallCardSimplified>> m_Heroes;
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
};

#define KELVO_UNLOCKED_PART(Class, Mode)                                                      \
    class Class : public GameModeUnlockedPartGui {                                            \
    public:                                                                                   \
        static void Describe(Engine::Type<Class>& type) {                                     \
            type.Name("Kelvo::" #Class).Base<GameModeUnlockedPartGui>();                      \
        }                                                                                     \
        GameModesGui::GameMode mode() const override { return GameModesGui::GameMode::Mode; } \
    }

KELVO_UNLOCKED_PART(GameModeUnlockedDailyOpsGui, DailyOp);
KELVO_UNLOCKED_PART(GameModeUnlockedRaidsGui, Raid);
KELVO_UNLOCKED_PART(GameModeUnlockedEventsGui, Event);

#undef KELVO_UNLOCKED_PART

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

#define KELVO_UNLOCKED_HEROES_PART(Class, Mode)                                               \
    class Class : public GameModeUnlockedHeroesPartGui {                                      \
    public:                                                                                   \
        static void Describe(Engine::Type<Class>& type) {                                     \
            type.Name("Kelvo::" #Class).Base<GameModeUnlockedHeroesPartGui>();                \
        }                                                                                     \
        GameModesGui::GameMode mode() const override { return GameModesGui::GameMode::Mode; } \
        std::vector<std::string> unlockDialogHeroes() const override;                         \
    }

KELVO_UNLOCKED_HEROES_PART(GameModeUnlockedDarkZoneGui, DarkZone);
KELVO_UNLOCKED_HEROES_PART(GameModeUnlockedArenaGui, Arena);
KELVO_UNLOCKED_HEROES_PART(GameModeUnlockedAlliancesGui, Alliance);
KELVO_UNLOCKED_HEROES_PART(GameModeUnlockedVersusGui, Multiplayer);

#undef KELVO_UNLOCKED_HEROES_PART

}  // namespace Kelvo
