#pragma once

#include "devtools/playtest/script/Script.h"
#include "engine/base/Math.h"

#include <span>

namespace skerrow::playtest {

/// The words of a line that are still to be read. Asking for something that is not there fails the script.
class Arguments {
public:
    explicit Arguments(std::span<const Word> words) : Rest(words) {}

    bool AtEnd() const { return Rest.empty(); }
    void ExpectEnd() const;

    /// Reads the next word only if it is this keyword.
    bool Take(std::string_view keyword);
    void Expect(std::string_view keyword);
    /// Reads the words before this keyword, or all of them if it does not come.
    Arguments TakeUpTo(std::string_view keyword);

    const Word& Next();
    std::string Text();
    double Number();
    int Integer();
    /// A span such as `10f` (frames), `1.5s`, `20m`, `3h` or `2d`, in seconds.
    double Duration();
    /// The part of the vector that the next word, x, y or z, names.
    float Axis(Vec3 value);

private:
    std::span<const Word> Rest;
};

} // namespace skerrow::playtest
