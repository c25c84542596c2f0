#pragma once

#include "engine/assets/DataNode.h"

#include <string>
#include <vector>

namespace skerrow {

/// The named numbers that steer a state machine. Flags are 0 or 1, and one never set is 0.
class Parameters {
public:
    bool Has(std::string_view name) const;
    float Get(std::string_view name) const;
    void Set(std::string_view name, float value);
    /// Sets a flag that stays up until a transition uses it.
    void Raise(std::string_view name);
    /// Lowers the flag if it was raised; leaves a plain parameter alone.
    void Consume(std::string_view name);
    void ConsumeAll();

private:
    struct Parameter {
        std::string Name;
        float Value = 0;
        bool IsTrigger = false;
    };

    Parameter& Slot(std::string_view name);

    std::vector<Parameter> List;
};

/// When a transition is taken: terms joined by `and`, each `end`, `Flag`, `not Flag` or `Number > 0.5`
/// (also `<`, `==` and `!=`).
class Condition {
public:
    bool Holds(const Parameters& parameters, bool clipHasEnded) const;
    void ConsumeTriggers(Parameters& parameters) const;

    friend void ReadValue(const DataNode& node, Condition& condition);

private:
    enum class Test { Equal, Unequal, Above, Below };
    struct Term {
        std::string Parameter;
        Test Is;
        float Value;
    };

    bool NeedsEnd = false;
    std::vector<Term> Terms;
};

} // namespace skerrow
