#pragma once

namespace skerrow {

/// While one exists, one kind of file operation fails for the code under test.
class FaultyDisk {
public:
    /// A short write takes a few bytes at a time, which is no failure. A full disk takes a few and then no more.
    enum class Fault { None, Open, ShortWrite, FullDisk, Sync, Close, Rename };

    explicit FaultyDisk(Fault fault);
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;
    ~FaultyDisk();
};

} // namespace skerrow
