#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow::playtest {

/// Ends the run. The runner adds the script's file and line.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Word {
    std::string Text;
    /// Written in double quotes, and so never a keyword.
    bool Quoted = false;
};

struct ScriptLine {
    /// "file:line"
    std::string Place;
    std::string Text;
    std::vector<Word> Words;
};

/// Splits at blanks, keeping "quoted text" together and dropping what follows a #.
std::vector<Word> SplitWords(std::string_view line);

/// The commands of a script, with `include` and `repeat` blocks unrolled.
std::vector<ScriptLine> ReadScript(const std::filesystem::path& file);

} // namespace skerrow::playtest
