#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo::PVP {

/// A short announcement of a versus match for the HUD's banner: its weight, its background and its text.
class IInGameAlert : public Engine::Object {
public:
    static void Describe(Engine::Type<IInGameAlert>& type) { type.Name("Kelvo::PVP::IInGameAlert"); }
    virtual int32_t priority() const = 0;
    virtual Engine::Color bgColor() const = 0;
    virtual std::string GetLocalisation(const Tarnwick::Core::LocalizationModule& localization) const = 0;
};

}  // namespace Kelvo::PVP
