#pragma once

#include <array>
#include <string_view>

/// How much the picture may cost. The platform keeps the level between launches.
namespace skerrow::Quality {

inline constexpr std::array<std::string_view, 4> LevelNames = {"Low", "Medium", "High", "Ultra"};

/// An index into LevelNames.
int Level();

/// Clamps the level, and sets the multisampling that goes with it. The level becomes the chosen one.
void SetLevel(int level);

/// Draws at a level for a while, such as a lighter one while a world is built, and leaves the chosen one as it was.
void LendLevel(int level);

/// The level set last through SetLevel, which a lent one does not change: the one to keep between launches.
int ChosenLevel();

/// While shadows are on, the two lower levels draw blobs under small things and the two higher ones real shadows.
bool Shadows();
void SetShadows(bool on);

/// The side of the shadow map in pixels, or 0 where there are no real shadows.
int ShadowMapSize();

/// Samples for each pixel: 0, 2, 4 or 8.
int Multisampling();
void SetMultisampling(int samples);

/// Whether the processor draws, for want of a graphics card. Only the lowest level is quick enough then.
bool IsSoftwareRendered();
void SetSoftwareRendered(bool software);

} // namespace skerrow::Quality
