#pragma once

#include "engine/base/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skerrow {

class DataNode;
class Font;

/// A named look for labels. Lengths are in ems, so a style works at any size.
struct TextStyle {
    std::shared_ptr<const Font> Typeface;
    float Size = 32;
    Color Tint{1, 1, 1, 1};
    float Outline = 0;
    /// How far the outline is drawn a second time below the text.
    float Shadow = 0;
    Color OutlineColor{0, 0, 0, 1};
    /// These multiply the tint, from the top of a capital to the baseline.
    Color GradientTop{1, 1, 1, 1};
    Color GradientBottom{1, 1, 1, 1};
};

/// The text styles and inline icons of content/theme.yaml.
class Theme {
public:
    static const Theme& Current();

    const TextStyle* FindStyle(std::string_view name) const;
    std::vector<std::string> StyleNames() const;
    /// The sprite that <sprite=index> stands for; empty when there is none.
    std::string_view InlineIcon(int index) const;

private:
    explicit Theme(const DataNode& file);

    std::map<std::string, TextStyle, std::less<>> Styles;
    std::vector<std::string> InlineIcons;
};

} // namespace skerrow
