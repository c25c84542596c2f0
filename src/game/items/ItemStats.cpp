#include "game/items/ItemStats.h"

#include "engine/base/Text.h"

#include <ranges>
#include <vector>

namespace skerrow::ItemStats {

namespace {

std::string Label(std::string_view label) {
    return fmt::format("<line-height=1%><align=left>{}</align>\n", label);
}

/// A row's markup begins with the tag that sets its label's line on the line of its value.
constexpr std::string_view RowStart = "<line-height=";
/// The line height of a value's line, which parts it from the next row.
constexpr std::string_view ValueLine = "<line-height=90%>";

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t end = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (end != std::string_view::npos)
            at = end;
        else
            plain += text[at];
    }
    return plain;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \n");
    const std::size_t last = text.find_last_not_of(" \n");
    return first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1);
}

/// Label and value lines, in turn, set again as rows; a label left without a value is dropped.
std::string RowsOf(std::string_view markup) {
    std::vector<std::string> lines;
    for (const auto line : std::views::split(WithoutTags(markup), '\n'))
        if (const std::string_view text = Trimmed(std::string_view(line.begin(), line.end())); !text.empty())
            lines.emplace_back(text);
    std::string rows;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        rows += i + 3 < lines.size() ? Row(lines[i], lines[i + 1]) : LastRow(lines[i], lines[i + 1]);
    return rows;
}

} // namespace

std::string Tenths(float value) {
    return fmt::format("{:.1f}", std::round(value * 10) / 10);
}

std::string Row(std::string_view label, std::string_view value, std::string_view closing) {
    return fmt::format("{}{}<align=right>{}{}", Label(label), ValueLine, value, closing);
}

std::string LastRow(std::string_view label, std::string_view value) {
    return fmt::format("{}<align=right>{}</align>", Label(label), value);
}

std::string Block(std::string_view label, std::string_view amount, float cooldown, std::string_view range) {
    return Row(label, amount) + Row("Cooldown", Tenths(cooldown)) + LastRow("Range", range);
}

CardTexts SplitForCard(std::string_view description, std::string_view stats) {
    const std::size_t rowsAt = description.find(RowStart);
    if (rowsAt == std::string_view::npos)
        return {std::string(description), std::string(stats)};
    const std::string rows = RowsOf(description.substr(rowsAt));
    std::string shownStats(stats);
    // A last row leaves its value's line as low as its label's, so the break after it sets the height again.
    if (!shownStats.empty() && !rows.empty() && !shownStats.ends_with('\n'))
        shownStats += fmt::format("{}\n", ValueLine);
    return {std::string(Trimmed(description.substr(0, rowsAt))), shownStats + rows};
}

} // namespace skerrow::ItemStats
