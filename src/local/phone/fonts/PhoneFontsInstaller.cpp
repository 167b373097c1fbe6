/*
 * Creates one PhoneFonts and binds it as IDeviceFonts and under its own type, so both bindings
 * share one object.
 */
#include "local/phone/fonts/PhoneFontsInstaller.h"

#include "engine/inject/Container.h"
#include "local/phone/fonts/PhoneFonts.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneFontsInstaller);

void PhoneFontsInstaller::InstallBindings(Engine::Container& container) {
    auto fonts = Engine::New<PhoneFonts>();
    container.BindAs<Tarnwick::Core::IDeviceFonts>(fonts);
    container.Bind(fonts);
}

}  // namespace Kelvo::Local
