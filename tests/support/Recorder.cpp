/*
 * Writes each noted hook to the shared Journal, then calls During, which already finds that entry.
 */
#include "tests/support/Recorder.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(Recorder, Component, OPERATIONS(Note));

void Recorder::Note(std::string_view what) {
    Journal.push_back(fmt::format("{} {}", Self().Name, what));
    if (During)
        During(*this, what);
}

} // namespace skerrow
