#pragma once
#include "game/modes/zones/gui/DarkZoneDialog.h"

namespace Kelvo {

class AbyssalZoneQuickPlayEndScreen;
class SelectAbyssalZoneManager;

/// The mission dialog of an abyssal stage: the dark zone's mission dialog over the abyssal selection. Its quick
/// win is open whatever the regular stages have reached, and ends on the abyssal zone's own end screen.
class AbyssalZoneDialog : public DarkZoneDialog {
public:
    static void Describe(Engine::Type<AbyssalZoneDialog>& type);
    void Construct(Engine::Ref<SelectAbyssalZoneManager> abyssalSelection);

protected:
    Engine::Ref<DarkZoneMission> SelectedMission() const override;
    std::vector<Engine::Ref<Hero>> PreviousHeroes(const DarkZoneMission& mission) const override;
    bool IsQuickWinLocked() const override { return false; }
    Engine::Ref<Tarnwick::Core::GUIScreen> QuickPlayEndScreen() const override;

private:
    Engine::Ref<SelectAbyssalZoneManager> m_AbyssalSelection;
    Engine::Ref<Tarnwick::Core::GUIReference<AbyssalZoneQuickPlayEndScreen>> m_AbyssalEndScreen;
};

}  // namespace Kelvo
