/*
 * Hands ten probe types from the shared GUI fixture to KELVO_REGISTER, in one source file apart
 * from the header.
 */
#include "GuiFixture.h"

namespace FrameworkTests {

KELVO_REGISTER(ProbeScreen);
KELVO_REGISTER(OtherProbeScreen);
KELVO_REGISTER(ProbeDialog);
KELVO_REGISTER(CatalogueDialog);
KELVO_REGISTER(ProbeTabbedDialog);
KELVO_REGISTER(ProbeTabbedScreen);
KELVO_REGISTER(ProbeOverlay);
KELVO_REGISTER(ProbeWidget);
KELVO_REGISTER(StuckAnimator);
KELVO_REGISTER(MissingDialog);

}  // namespace FrameworkTests
