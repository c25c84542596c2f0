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

} // namespace skerrow::ItemStats
