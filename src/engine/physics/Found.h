#pragma once

#include <utility>
#include <vector>

namespace skerrow {

/// The results of a query: a vector that borrows the storage of an earlier one, so that queries
/// allocate nothing, and may still be made while the results of another are being walked.
template <class T>
class Found : public std::vector<T> {
public:
    Found() {
        if (!Spares.empty()) {
            this->swap(Spares.back());
            Spares.pop_back();
        }
    }
    Found(Found&&) noexcept = default;
    Found& operator=(Found&&) noexcept = default;
    ~Found() {
        this->clear();
        if (this->capacity() > 0)
            Spares.emplace_back().swap(*this);
    }

private:
    static inline std::vector<std::vector<T>> Spares;
};

} // namespace skerrow
