#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class LocalizationModule;
class NameAlreadyTakenServerError;
}  // namespace Tarnwick::Core

namespace Kelvo::Alliances {
class AllianceManager;
}  // namespace Kelvo::Alliances

namespace Kelvo {

class PlayerDetailManager;

/// Checks the alliance name and tag a player types, with the characters and spaces player names allow, and
/// remembers the names the server reported as taken. While the server decides on a name, both read as checking.
class AllianceNameGuiManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<AllianceNameGuiManager>& type) {
        type.Name("Kelvo::AllianceNameGuiManager").Base<Tarnwick::Core::GameManager>();
    }
    enum class State { Ok = 0, Checking = 1, Used = 2, Fail = 3 };
    enum class FailState { IsOk = 0, NotEnoughCharacters = 1, InvalidCharacter = 2, ContainsTooMuchWhiteSpace = 3 };

    void Construct(Engine::Ref<Alliances::AllianceManager> alliances,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Ref<PlayerDetailManager> playerDetails);

    void SetNameAndTag(std::string allianceName, std::string allianceTag);
    const std::string& currentName() const { return m_CurrentName; }
    const std::string& currentTag() const { return m_CurrentTag; }
    State currentNameState() const;
    State currentTagState() const;
    FailState GetNameFailState() const;
    FailState GetTagFailState() const;
    std::string nameErrorText() const;
    std::string tagErrorText() const;
    bool IsUsedName(const std::string& newName) const;

    /// The rules themselves: `notAllowed` tells whether the text holds a character names may not.
    static FailState NameFailState(const std::string& name, int32_t minCharacters, bool notAllowed);
    static FailState TagFailState(const std::string& tag, int32_t tagLength, bool notAllowed);

    /// The name goes to the server: a name-taken reply adds it to the taken names.
    void StartUpdateNameAndTag(std::string allianceName, std::string allianceTag);
    /// The request that decides on the name has ended, whatever its outcome.
    void FinishUpdateNameAndTag();

private:
    void OnNameTaken(const Engine::Ref<Tarnwick::Core::NameAlreadyTakenServerError>& error);
    bool HasNotAllowedCharacters(const std::string& text) const;

    Engine::Ref<Alliances::AllianceManager> m_Alliances;
    Engine::Ref<Tarnwick::Core::LocalizationModule> m_Localization;
    Engine::Ref<PlayerDetailManager> m_PlayerDetails;
    std::string m_CurrentName;
    std::string m_CurrentTag;
    bool m_Checking = false;
    std::string m_CheckingName;
    std::vector<std::string> m_Used;
};

}  // namespace Kelvo
