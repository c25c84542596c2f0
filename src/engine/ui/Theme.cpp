/*
 * Reads the text styles and inline icons from the settings on first use and answers lookups from
 * memory. The constructor turns each style node into a TextStyle that points at a font held in
 * Fonts, and takes an icon only if the atlas has a sprite of that name. Fields that name a style
 * are checked through ReadValue as they load.
 */
#include "engine/ui/Theme.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Files.h"
#include "engine/base/Statics.h"
#include "engine/ui/images/Atlas.h"
#include "engine/ui/text/Font.h"

namespace skerrow {

namespace {

std::shared_ptr<const Theme> Loaded = Resettable(Loaded);

} // namespace

const Theme& Theme::Current() {
    // Loaded is set only after the constructor returns, so nothing that the constructor runs may
    // call Current.
    if (!Loaded)
        Loaded = std::make_shared<Theme>(DataNode::Load("settings/theme.yaml"));
    return *Loaded;
}

Theme::Theme(const DataNode& file) {
    file.AllowOnly({"styles", "icons"});
    // A Base is looked up among the styles read so far, so it has to come before those built on
    // it.
    for (const auto& [name, style] : file.Require("styles").Entries())
        Styles.emplace(name.Text(), ReadStyle(style));
    for (const DataNode& icon : file.Require("icons").Items()) {
        if (!SpriteAtlas().Has(icon.Text()))
            icon.Fail(fmt::format("there is no sprite '{}'", icon.Text()));
        InlineIcons.push_back(icon.Text());
    }
}

TextStyle Theme::ReadStyle(const DataNode& node) {
    node.AllowOnly({"Base", "Font", "Size", "Tint", "Weight", "Outline", "Shadow", "OutlineColor", "Gradient"});
    const DataNode* base = node.Find("Base");
    TextStyle style = base ? RequireStyle(*base) : TextStyle{};
    // Without a base the font is required; with one, its typeface stays unless the node names
    // another.
    if (!base || node.Find("Font"))
        style.Typeface = &ReadFont(node.Require("Font"));
    style.Size = node.ValueOr("Size", style.Size);
    style.Tint = node.ValueOr("Tint", style.Tint);
    style.Weight = node.ValueOr("Weight", style.Weight);
    style.Outline = node.ValueOr("Outline", style.Outline);
    style.Shadow = node.ValueOr("Shadow", style.Shadow);
    style.OutlineColor = node.ValueOr("OutlineColor", style.OutlineColor);
    if (const DataNode* gradient = node.Find("Gradient")) {
        if (gradient->Items().size() != 2)
            gradient->Fail("expected [top, bottom]");
        style.GradientTop = gradient->Items()[0].As<Color>();
        style.GradientBottom = gradient->Items()[1].As<Color>();
    }
    return style;
}

const Font& Theme::ReadFont(const DataNode& node) {
    try {
        // Styles that share a font name share one Font. Map nodes stay put as fonts are added, so
        // the pointers in styles hold.
        return Fonts.try_emplace(node.Text(), Files::GeneratedFolder() / "fonts" / node.Text()).first->second;
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

const TextStyle* Theme::FindStyle(std::string_view name) const {
    const auto found = Styles.find(name);
    return found == Styles.end() ? nullptr : &found->second;
}

const TextStyle& Theme::RequireStyle(const DataNode& name) const {
    if (const TextStyle* style = FindStyle(name.Text()))
        return *style;
    std::vector<std::string_view> known;
    for (const auto& entry : Styles)
        known.push_back(entry.first);
    name.FailUnknown("text style", name.Text(), known);
}

std::string_view Theme::InlineIcon(int index) const {
    // With three icons, 0 to 2 are found, while -1 and 3 give an empty view.
    return index >= 0 && index < std::ssize(InlineIcons) ? InlineIcons[index] : std::string_view();
}

void ReadValue(const DataNode& node, StyleName& value) {
    Theme::Current().RequireStyle(node);
    value.Name = node.Text();
}

} // namespace skerrow
