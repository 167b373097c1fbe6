#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}
namespace Tarnwick::Core {
class FirebaseAccount;
}

namespace Kelvo {

class AccountLook;

/// One account offered in the choice between two: its profile, and the button that picks it.
class ChooseAccountRecord : public Engine::Component {
public:
    static void Describe(Engine::Type<ChooseAccountRecord>& type) {
        type.Name("Kelvo::ChooseAccountRecord")
            .Base<Engine::Component>()
            .Field("m_Look", &ChooseAccountRecord::m_Look)
            .Field("button", &ChooseAccountRecord::button);
    }

    void Initialize(const Tarnwick::Core::FirebaseAccount& account);

    Engine::Ref<Engine::Button> button;

private:
    Engine::Ref<AccountLook> m_Look;
};

}  // namespace Kelvo
