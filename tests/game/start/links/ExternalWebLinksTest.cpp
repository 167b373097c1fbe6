/*
 * Checks that the store link is built from the configuration at start-up, and that the terms
 * dialog's link names map to fixed pages.
 */
#include <gtest/gtest.h>

#include "game/model/tables/client/ClientConstantsConfig.h"
#include "game/start/links/ExternalWebLinks.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::ExternalWebLinks;

using ExternalWebLinksTest = DeviceRecordsTest;

TEST_F(ExternalWebLinksTest, TheStorePageNamesTheConfiguredApplicationAndTheTermsDialogItsTwoPages) {
    auto links = Engine::GameObject::Create("Links")->AddComponent<ExternalWebLinks>();
    Attach(*links);
    links->Construct(configurations);
    EXPECT_EQ(links->storeURL(), "");  // not read before the start

    // The first row holds the column names. The ampersand in the id is there to show the escaping.
    Rows<Kelvo::ClientConstantsConfig>("ClientConstantsConfig",
                                       {{"id", "value"}, {"androidId", "com.kelvo&x"}, {"iosId", "1"}});
    links->InitAsync().Forget();
    // The id is percent-encoded, "&" becoming "%26", so it can't begin a new parameter in the
    // address.
    EXPECT_EQ(links->storeURL(), std::string(ExternalWebLinks::kStorePagePrefix) + "com.kelvo%26x");

    EXPECT_EQ(ExternalWebLinks::TermsDialogLink("termsLink"), ExternalWebLinks::termsLink);
    EXPECT_EQ(ExternalWebLinks::TermsDialogLink("privacyLink"), ExternalWebLinks::privacyLink);
    // An unknown name gives an empty link and no error.
    EXPECT_EQ(ExternalWebLinks::TermsDialogLink("other"), "");
}

}  // namespace StartTests
