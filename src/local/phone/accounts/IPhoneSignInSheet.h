#pragma once
#include <string>
#include <vector>

#include "local/phone/accounts/LocalIdentity.h"

namespace Kelvo::Local {

/// A phone service whose sign-in asks the player to pick one of its local identities, or to cancel: the sign-in
/// chooser shows it while it waits.
class IPhoneSignInSheet {
public:
    virtual ~IPhoneSignInSheet() = default;
    /// A sign-in waits for the player's choice.
    virtual bool choosing() const = 0;
    virtual const std::vector<LocalIdentity>& identities() const = 0;
    /// How the chooser names the service; empty for none.
    virtual const std::string& serviceName() const = 0;
    /// False when no sign-in waits or the identity is not offered.
    virtual bool Choose(const std::string& userId) = 0;
    virtual void Cancel() = 0;
};

}  // namespace Kelvo::Local
