/*
 * Looks a colour up by name in a table read from the content folder on first use, then falls back
 * to the HTML form. Without the file the table is empty, so only HTML forms work.
 */
#include "engine/assets/NamedColors.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Files.h"
#include "engine/base/Statics.h"

#include <map>

namespace skerrow {

namespace {

using ColorTable = std::map<std::string, Color, std::less<>>;

constexpr std::string_view ColorsFile = "settings/colors.yaml";

std::optional<ColorTable> NamedColors = Resettable(NamedColors);

ColorTable LoadColors() {
    ColorTable colors;
    if (!std::filesystem::exists(Files::ContentFolder() / ColorsFile))
        return colors;
    const DataNode file = DataNode::Load(ColorsFile);
    for (const auto& [name, value] : file.Entries()) {
        const auto color = Color::FromHtml(value.Text());
        if (!color)
            value.Fail("expected a colour such as \"#RRGGBB\"");
        // A repeated name keeps its first colour, as emplace does not replace.
        colors.emplace(name.Text(), *color);
    }
    return colors;
}

} // namespace

std::optional<Color> ParseColor(std::string_view text) {
    // A load that fails leaves this unset, so the next call reads the file again.
    if (!NamedColors)
        NamedColors = LoadColors();
    const auto named = NamedColors->find(text);
    return named == NamedColors->end() ? Color::FromHtml(text) : named->second;
}

} // namespace skerrow
