/*
 * Turns a script file into a flat list of commands. Read splits each line into words and gives
 * them to Add, which follows includes at once, opens and closes repeat blocks, and stores the
 * other commands. Included files share the Lines and Blocks of the file that names them, so their
 * commands land where the include stood. Finish comes last, since only then is a repeat without an
 * end known.
 */
#include "devtools/playtest/script/Script.h"

#include "devtools/playtest/script/Arguments.h"

#include <fmt/format.h>

#include <fstream>

namespace skerrow::playtest {
namespace {

constexpr int MaxIncludeDepth = 16;
// The carriage return is here because getline leaves it on lines that end in CR LF.
constexpr std::string_view Blanks = " \t\r";

// Expects the opening quote at the front and starts after it. A backslash keeps the next character
// as it is, except that \n becomes a line break.
Word TakeQuoted(std::string_view& rest) {
    Word word{.Text = {}, .Quoted = true};
    for (size_t i = 1; i < rest.size(); ++i) {
        if (rest[i] == '"') {
            rest.remove_prefix(i + 1);
            return word;
        }
        const bool escaped = rest[i] == '\\' && i + 1 < rest.size();
        i += escaped ? 1 : 0;
        word.Text += escaped && rest[i] == 'n' ? '\n' : rest[i];
    }
    throw Failure("a quotation is not closed");
}

class Reader {
public:
    void Read(const std::filesystem::path& file, int depth) {
        std::ifstream stream(file);
        if (!stream)
            throw Failure(fmt::format("cannot read {}", file.string()));
        std::string text;
        for (int number = 1; std::getline(stream, text); ++number) {
            const std::string place = fmt::format("{}:{}", file.string(), number);
            try {
                Add({place, text, SplitWords(text)}, file.parent_path(), depth);
            } catch (const Failure& failure) {
                // Each level of include adds its own place in front, so a fault reads like "a:3:
                // b:7: ...".
                throw Failure(fmt::format("{}: {}", place, failure.what()));
            }
        }
    }

    std::vector<ScriptLine> Finish() {
        if (!Blocks.empty())
            throw Failure(fmt::format("{}: this repeat has no end", Blocks.back().Place));
        return std::move(Lines);
    }

private:
    struct Block {
        std::string Place;
        // An index and not an iterator, since Lines may move in memory as it grows.
        size_t Start = 0;
        int Times = 0;
    };

    void Add(ScriptLine line, const std::filesystem::path& folder, int depth) {
        Arguments arguments(line.Words);
        if (arguments.Take("include")) {
            if (depth == MaxIncludeDepth)
                throw Failure("scripts include each other without end");
            Read(folder / arguments.Text(), depth + 1);
        } else if (arguments.Take("repeat")) {
            Blocks.push_back({line.Place, Lines.size(), arguments.Integer()});
        } else if (arguments.Take("end")) {
            UnrollBlock();
        } else if (!arguments.AtEnd()) {
            Lines.push_back(std::move(line));
            // Returns before ExpectEnd, because a stored command still has its words unread.
            return;
        }
        arguments.ExpectEnd();
    }

    void UnrollBlock() {
        if (Blocks.empty())
            throw Failure("this end has no repeat");
        // The body is copied out first, as it is cut from Lines and then appended Times times.
        // With Start 2, four lines and Times 3, Lines shrinks to 2 and grows to 8; Times 0 drops
        // the body. An inner block is unrolled first, so the outer one copies its result.
        const std::vector<ScriptLine> body(Lines.begin() + std::ptrdiff_t(Blocks.back().Start), Lines.end());
        Lines.resize(Blocks.back().Start);
        for (int i = 0; i < Blocks.back().Times; ++i)
            Lines.insert(Lines.end(), body.begin(), body.end());
        Blocks.pop_back();
    }

    std::vector<ScriptLine> Lines;
    std::vector<Block> Blocks;
};

} // namespace

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    for (;;) {
        line.remove_prefix(std::min(line.find_first_not_of(Blanks), line.size()));
        // A # opens a comment only where a word would start; a#b stays one word.
        if (line.empty() || line.front() == '#')
            return words;
        if (line.front() == '"') {
            words.push_back(TakeQuoted(line));
        } else {
            words.push_back({std::string(line.substr(0, line.find_first_of(Blanks)))});
            line.remove_prefix(words.back().Text.size());
        }
    }
}

std::vector<ScriptLine> ReadScript(const std::filesystem::path& file) {
    Reader reader;
    reader.Read(file, 0);
    return reader.Finish();
}

} // namespace skerrow::playtest
