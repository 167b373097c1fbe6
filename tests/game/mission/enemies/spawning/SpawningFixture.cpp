/*
 * Registers the fixture's provider type in one source file, not the header.
 */
#include "SpawningFixture.h"

namespace MissionTests {

KELVO_REGISTER(TestProvider);

}  // namespace MissionTests
