#pragma once

#include <string>
#include <string_view>

/// The rich text of the figures on an item's card: a label on the left and its value on the right of one line.
namespace skerrow::ItemStats {

/// One decimal, with halves rounded away from zero.
std::string Tenths(float value);

/// A row with more to follow. Some cards close theirs with another tag.
std::string Row(std::string_view label, std::string_view value, std::string_view closing = "</align>\n");
std::string LastRow(std::string_view label, std::string_view value);

/// The three rows that most cards have: an amount, the cooldown and the range.
std::string Block(std::string_view label, std::string_view amount, float cooldown, std::string_view range);

/// What a card shows in its two boxes. Some items end their description with figures of their own, such as a
/// splash's radius; those rows go with the stats, set as theirs are, so that they line up and read at one size.
struct CardTexts {
    std::string Description;
    std::string Stats;
};
CardTexts SplitForCard(std::string_view description, std::string_view stats);

} // namespace skerrow::ItemStats
