#pragma once

// Installs the city and influence windows in the window registry. Call once at start-up.
class CityRegistration
{
public:
    CityRegistration() = delete;
    static void install();
};
