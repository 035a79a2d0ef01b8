#pragma once

// The bounds of the numbers a story holds: what the loader accepts or brings into range
// (StoryValidation), and what the row wrappers' setters clamp to. One definition for both,
// so a value the game could never write is never read either.
namespace StoryLimits {
// The map: tiles per side, a tile's or a movement cell's size in map pixels, the movement
// grid's cells per side, the stored view position (either way).
inline constexpr double MAX_MAP_SIDE = 4096;
inline constexpr double MAX_UNIT_PIXELS = 4096;
inline constexpr double MAX_MOVE_SIDE = 65536;
inline constexpr double MAX_VIEW_OFFSET = 16777216;
// The calendar: years either side of the era (months and days are brought into range).
inline constexpr double MAX_YEAR = 9999;

// A whole number every int holds.
inline constexpr double MAX_WHOLE = 2147483647.0;
// The day loop's stage in a save: 0 none, 1 to 5 the stages of the monthly refresh, 6 or more a
// refresh that had finished (the loop counts one past its last stage each time it reads a
// finished one back, so a save loaded and saved again holds 7, then 8, ...). One below the
// top of an int, so that count cannot overflow.
inline constexpr double MAX_DAY_STAGE = MAX_WHOLE - 1;
// City.
inline constexpr double MAX_PEOPLE = 1215752191;
inline constexpr double MIN_PROPERTY = 1;
inline constexpr double MAX_PROPERTY = 999;
inline constexpr double MAX_TAX = 100;
inline constexpr double MAX_CITY_ARMY_COUNT = 600000;
// Hero.
inline constexpr double MIN_HERO_VALUE = 1;
inline constexpr double MAX_HERO_VALUE = 199;
inline constexpr double MAX_CREDIT = 1.0e300;
// Army.
inline constexpr double MAX_MORALE = 100;
// Influence.
inline constexpr double MAX_MONEY = 99999999999.0;
} // namespace StoryLimits
