#pragma once

// Installs the account and cloud-save windows in the window registry.
class AccountRegistration
{
public:
    AccountRegistration() = delete;
    static void install();
};
