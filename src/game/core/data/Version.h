#pragma once

namespace skerrow {

/// Such as "1.0.0".
const char* GameVersion();

} // namespace skerrow
