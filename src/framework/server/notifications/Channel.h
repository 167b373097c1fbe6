#pragma once
#include <string>

namespace Tarnwick::Core::Notifications {

/// A notification channel as the game defines it; its id names a profile of the platform's notification settings,
/// and its name and description are translation ids.
class Channel {
public:
    Channel(std::string id, std::string name, std::string description)
        : m_Id(std::move(id)), m_Name(std::move(name)), m_Description(std::move(description)) {}

    const std::string& id() const { return m_Id; }
    const std::string& name() const { return m_Name; }
    const std::string& description() const { return m_Description; }

private:
    std::string m_Id;
    std::string m_Name;
    std::string m_Description;
};

}  // namespace Tarnwick::Core::Notifications
