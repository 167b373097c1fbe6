#pragma once
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

/// Writes of one request that stand or fall together: everything written after it was made is undone when it goes
/// out of scope before `Keep`, so a grant that fails half-way never keeps what was already taken for it.
/// Groups nest, each inside the request's own transaction.
class AllOrNothing {
public:
    explicit AllOrNothing(GameDatabase& database);
    ~AllOrNothing();
    AllOrNothing(const AllOrNothing&) = delete;
    AllOrNothing& operator=(const AllOrNothing&) = delete;

    /// Keeps the writes; the request's transaction still decides whether they are stored.
    void Keep();

private:
    GameDatabase& m_Database;
    bool m_Open = true;
};

}  // namespace Kelvo::Local
