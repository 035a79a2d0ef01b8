#pragma once

// The display types that skins use, in the QML module "Kelvanor" 1.0:
// Movie, Frame and Picture (PictureItem). Call registerTypes() once at start-up before any
// skin is made (SkinFactory does it for its engine; calling it again does nothing).
class DisplayTypes
{
public:
    static void registerTypes();
};
