/*
 * Sets up folders, clock and a silent log once, then hands each input to the save check as text
 * and aborts when it answers false, which libFuzzer reports as a crash.
 */
#include "tests/game/profile/SaveSamples.h"

#include <cstdlib>

using namespace skerrow;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Files::SetContentFolder(SaveSamples::ContentFolder());
    Files::SetDataFolder(Files::MakeTemporaryFolder("skerrow-fuzz"));
    Clock::Set(SaveSamples::Noon);
    Log::SetSink([](Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!SaveSamples::Survives({reinterpret_cast<const char*>(data), size}))
        std::abort();
    Lifetimes::Collect();
    return 0;
}
