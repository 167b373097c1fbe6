/*
 * Registers the header's two table types once, outside the header.
 */
#include "ConfigFixture.h"

namespace ConfigTests {

KELVO_REGISTER(ProbeConfig);
KELVO_REGISTER(OtherConfig);

}  // namespace ConfigTests
