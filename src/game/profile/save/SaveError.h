#pragma once

#include <stdexcept>

namespace skerrow {

/// A save could not be read or written. PlayerProfile catches it, logs it and leaves the file as it was.
class SaveError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace skerrow
