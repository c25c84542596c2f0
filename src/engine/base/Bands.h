#pragma once

#include <functional>

namespace skerrow {

/// Splits the rows 0 to rows into bands, one for each of up to mostThreads cores, and has each band done at once on
/// a thread of its own; the caller's thread takes the first. Returns when all are done. The work must touch only its
/// own rows, and then gives the same result however many bands there are.
void DoInBands(int rows, int mostThreads, const std::function<void(int first, int end)>& work);

} // namespace skerrow
