#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "framework/gui/tabs/GUIDialogWithTabs.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GUIOverlay.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/gui/windows/GUIWidget.h"

namespace Kelvo::Sample {

/// The windows of the window tour, one class each, because the menu finds a window by its class.
class SampleHomeScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<SampleHomeScreen>& type) {
        type.Name("Kelvo::Sample::SampleHomeScreen").Base<Tarnwick::Core::GUIScreen>();
    }
};

class SampleTopBar : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<SampleTopBar>& type) {
        type.Name("Kelvo::Sample::SampleTopBar").Base<Tarnwick::Core::GUIWidget>();
    }
};

class SampleNewsWidget : public Tarnwick::Core::GUIWidget {
public:
    static void Describe(Engine::Type<SampleNewsWidget>& type) {
        type.Name("Kelvo::Sample::SampleNewsWidget").Base<Tarnwick::Core::GUIWidget>();
    }
};

class SampleRewardsDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<SampleRewardsDialog>& type) {
        type.Name("Kelvo::Sample::SampleRewardsDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

class SampleMissionDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<SampleMissionDialog>& type) {
        type.Name("Kelvo::Sample::SampleMissionDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

class SampleConfirmDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<SampleConfirmDialog>& type) {
        type.Name("Kelvo::Sample::SampleConfirmDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

class SampleSoundDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<SampleSoundDialog>& type) {
        type.Name("Kelvo::Sample::SampleSoundDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

class SampleArenaDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<SampleArenaDialog>& type) {
        type.Name("Kelvo::Sample::SampleArenaDialog").Base<Tarnwick::Core::GUIDialog>();
    }
};

class SampleSettingsDialog : public Tarnwick::Core::GUIDialogWithTabs {
public:
    static void Describe(Engine::Type<SampleSettingsDialog>& type) {
        type.Name("Kelvo::Sample::SampleSettingsDialog").Base<Tarnwick::Core::GUIDialogWithTabs>();
    }
};

class SampleNoticeOverlay : public Tarnwick::Core::GUIOverlay {
public:
    static void Describe(Engine::Type<SampleNoticeOverlay>& type) {
        type.Name("Kelvo::Sample::SampleNoticeOverlay").Base<Tarnwick::Core::GUIOverlay>();
    }

private:
    /// The notice goes with the back key.
    void OnBack() override { m_GuiModule->HideOverlay(Engine::Ref<Tarnwick::Core::GUIOverlay>(this)); }
};

/// The window that no scene holds: the menu loads it from its template list when first asked. It shows what
/// it was injected with, so that a look tells whether its members arrived.
class SampleCatalogueDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<SampleCatalogueDialog>& type) {
        type.Name("Kelvo::Sample::SampleCatalogueDialog")
            .Base<Tarnwick::Core::GUIDialog>()
            .Field("report", &SampleCatalogueDialog::m_Report);
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIMenu> menu) { m_Menu = std::move(menu); }

private:
    void Initialize() override;

    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Engine::Text> m_Report;
};

/// A screen with a leaderboard of 5,000 rows, of which only those in view exist.
class SampleListScreen : public Tarnwick::Core::GUIScreen {
public:
    static constexpr int kRows = 5000;

    static void Describe(Engine::Type<SampleListScreen>& type) {
        type.Name("Kelvo::Sample::SampleListScreen")
            .Base<Tarnwick::Core::GUIScreen>()
            .Field("list", &SampleListScreen::m_List)
            .Field("row", &SampleListScreen::m_Row);
    }
    /// Rows made so far: about one screenful, however far the list is dragged.
    int rowsMade() const { return m_Made; }

private:
    void FirstInitialize() override;
    Engine::Ref<Engine::GameObject> Rent(int index);
    void Free(const Engine::Ref<Engine::GameObject>& row) { m_Stash.push_back(row); }

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_List;
    Engine::Ref<Engine::GameObject> m_Row;
    std::vector<Engine::Ref<Engine::GameObject>> m_Stash;
    int m_Made = 0;
};

}  // namespace Kelvo::Sample
