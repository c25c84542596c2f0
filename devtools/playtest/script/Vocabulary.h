#pragma once

#include "devtools/playtest/script/Arguments.h"
#include "engine/base/Text.h"

#include <functional>
#include <map>

namespace skerrow::playtest {

class Playthrough;

/// What a probe reports. Values that read as numbers are compared as numbers.
struct Reading {
    template <class T>
    Reading(const T& value) : Text(fmt::format("{}", value)) {}

    std::string Text;
};

/// A word of the script language, which registers itself: define one as a constant in any file of the program.
/// `usage` is the name followed by its arguments, as `playtest --words` lists it.
template <class Action>
class Term {
public:
    Term(std::string_view usage, std::string_view help, std::function<Action> run)
        : Usage(usage), Help(help), Run(std::move(run)) {
        if (!All().emplace(usage.substr(0, usage.find(' ')), this).second)
            throw std::logic_error(fmt::format("the script word '{}' is defined twice", usage));
    }

    static std::map<std::string_view, const Term*>& All() {
        static std::map<std::string_view, const Term*> terms;
        return terms;
    }

    static const Term& Named(std::string_view name) {
        const auto found = All().find(name);
        if (found == All().end())
            throw Failure(fmt::format("unknown word '{}'{}", name, SuggestName(name, Names())));
        return *found->second;
    }

    static std::vector<std::string_view> Names() {
        std::vector<std::string_view> names;
        for (const auto& [name, term] : All())
            names.push_back(name);
        return names;
    }

    const std::string_view Usage;
    const std::string_view Help;
    const std::function<Action> Run;
};

/// Starts a line and does something.
using Command = Term<void(Playthrough&, Arguments&)>;
/// Reads the game's state for `expect`, `wait until` and `print`, and changes nothing.
using Probe = Term<Reading(Arguments&)>;

/// Thrown by a probe whose subject is not there yet. `wait until` goes on waiting; anything else fails.
struct Missing : Failure {
    using Failure::Failure;
};

} // namespace skerrow::playtest
