#pragma once

namespace skerrow {

/// Keeps the quality level in the data folder between launches.
class QualityFile {
public:
    /// Applies the level that was kept. On a first launch a software renderer gets the lowest.
    QualityFile();

    /// Call once a frame.
    void SaveIfChanged();

private:
    int Kept;
};

} // namespace skerrow
