/*
 * Stands between the code under test and the system's file calls: a FaultyDisk sets the current
 * fault, the __wrap_ functions check it, and the __real_ ones do the work.
 */
#include "tests/support/FaultyDisk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

using Fault = skerrow::FaultyDisk::Fault;

constexpr size_t FewBytes = 100;

// Held per thread, so calls made on other threads run without the fault.
thread_local Fault Current = Fault::None;

int Fail(int error) {
    errno = error;
    return -1;
}

} // namespace

skerrow::FaultyDisk::FaultyDisk(Fault fault) {
    Current = fault;
}

skerrow::FaultyDisk::~FaultyDisk() {
    Current = Fault::None;
}

// The linker sends the test program's own calls here.
extern "C" {

int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    // Opening without O_CREAT still works, so existing files can be read under this fault.
    return Current == Fault::Open && (flags & O_CREAT) ? Fail(EACCES) : __real_open(path, flags, mode);
}

ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    // The offset tells a first write from later ones: of 250 bytes, a full disk takes 100 and then
    // refuses, while short writes take 100, 100 and 50.
    if (Current == Fault::FullDisk && lseek(file, 0, SEEK_CUR) > 0)
        return Fail(ENOSPC);
    const bool isShort = Current == Fault::ShortWrite || Current == Fault::FullDisk;
    return __real_write(file, bytes, isShort ? std::min(count, FewBytes) : count);
}

int __wrap_fsync(int file) {
    return Current == Fault::Sync ? Fail(EIO) : __real_fsync(file);
}

int __wrap_close(int file) {
    // Closes first, so that the descriptor is released even when a failure is reported.
    const int result = __real_close(file);
    return Current == Fault::Close ? Fail(EIO) : result;
}

int __wrap_rename(const char* from, const char* to) {
    return Current == Fault::Rename ? Fail(EIO) : __real_rename(from, to);
}
}
