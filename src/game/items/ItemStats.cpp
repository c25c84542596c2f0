#include "game/items/ItemStats.h"

#include "engine/base/Text.h"

namespace skerrow::ItemStats {

namespace {

std::string Label(std::string_view label) {
    return fmt::format("<line-height=1%><align=left>{}</align>\n", label);
}

} // namespace

std::string Tenths(float value) {
    return fmt::format("{:.1f}", std::round(value * 10) / 10);
}

std::string Row(std::string_view label, std::string_view value, std::string_view closing) {
    return fmt::format("{}<line-height=90%><align=right>{}{}", Label(label), value, closing);
}

std::string LastRow(std::string_view label, std::string_view value) {
    return fmt::format("{}<align=right>{}</align>", Label(label), value);
}

std::string Block(std::string_view label, std::string_view amount, float cooldown, std::string_view range) {
    return Row(label, amount) + Row("Cooldown", Tenths(cooldown)) + LastRow("Range", range);
}

} // namespace skerrow::ItemStats
