/*
 * Reads facts about the running machine, replaces them by hand, and sorts web addresses from other
 * strings. Since the machine is unknown, most facts are only checked for being present or within a
 * plausible range.
 */
#include <gtest/gtest.h>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/TestFolder.h"

namespace DeviceTestSample {
using namespace Engine;

TEST(Device, ReadsTheMachineAndKeepsItsId) {
    Testing::TestFolder folder("device");
    DataFolder::Set(folder.path());
    Device::Refresh();
    DeviceFacts facts = Device::facts();
    EXPECT_FALSE(facts.timeZone.empty());
    EXPECT_FALSE(facts.timeZoneStandardName.empty());
    EXPECT_FALSE(facts.model.empty());
    EXPECT_GT(facts.memoryMegabytes, 0);
    EXPECT_GE(facts.cores, 1);
    // Virtual machines may hide the frequency, but never give a negative or absurd one.
    EXPECT_GE(facts.cpuMegahertz, 0);
    EXPECT_LT(facts.cpuMegahertz, 20000);
    EXPECT_EQ(facts.uniqueId.size(), 32u);
    // Reading the machine again must give the same id, not a newly made one.
    Device::Refresh();
    EXPECT_EQ(Device::facts().uniqueId, facts.uniqueId);

    facts.model = "Test Phone";
    Device::Override(facts);
    EXPECT_EQ(Device::facts().model, "Test Phone");
    Device::Refresh();
}

TEST(Device, OpensOnlyWebUrls) {
    for (const char* url : {"http://kelvo.test/", "HTTPS://kelvo.test/help?a=1&b=2"})
        EXPECT_TRUE(Device::IsWebUrl(url));
    // Besides other schemes, this covers a leading option, an option after a space and a trailing
    // line break, which a bare prefix check would miss in the last two cases.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-n http://x", "https://x/ --help",
                            "http://x/\n", "ftp://x", ""}) {
        EXPECT_FALSE(Device::IsWebUrl(url)) << url;
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
}

}  // namespace DeviceTestSample
