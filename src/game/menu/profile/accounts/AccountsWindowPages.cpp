#include "game/start/gallery/WindowPage.h"

// The gallery's pages of the accounts, reached from the profile as a returning player reaches them. The deletion's
// pages stop before the request, so the shared account stays.
namespace Kelvo {

namespace {

constexpr const char* kAccounts =
    "tap HeaderWidget.m_ProfileButton\nwait ProfileDialog\npass 1s\ntap \"ACCOUNTS\"\nwait AccountsDialog\npass 1s\n";

const WindowPageRegistration g_AccountPages[] = {
    {"window-accounts", "windows-shell", kAccounts},
    {"window-delete-account", "windows-shell",
     std::string(kAccounts) + "tap \"DELETE ACCOUNT\"\nwait DeleteAccountDialog\npass 1s\n"
                              "tap DeleteAccountDialog.m_MailField\ntype \"ann@example.org\"\npass 1s\n"},
    {"window-delete-account-confirm", "windows-shell",
     std::string(kAccounts) + "tap \"DELETE ACCOUNT\"\nwait DeleteAccountDialog\npass 1s\ntap \"CONTINUE\"\n"
                              "pass 1s\ntap DeleteAccountDialog.m_DeleteField\ntype \"CONFIRM\"\npass 1s\n"},
};

}  // namespace

}  // namespace Kelvo
