#pragma once

#include "engine/ui/text/Font.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skerrow {

class DataNode;

/// A named look for labels. Lengths are in ems, so a style works at any size.
struct TextStyle {
    const Font* Typeface = nullptr;
    float Size = 32;
    Color Tint{1, 1, 1, 1};
    /// Thickens the letters, which an outline makes look thinner.
    float Weight = 0;
    float Outline = 0;
    /// How far the outline is drawn a second time below the text.
    float Shadow = 0;
    Color OutlineColor{0, 0, 0, 1};
    /// These multiply the tint, from the top of a capital to the baseline.
    Color GradientTop{1, 1, 1, 1};
    Color GradientBottom{1, 1, 1, 1};
};

/// A field that names a text style, checked as content loads.
struct StyleName {
    std::string Name = "Body";
};

void ReadValue(const DataNode& node, StyleName& value);

/// The text styles and inline icons of content/settings/theme.yaml.
class Theme {
public:
    static const Theme& Current();

    explicit Theme(const DataNode& file);

    const TextStyle* FindStyle(std::string_view name) const;
    /// Reports an unknown name as a mistake in content.
    const TextStyle& RequireStyle(const DataNode& name) const;
    /// The sprite that <sprite=index> stands for; empty when there is none.
    std::string_view InlineIcon(int index) const;

private:
    TextStyle ReadStyle(const DataNode& node);
    const Font& ReadFont(const DataNode& node);

    std::map<std::string, Font> Fonts;
    std::map<std::string, TextStyle, std::less<>> Styles;
    std::vector<std::string> InlineIcons;
};

} // namespace skerrow
