#pragma once
#include <string>

#include "engine/core/Ref.h"

namespace Tarnwick::Core::Notifications {

/// A push device token: the push provider's name as the platform reports it, and the registration id.
class IDeviceToken {
public:
    virtual ~IDeviceToken() = default;
    virtual const std::string& ServiceProviderKey() const = 0;
    virtual const std::string& Token() const = 0;
};

class BasicDeviceToken : public Engine::Object, public IDeviceToken {
public:
    BasicDeviceToken(std::string serviceProviderKey, std::string token)
        : m_ServiceProviderKey(std::move(serviceProviderKey)), m_Token(std::move(token)) {}

    const std::string& ServiceProviderKey() const override { return m_ServiceProviderKey; }
    const std::string& Token() const override { return m_Token; }
    std::string ToString() const { return "{Service: " + m_ServiceProviderKey + ", Token: " + m_Token + "}"; }

private:
    std::string m_ServiceProviderKey;
    std::string m_Token;
};

}  // namespace Tarnwick::Core::Notifications
