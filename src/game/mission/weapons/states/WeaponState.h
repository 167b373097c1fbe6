#pragma once
#include <map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/mission/weapons/view/WeaponRendererSetup.h"

namespace Kelvo {

/// When the sniper scope shows in a weapon state.
struct SniperScopeSettings {
    static void Describe(Engine::Type<SniperScopeSettings>& type) {
        type.Name("Kelvo::WeaponState::SniperScopeSettings")
            .Field("showSniperScopeOnTarget", &SniperScopeSettings::showSniperScopeOnTarget)
            .Field("hideSniperScopeOnStart", &SniperScopeSettings::hideSniperScopeOnStart);
    }
    bool showSniperScopeOnTarget = false;
    bool hideSniperScopeOnStart = true;
};

/// One timed pose of the weapon: the renderer's setup, the camera's zoom in it and how long a switch away takes.
class WeaponState : public Engine::Object {
public:
    static void Describe(Engine::Type<WeaponState>& type) {
        type.Name("Kelvo::WeaponState")
            .Field("setup", &WeaponState::setup)
            .Field("timeToSwitch", &WeaponState::timeToSwitch)
            .Field("zoomOffset", &WeaponState::zoomOffset)
            .Field("forceZoomOffset", &WeaponState::forceZoomOffset)
            .Field("lockZoom", &WeaponState::lockZoom)
            .Field("scopeSettings", &WeaponState::scopeSettings);
    }
    using SniperScopeSettings = Kelvo::SniperScopeSettings;

    Engine::Ref<WeaponRendererSetup> setup;
    float timeToSwitch = 0;
    float zoomOffset = 0;
    float forceZoomOffset = 0;
    bool lockZoom = false;
    SniperScopeSettings scopeSettings;
    /// Switch times towards particular states; built by the controllers, never stored.
    std::map<const WeaponState*, float> timeToSwitchTable;
};

}  // namespace Kelvo
