#pragma once

#include "engine/assets/Asset.h"

#include <string>

namespace skerrow {

/// A settings asset that holds one value for all who refer to it. Changes are not saved.
template <class T>
class Variable : public Asset {
public:
    T Value{};

    const T& GetValue() const { return Value; }
    void SetValue(T newValue) { Value = std::move(newValue); }
};

class FloatVariable : public Variable<float> {
    REFLECTED(FloatVariable);
};

class IntVariable : public Variable<int> {
    REFLECTED(IntVariable);
};

class StringVariable : public Variable<std::string> {
    REFLECTED(StringVariable);
};

} // namespace skerrow
