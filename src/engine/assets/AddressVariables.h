#pragma once
#include <functional>
#include <string>

namespace Engine {

/// Parts of bundle addresses that only the running game knows. A catalogue that ships with the game names its
/// bundles as "{ClientVersion.addressablesRemoteUrl}/text/de.txt"; the value is asked for when a download starts,
/// so that it may change after the catalogue was read.
class AddressVariables {
public:
    static void Set(const std::string& name, std::function<std::string()> value);
    /// The address with its leading variable filled in; empty, with `error` set, when it has no value.
    static std::string Expand(const std::string& address, std::string& error);
    static void Clear();
};

}  // namespace Engine
