#pragma once

#include <stdexcept>
#include <system_error>

namespace skerrow {

/// A save could not be read or written. PlayerProfile catches it, logs it and leaves the file as it was.
class SaveError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    /// A failure of the disk, which says what the system reported.
    SaveError(const std::string& what, std::error_code code) : runtime_error(what), Code(code) {}

    /// Empty when the document, not the disk, was at fault.
    std::error_code Code;
};

} // namespace skerrow
