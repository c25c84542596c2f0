/*
 * Holds named parameters and tests the conditions of transitions against them. Flags, whole
 * numbers and triggers are all kept as floats, and a trigger is marked so that consuming it sets
 * it back to 0. ReadValue splits a condition's text into terms, Holds requires every one of them,
 * and ConsumeTriggers then resets the triggers they name.
 */
#include "engine/animation/Condition.h"

#include "engine/base/Text.h"

#include <algorithm>

namespace skerrow {

bool Parameters::Has(std::string_view name) const {
    return std::ranges::find(List, name, &Parameter::Name) != List.end();
}

// An unknown name reads as 0, so a parameter nobody has set is the same as false.
float Parameters::Get(std::string_view name) const {
    const auto found = std::ranges::find(List, name, &Parameter::Name);
    return found == List.end() ? 0 : found->Value;
}

Parameters::Parameter& Parameters::Slot(std::string_view name) {
    const auto found = std::ranges::find(List, name, &Parameter::Name);
    return found == List.end() ? List.emplace_back(std::string(name)) : *found;
}

void Parameters::Set(std::string_view name, float value) {
    Slot(name).Value = value;
}

// The mark stays for good: a value given later through Set is cleared by Consume too.
void Parameters::Raise(std::string_view name) {
    Parameter& parameter = Slot(name);
    parameter.Value = 1;
    parameter.IsTrigger = true;
}

// Leaves plain parameters alone. An unknown name is added by Slot, and Has finds it from then on.
void Parameters::Consume(std::string_view name) {
    if (Parameter& parameter = Slot(name); parameter.IsTrigger)
        parameter.Value = 0;
}

// Removes the triggers outright, which Get cannot tell from a value of 0.
void Parameters::ConsumeAll() {
    std::erase_if(List, [](const Parameter& parameter) { return parameter.IsTrigger; });
}

bool Condition::Holds(const Parameters& parameters, bool clipHasEnded) const {
    const auto holds = [&](const Term& term) {
        const float value = parameters.Get(term.Parameter);
        switch (term.Is) {
        case Test::Equal: return value == term.Value;
        case Test::Unequal: return value != term.Value;
        case Test::Above: return value > term.Value;
        case Test::Below: return value < term.Value;
        }
        return false;
    };
    // With no terms all_of is true, so an empty condition holds at once and "end" alone waits just
    // for the clip.
    return (clipHasEnded || !NeedsEnd) && std::ranges::all_of(Terms, holds);
}

void Condition::ConsumeTriggers(Parameters& parameters) const {
    for (const Term& term : Terms)
        parameters.Consume(term.Parameter);
}

void ReadValue(const DataNode& node, Condition& condition) {
    using enum Condition::Test;
    constexpr std::pair<std::string_view, Condition::Test> Comparisons[] = {
        {"==", Equal}, {"!=", Unequal}, {">", Above}, {"<", Below}};

    condition = {};
    // "speed > 2 and not hurt" becomes "speed > 2&not hurt", and so two terms: speed above 2, and
    // hurt equal to 0.
    const std::string terms = ReplaceAll(node.Text(), " and ", "&");
    for (const std::string_view term : Split(terms, '&')) {
        const auto words = Split(Trim(term), ' ');
        // The word count is tested first, as a shorter term may have no second word to compare.
        const auto comparison = std::ranges::find_if(
            Comparisons, [&](const auto& known) { return words.size() == 3 && known.first == words[1]; });
        // The order matters: "end" would otherwise pass for a parameter's name, and a quoted name
        // with spaces, such as 'is hurt', would be split into words. In quotes, 'end' is a
        // parameter like any other.
        if (term == "end")
            condition.NeedsEnd = true;
        else if (term.starts_with('\'') && term.ends_with('\''))
            condition.Terms.push_back({std::string(Trim(term, "'")), Unequal, 0});
        else if (words.size() == 1)
            condition.Terms.push_back({std::string(words[0]), Unequal, 0});
        else if (words.size() == 2 && words[0] == "not")
            condition.Terms.push_back({std::string(words[1]), Equal, 0});
        else if (comparison != std::end(Comparisons))
            condition.Terms.push_back({std::string(words[0]), comparison->second, node.WithText(words[2]).As<float>()});
        else
            node.Fail(fmt::format("cannot read the condition '{}'", term));
    }
}

} // namespace skerrow
