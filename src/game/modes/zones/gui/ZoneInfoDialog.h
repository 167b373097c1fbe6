#pragma once
#include "engine/core/Ref.h"
#include "framework/gui/windows/GUIDialog.h"

namespace Engine {
class Button;
}

namespace Kelvo {

/// A page of fixed texts that explains one of the zone modes, its layout telling what; close only.
class ZoneInfoDialog : public Tarnwick::Core::GUIDialog {
public:
    static void Describe(Engine::Type<ZoneInfoDialog>& type);

protected:
    void FirstInitialize() override;
    void OnDestroy() override;

private:
    void OnCloseClicked();

    Engine::Ref<Engine::Button> m_CloseButton;
    bool m_Connected = false;
};

/// How the daily operations are played.
class DailyOpInfoDialog : public ZoneInfoDialog {
public:
    static void Describe(Engine::Type<DailyOpInfoDialog>& type);
};

/// How the dark zone is played.
class DarkZoneInfoDialog : public ZoneInfoDialog {
public:
    static void Describe(Engine::Type<DarkZoneInfoDialog>& type);
};

/// How the abyssal zone is played.
class AbyssalZoneInfoDialog : public ZoneInfoDialog {
public:
    static void Describe(Engine::Type<AbyssalZoneInfoDialog>& type);
};

}  // namespace Kelvo
