#pragma once
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <type_traits>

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
        void Add(const std::string& wordType, const std::string& word) { m_Words[wordType].insert(word); }
        void Remove(const std::string& wordType, const std::string& word);
        /// A word of the type drawn evenly; empty when the type has none.
        std::string GetRandomWord(const std::string& wordType, Engine::Random& random) const;
        bool AnyWordOf(const std::string& wordType) const;

    private:
        std::map<std::string, std::set<std::string>> m_Words;
    };

    /// Builds a bot name word by word, each word capitalised and none beyond the length a player name may have:
    /// iron, wolf and 1999 make "IronWolf1999".
    class NameBuilder {
    public:
        NameBuilder(int32_t minLength, int32_t maxLength) : m_MinLength(minLength), m_MaxLength(maxLength) {}

        /// Adds a word or a number at `index`, its first character raised; false, leaving the name as it was, when
        /// it would be longer than the maximum or is empty.
        bool Insert(size_t index, const std::string& word);
        template <class Number, class = std::enable_if_t<std::is_integral_v<Number>>>
        bool Insert(size_t index, Number number) {
            return Insert(index, std::to_string(number));
        }
        template <class What>
        bool Append(const What& what) {
            return Insert(m_Text.size(), what);
        }

        bool isValid() const { return static_cast<int32_t>(m_Text.size()) >= m_MinLength; }
        /// How much of the maximum length the name fills, at most 1.
        float fitness() const;
        std::string ToString() const { return m_Text.substr(0, static_cast<size_t>(std::max(m_MaxLength, 0))); }

    private:
        int32_t m_MinLength;
        int32_t m_MaxLength;
        std::string m_Text;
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
