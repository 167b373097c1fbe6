/*
 * Hands out bot names from a map of words by type and a saved list of locked names. A rented
 * ready-made name moves from the map to the lock list, and AgeLocks moves it back when its rounds
 * run out. Bind has to come first, because it loads the locks and fills the map.
 */
#include "game/modes/versus/bots/PlayerVsBotNamesData.h"

#include <algorithm>
#include <iterator>

#include "framework/config/ConfigurationsModule.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "game/model/tables/versus/PlayerVsPlayerBotNames.h"

namespace Kelvo::PVP {

KELVO_REGISTER(PlayerVsBotNameLock);
KELVO_REGISTER(PlayerVsBotNamesRawData);
KELVO_REGISTER(PlayerVsBotNamesData);

namespace {

/// Words are added while the name is short; a list whose words never fit would add none, so the tries end.
constexpr int kMostWordTries = 32;

}  // namespace

void PlayerVsBotNamesData::WordMap::Remove(const std::string& wordType, const std::string& word) {
    const auto found = m_Words.find(wordType);
    if (found != m_Words.end()) found->second.erase(word);
}

// A set has no access by index, so the iterator walks to the drawn position. A type without words
// returns before using up a random number.
std::string PlayerVsBotNamesData::WordMap::GetRandomWord(const std::string& wordType, Engine::Random& random) const {
    const auto found = m_Words.find(wordType);
    if (found == m_Words.end() || found->second.empty()) return {};
    auto word = found->second.begin();
    std::advance(word, random.Range(0, static_cast<int>(found->second.size())));
    return *word;
}

bool PlayerVsBotNamesData::WordMap::AnyWordOf(const std::string& wordType) const {
    const auto found = m_Words.find(wordType);
    return found != m_Words.end() && !found->second.empty();
}

void PlayerVsBotNamesData::Bind(Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations,
                                Engine::Ref<Tarnwick::Core::PersistenceModule> persistence, NameLength length,
                                Engine::Random* random) {
    m_PersistenceModule = std::move(persistence);
    m_Length = length;
    m_Random = random;
    // The locks must be loaded before the words, since the loop below checks each ready-made name
    // against them.
    if (m_PersistenceModule) Load(m_PersistenceModule->Load<PlayerVsBotNamesRawData>());
    const auto words =
        configurations ? configurations->GetConfig<PlayerVsPlayerBotNames>("PlayerVsPlayerBotNames") : nullptr;
    if (!words) return;
    const auto& locks = raw().blacklistedNames;
    for (const auto& row : words->rows) {
        // Only ready-made names are held back; a noun or verb spelled like a locked name is still
        // added.
        const bool locked = row->type() == WordTypeName &&
                            std::any_of(locks.begin(), locks.end(),
                                        [&](const auto& lock) { return lock && lock->name == row->value(); });
        if (!locked) m_NamePartsMap.Add(row->type(), row->value());
    }
}

// Runs at the start of each RentName. A name rented for 3 rounds falls to 2 and 1 over the next
// two requests and can be drawn again in the third.
void PlayerVsBotNamesData::AgeLocks() {
    auto& locks = rawData().blacklistedNames;
    for (size_t i = locks.size(); i-- > 0;) {
        if (!locks[i] || --locks[i]->roundsToExpire <= 0) {
            if (locks[i]) m_NamePartsMap.Add(WordTypeName, locks[i]->name);
            // The last lock fills the gap. Going from back to front means it was already aged in
            // this pass, so no lock is aged twice or skipped.
            locks[i] = locks.back();
            locks.pop_back();
        }
    }
}

std::string PlayerVsBotNamesData::RentName(int32_t roundsToExpire) {
    AgeLocks();
    const std::string name = m_NamePartsMap.GetRandomWord(WordTypeName, random());
    const bool anyNoun = m_NamePartsMap.AnyWordOf(WordTypeNoun);
    // A ready-made name is used about 65 times in 100, and whenever there are no nouns to build
    // from. If nouns exist but no ready-made name is free, the name is built instead.
    if (random().value() < 0.65f || !anyNoun) {
        if (name.empty() && !anyNoun) return "Player" + std::to_string(random().Range(100000, 1000000));
        if (!name.empty()) {
            auto lock = Engine::New<PlayerVsBotNameLock>();
            lock->name = name;
            lock->roundsToExpire = roundsToExpire;
            // Locking and removing belong together: the lock brings the name back later, the
            // removal keeps it from being drawn until then.
            rawData().blacklistedNames.push_back(lock);
            m_NamePartsMap.Remove(WordTypeName, name);
            SaveSelf();
            return name;
        }
    }
    // Built names are not locked, but the aged counters still need saving.
    SaveSelf();
    return GenerateRandomName();
}

std::string PlayerVsBotNamesData::GenerateRandomName() {
    NameBuilder builder(m_Length.minimum, m_Length.maximum);
    // The share of the maximum length to aim for: at 0.5 and a maximum of 16, no more words are
    // added from 8 characters on. Once the name is long enough to be valid, each pass also has a
    // 15% chance of ending it early.
    const float target = random().Range(0.35f, 1.0f);
    for (int tries = 0;
         tries < kMostWordTries && (random().value() < 0.85f || !builder.isValid()) && builder.fitness() < target;
         ++tries) {
        // About 30% of passes put an adjective in front, 35% a verb and 35% nothing; a noun is
        // then added at the end. Words that do not fit leave the name unchanged, but the try still
        // counts.
        if (random().value() < 0.3f)
            builder.Insert(0, m_NamePartsMap.GetRandomWord(WordTypeAdjective, random()));
        else if (random().value() < 0.5f)
            builder.Insert(0, m_NamePartsMap.GetRandomWord(WordTypeVerb, random()));
        builder.Append(m_NamePartsMap.GetRandomWord(WordTypeNoun, random()));
    }
    if (random().value() < 0.3f) {
        const bool year = random().value() < 0.6f;
        // The number is dropped if it does not fit: a year needs four free characters.
        builder.Append(year ? random().Range(1980, 2020) : random().Range(1, 99));
    }
    return builder.ToString();
}

void PlayerVsBotNamesData::SaveSelf() {
    if (m_PersistenceModule) m_PersistenceModule->Save(raw());
}

// Takes the same steps as BotNameBuilder::Insert but is separate code, so a change to one does not
// reach the other.
bool PlayerVsBotNamesData::NameBuilder::Insert(size_t index, const std::string& word) {
    if (word.empty() || index > m_Text.size()) return false;
    if (static_cast<int64_t>(m_Text.size() + word.size()) > m_MaxLength) return false;
    m_Text.insert(index, word);
    // Plain letters only, whatever the locale: the word lists are ASCII.
    char& first = m_Text[index];
    if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
    return true;
}

float PlayerVsBotNamesData::NameBuilder::fitness() const {
    // Without a positive maximum the name counts as full, which stops GenerateRandomName from
    // adding words.
    if (m_MaxLength <= 0) return 1.0f;
    return std::min(static_cast<float>(m_Text.size()) / static_cast<float>(m_MaxLength), 1.0f);
}

}  // namespace Kelvo::PVP
