#pragma once
#include "game/modes/zones/gui/DarkZoneEndScreen.h"

namespace Kelvo {

class AbyssalZoneDialog;
class AbyssalZoneScreen;
class SelectAbyssalZoneManager;

/// The result of a mission of an abyssal stage, on the dark zone's presentation; continue and replay lead back to
/// the abyssal zone screen and its mission dialog.
class AbyssalZoneEndScreen : public DarkZoneEndScreen {
public:
    static void Describe(Engine::Type<AbyssalZoneEndScreen>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<SelectDarkZoneManager> selection,
                   Engine::Ref<SelectAbyssalZoneManager> abyssalSelection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

protected:
    Engine::Ref<Tarnwick::Core::GUIScreen> ZoneScreen() const override;
    void ReopenMission(const Engine::Ref<DarkZoneMission>& mission) override;

private:
    Engine::Ref<SelectAbyssalZoneManager> m_AbyssalSelection;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneScreen>> m_AbyssalScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneDialog>> m_AbyssalDialog;
};

/// The result of an abyssal quick win, on the same presentation.
class AbyssalZoneQuickPlayEndScreen : public AbyssalZoneEndScreen {
public:
    static void Describe(Engine::Type<AbyssalZoneQuickPlayEndScreen>& type);

protected:
    bool isQuickPlay() const override { return true; }
    /// Nothing was loaded: no cover of the end-screen manager stands before it.
    bool waitsForEndScreenManager() const override { return false; }
};

}  // namespace Kelvo
