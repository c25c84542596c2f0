/*
 * Keeps the quality settings in one shared Current, where choosing a level also brings its samples
 * along.
 */
#include "engine/render/Quality.h"

#include "engine/base/Lists.h"
#include "engine/base/Math.h"
#include "engine/base/Statics.h"

namespace skerrow::Quality {
namespace {

struct Preset {
    int ShadowMapSize;
    int Samples;
};

// Shadow map size, then samples, with one row for each name in LevelNames.
constexpr std::array<Preset, LevelNames.size()> Presets = {{{0, 0}, {0, 2}, {2048, 4}, {4096, 8}}};

struct Settings {
    int Level = 2;
    int Chosen = 2;
    int Samples = Presets[2].Samples;
    bool Shadows = true;
    bool Software = false;
};

Settings Current = Resettable(Current);

} // namespace

int Level() {
    return Current.Level;
}

void LendLevel(int level) {
    // Level 9 becomes 3, with 8 samples. The preset's samples replace whatever SetMultisampling
    // chose before.
    Current.Level = Clamp(level, 0, CountOf(Presets) - 1);
    Current.Samples = Presets[Current.Level].Samples;
}

void SetLevel(int level) {
    LendLevel(level);
    // Read back after the clamping, so that the level to keep is a valid index.
    Current.Chosen = Current.Level;
}

int ChosenLevel() {
    return Current.Chosen;
}

bool Shadows() {
    return Current.Shadows;
}

void SetShadows(bool on) {
    Current.Shadows = on;
}

int ShadowMapSize() {
    return Current.Shadows ? Presets[Current.Level].ShadowMapSize : 0;
}

int Multisampling() {
    return Current.Samples;
}

void SetMultisampling(int samples) {
    // Other counts are not rounded to a neighbour: 3 and 16 both give 0.
    Current.Samples = samples == 2 || samples == 4 || samples == 8 ? samples : 0;
}

bool IsSoftwareRendered() {
    return Current.Software;
}

void SetSoftwareRendered(bool software) {
    Current.Software = software;
}

} // namespace skerrow::Quality
