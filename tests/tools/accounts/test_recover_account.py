"""Two real games against one kelvo-server: an identity that Ann's account holds, connected on another phone, offers
the choice between the two accounts, and recovering Ann's signs that phone into her account."""
import pathlib
import unittest

from tests.tools.games import BUILT, GamesOnOneServer


@unittest.skipUnless(BUILT, "the dev build's programs are not built")
class RecoverAccountTest(GamesOnOneServer):
    prefix = "kelvo-recover-account-"
    scenarios = pathlib.Path(__file__).resolve().parent

    def test_an_identity_of_another_account_offers_it_and_recovering_signs_into_it(self):
        self.play("ann", "ann-link.drive")
        self.play("bea", "bea-recover.drive")


if __name__ == "__main__":
    unittest.main()
