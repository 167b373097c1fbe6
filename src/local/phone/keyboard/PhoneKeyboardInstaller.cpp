/*
 * Creates one PhoneKeyboard from the prefab path and binds it as IScreenKeyboard and under its own
 * type; the panel waits for the first Open.
 */
#include "local/phone/keyboard/PhoneKeyboardInstaller.h"

#include "engine/inject/Container.h"
#include "local/phone/keyboard/PhoneKeyboard.h"

namespace Kelvo::Local {

KELVO_REGISTER(PhoneKeyboardInstaller);

void PhoneKeyboardInstaller::InstallBindings(Engine::Container& container) {
    auto keyboard = Engine::New<PhoneKeyboard>(m_Panel);
    container.BindAs<Tarnwick::Core::IScreenKeyboard>(keyboard);
    container.Bind(keyboard);
}

}  // namespace Kelvo::Local
