#pragma once
#include <set>
#include <string>

#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/EnemyIntroDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: the introduction groups the player has already had. Each load replaces
/// the set; in between it only grows, as introductions end on the device.
class EnemyIntroData : public Tarnwick::Core::DataAccessObject<EnemyIntroData, EnemyIntroDataRaw> {
public:
    static void Describe(Engine::Type<EnemyIntroData>& type) { type.Name("Kelvo::EnemyIntroData"); }

    const std::set<std::string>& introducedAliens() const { return m_IntroducedAliens; }
    bool Contains(const std::string& uniqueName) const { return m_IntroducedAliens.contains(uniqueName); }
    void Add(const std::string& uniqueName) { m_IntroducedAliens.insert(uniqueName); }

protected:
    void OnLoaded() override {
        m_IntroducedAliens = std::set<std::string>(raw().introducedAliens.begin(), raw().introducedAliens.end());
    }

private:
    std::set<std::string> m_IntroducedAliens;
};

}  // namespace Kelvo
