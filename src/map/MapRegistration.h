#pragma once

// Installs the map screen ("MainGame") in the window registry.
class MapRegistration
{
public:
    static void install();
};
