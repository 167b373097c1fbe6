#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/localization/Localize.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/tabs/GUITabButton.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "framework/gui/windows/GUIWindow.h"

namespace Kelvo::Sample {

/// What the buttons of the window tour do, each a component beside its button: open a window, open the window
/// that only the template list holds, or go back from the window the button sits in.
class SampleButton : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleButton>& type) {
        type.Name("Kelvo::Sample::SampleButton").Base<Engine::Component>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> gui) { m_Gui = std::move(gui); }

protected:
    virtual void Clicked() = 0;
    Engine::Ref<Tarnwick::Core::GUIModule> m_Gui;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Opens a window of the menu: a screen becomes the current one, a dialog goes on the stack, an overlay over all.
class SampleOpen : public SampleButton {
public:
    static void Describe(Engine::Type<SampleOpen>& type) {
        type.Name("Kelvo::Sample::SampleOpen").Base<SampleButton>().Field("window", &SampleOpen::m_Window);
    }

private:
    void Clicked() override;
    Engine::Ref<Tarnwick::Core::GUIWindow> m_Window;
};

/// Opens the catalogue-only dialog through a window reference, which loads it on first use.
class SampleOpenListed : public SampleButton {
public:
    static void Describe(Engine::Type<SampleOpenListed>& type) {
        type.Name("Kelvo::Sample::SampleOpenListed").Base<SampleButton>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIMenu> menu) { m_Menu = std::move(menu); }

private:
    void Clicked() override { Open().Forget(); }
    Engine::Task<> Open();
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
};

/// Switches the interface to a language by its name, as a settings page would.
class SampleLanguage : public SampleButton {
public:
    static void Describe(Engine::Type<SampleLanguage>& type) {
        type.Name("Kelvo::Sample::SampleLanguage").Base<SampleButton>().Field("language", &SampleLanguage::m_Language);
    }
    void Construct(Engine::Ref<Tarnwick::Core::LocalizationModule> localization) {
        m_Localization = std::move(localization);
    }

private:
    void Clicked() override { m_Localization->ChangeLanguage(m_Language, false); }
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    std::string m_Language;
};

/// Does what the back key does for the window the button sits in.
class SampleBack : public SampleButton {
public:
    static void Describe(Engine::Type<SampleBack>& type) {
        type.Name("Kelvo::Sample::SampleBack").Base<SampleButton>();
    }

private:
    void Clicked() override;
};

/// A tab button that is bright while its tab is open and dimmed otherwise.
class SampleTabButton : public Tarnwick::Core::GUITabButton {
public:
    static void Describe(Engine::Type<SampleTabButton>& type) {
        type.Name("Kelvo::Sample::SampleTabButton").Base<Tarnwick::Core::GUITabButton>();
    }
    void Initialize(bool animate, bool isHighlighted, float duration) override;
};

/// Shows the tour's first screen once the menu is up.
class SampleStart : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleStart>& type) {
        type.Name("Kelvo::Sample::SampleStart").Base<Engine::Component>().Field("screen", &SampleStart::m_Screen);
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> gui) { m_Gui = std::move(gui); }

private:
    void Start() override { m_Gui->ShowScreen(m_Screen); }
    Engine::Ref<Tarnwick::Core::GUIModule> m_Gui;
    Engine::Ref<Tarnwick::Core::GUIScreen> m_Screen;
};

/// The volumes the game's settings would give the sounds manager, which starts silent.
class SampleVolumes : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleVolumes>& type) {
        type.Name("Kelvo::Sample::SampleVolumes").Base<Engine::Component>();
    }

private:
    void Start() override;
};

}  // namespace Kelvo::Sample

namespace Kelvo::Sample {

/// Pages through the news band's items with a horizontal swipe: to the left for the next, to the right for the
/// one before. The label keeps translating itself; only its id changes.
class SampleNewsPager : public Engine::Component {
public:
    static void Describe(Engine::Type<SampleNewsPager>& type) {
        type.Name("Kelvo::Sample::SampleNewsPager")
            .Base<Engine::Component>()
            .Field("label", &SampleNewsPager::m_Label)
            .Field("pages", &SampleNewsPager::m_Pages);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Swiped(Engine::Vector2 stroke);

    Engine::Ref<Tarnwick::Core::Localize> m_Label;
    std::vector<std::string> m_Pages;
    size_t m_Page = 0;
};

}  // namespace Kelvo::Sample
