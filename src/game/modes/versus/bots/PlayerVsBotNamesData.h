#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/modes/versus/bots/PlayerVsBotNamesRawData.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
class PersistenceModule;
}  // namespace Tarnwick::Core

namespace Kelvo::PVP {

/// Names for bot opponents that read like players': mostly a ready-made name from the word list, locked for a few
/// bots after use so that it does not come back at once; otherwise one built of adjectives, verbs and nouns,
/// sometimes with a number behind, within the length of a player's name.
class PlayerVsBotNamesData : public Tarnwick::Core::DataAccessObject<PlayerVsBotNamesData, PlayerVsBotNamesRawData> {
public:
    static void Describe(Engine::Type<PlayerVsBotNamesData>& type) { type.Name("Kelvo::PVP::PlayerVsBotNamesData"); }

    static constexpr const char* WordTypeName = "Name";
    static constexpr const char* WordTypeNoun = "Noun";
    static constexpr const char* WordTypeVerb = "Verb";
    static constexpr const char* WordTypeAdjective = "Adjective";

    /// The words of each type.
    class WordMap {
    public:
        void Add(const std::string& type, const std::string& word) { m_Words[type].insert(word); }
        void Remove(const std::string& type, const std::string& word);
        /// A word of the type drawn evenly; empty when the type has none.
        std::string GetRandomWord(const std::string& type, Engine::Random& random) const;
        bool AnyWordOf(const std::string& type) const;

    private:
        std::map<std::string, std::set<std::string>> m_Words;
    };

    struct NameLength {
        int32_t minimum = 3;
        int32_t maximum = 16;
    };

    /// Reads the stored locks, then the word list, leaving out the ready-made names still locked.
    void Bind(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
              Engine::Ref<Tarnwick::Core::PersistenceModule> persistence, NameLength length, Engine::Random* random);

    /// A name for the next bot; a ready-made one stays locked for `roundsToExpire` more requests.
    std::string RentName(int32_t roundsToExpire);
    std::string GenerateRandomName();
    void SaveSelf();

private:
    void AgeLocks();
    Engine::Random& random() { return m_Random ? *m_Random : Engine::Random::Shared(); }

    Engine::Ref<Tarnwick::Core::PersistenceModule> m_PersistenceModule;
    NameLength m_Length;
    Engine::Random* m_Random = nullptr;
    WordMap m_NamePartsMap;
};

}  // namespace Kelvo::PVP
