/*
 * Wraps a group of writes in an SQLite savepoint that the constructor opens, Keep releases and the
 * destructor otherwise rolls back.
 */
#include "local/server/store/AllOrNothing.h"

#include <exception>

#include "engine/core/Log.h"

namespace Kelvo::Local {

AllOrNothing::AllOrNothing(GameDatabase& database) : m_Database(database) {
    m_Database.Execute("SAVEPOINT all_or_nothing");
}

AllOrNothing::~AllOrNothing() {
    if (!m_Open) return;
    try {
        m_Database.Execute("ROLLBACK TO all_or_nothing");
        // ROLLBACK TO undoes the writes but leaves the savepoint open, so it still has to be
        // released.
        m_Database.Execute("RELEASE all_or_nothing");
    } catch (const std::exception& e) {
        // Logged only: a destructor can no longer refuse the request.
        Engine::Log::Error("#LocalServer# undoing a failed grant failed: {}", e.what());
    }
}

void AllOrNothing::Keep() {
    m_Database.Execute("RELEASE all_or_nothing");
    // Cleared only after the release succeeded; if that throws, the destructor still undoes the
    // writes.
    m_Open = false;
}

}  // namespace Kelvo::Local
