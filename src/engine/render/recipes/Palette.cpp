#include "engine/render/recipes/Palette.h"

#include "engine/base/Text.h"

namespace skerrow {

namespace {

bool TakeGlow(std::string_view& text) {
    constexpr std::string_view Suffix = " glow";
    const bool glows = text.ends_with(Suffix);
    if (glows)
        text.remove_suffix(Suffix.size());
    return glows;
}

} // namespace

void Palette::Define(const DataNode& definition) {
    definition.AllowOnly({"base", "colors", "models", "land"});
    // Only the first palette brings in slots, so that a mistyped one cannot pass for a new one.
    const bool isFirst = Slots.empty();
    const DataNode colors = definition.ValueOr("colors", DataNode());
    const DataNode models = definition.ValueOr("models", DataNode());
    // isFirst has to be settled before this loop, because the first colour added makes Slots
    // non-empty and the second would then fail as unknown.
    for (const auto& [slot, value] : colors.Entries()) {
        std::string_view text = value.Text();
        const bool glows = TakeGlow(text);
        const auto color = Color::FromHtml(fmt::format("#{}", text));
        if (!color)
            value.Fail("expected a colour as RRGGBB");
        if (!isFirst)
            Lookup(Slots, "colour slot", slot.Text(), slot);
        Slots[slot.Text()] = {*color, glows};
    }
    for (const auto& [standIn, model] : models.Entries()) {
        if (!isFirst)
            Lookup(StandIns, "stand-in", standIn.Text(), standIn);
        StandIns[standIn.Text()] = model;
    }
    if (const DataNode* land = definition.Find("land")) {
        land->AllowOnly({"rough", "facet", "swell", "terraces"});
        for (const auto& [key, value] : land->Entries())
            Land[key.Text()] = value;
    }
}

Palette Palette::Repainted(const DataNode& slots) const {
    Palette repainted = *this;
    for (const auto& [slot, paint] : slots.Entries()) {
        Lookup(Slots, "colour slot", slot.Text(), slot);
        // Read runs on this palette and not on the copy, so {a: b, b: a} swaps two paints whatever
        // their order.
        repainted.Slots[slot.Text()] = Read(paint);
    }
    return repainted;
}

// For "sail*0.8 glow" the suffix goes first, then "sail" is looked up and its paint shaded by 0.8.
// A slot that glows by itself does so without the suffix too.
Pigment Palette::Read(const DataNode& paint) const {
    std::string_view text = paint.Text();
    const bool glows = TakeGlow(text);
    const size_t star = text.find('*');
    Pigment pigment = Lookup(Slots, "colour slot", text.substr(0, star), paint);
    pigment.Glows |= glows;
    return star == text.npos ? pigment : Shaded(pigment, paint.WithText(text.substr(star + 1)).As<float>());
}

Pigment Palette::Read(const DataNode& part, std::string_view key, std::string_view defaultSlot) const {
    const DataNode* paint = part.Find(key);
    return paint ? Read(*paint) : Lookup(Slots, "colour slot", defaultSlot, part);
}

const DataNode* Palette::LandStyle(std::string_view key) const {
    const auto found = Land.find(key);
    return found == Land.end() ? nullptr : &found->second;
}

// The result refers to this palette's own node or to the argument, so it must not outlive either.
const DataNode& Palette::ModelFor(const DataNode& name) const {
    const std::string_view text = name.Text();
    return text.starts_with('$') ? Lookup(StandIns, "stand-in", text.substr(1), name) : name;
}

} // namespace skerrow
