/*
 * Finds SVG drawings by atlas and sprite name, reads their size and borders, and turns them into
 * pixels at a given scale. FolderOf lists an atlas's files on first use and keeps them in
 * KnownFolders, which all SpriteAtlas values share. Find reads a drawing only when it is first
 * asked for, and gives null for one without a usable size. The ReadValue functions check names
 * from data against the same folders, so a wrong name fails on reading.
 */
#include "engine/ui/images/Atlas.h"

#include "engine/assets/DataNode.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Statics.h"
#include "engine/base/Text.h"

#include <SDL_image.h>
#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace skerrow {

namespace {

struct Drawing {
    std::filesystem::path File;
    // Empty until the first Find. A faulty drawing is kept too, so its error is logged once and
    // not at each lookup.
    std::optional<SpriteArt> Art;
};

using Folder = std::map<std::string, Drawing, std::less<>>;
using Folders = std::map<std::string, Folder, std::less<>>;

// A std::map does not move its entries, so the pointers that Find returns outlast later
// insertions, though not the removal of their entry.
Folders KnownFolders = Resettable(KnownFolders);

Folder& FolderOf(const std::string& atlas) {
    // The entry is made even if no files turn up, so the folder is not listed again. An empty name
    // gets an empty folder; without that check it would list everything under sprites.
    const auto [entry, isNew] = KnownFolders.try_emplace(atlas);
    if (!isNew || atlas.empty())
        return entry->second;

    for (const Files::Path& file :
         Files::List(Files::ContentFolder() / "sprites" / atlas, ".svg", Files::Depth::Tree)) {
        // The key is the file name without folder or extension, so a/star.svg and b/star.svg
        // within one atlas clash, and the one listed first stays.
        if (!entry->second.try_emplace(file.stem().string(), Drawing{file, {}}).second)
            Log::Error("{}: the atlas {} has another sprite of this name", file.string(), atlas);
    }
    return entry->second;
}

// No text means no borders, "8" means 8 on all four sides, and four numbers fill Borders in the
// order of its members. A negative number, a word that is no number, or any other count gives
// nullopt.
std::optional<Borders> ParseBorders(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) {
        const auto number = ParseFloat(word);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.push_back(*number);
    }
    switch (numbers.size()) {
    case 0: return Borders{};
    case 1: return Borders{numbers[0], numbers[0], numbers[0], numbers[0]};
    case 4: return Borders{numbers[0], numbers[1], numbers[2], numbers[3]};
    default: return std::nullopt;
    }
}

/// The drawing stretched to exactly this many pixels. The rasteriser's own scaling keeps the aspect, which would leave
/// a sliver of empty pixels along one edge.
std::string Resized(const std::string& source, Vec2 nativeSize, int width, int height) {
    pugi::xml_document document;
    document.load_string(source.c_str());
    pugi::xml_node svg = document.child("svg");
    const auto attribute = [&](const char* name) {
        return svg.attribute(name) ? svg.attribute(name) : svg.append_attribute(name);
    };
    // Without a viewBox, a new width and height would enlarge the canvas but not the drawing. A
    // 100 by 50 drawing gets "0 0 100 50", which is then mapped onto the new size.
    if (!svg.attribute("viewBox"))
        attribute("viewBox") = fmt::format("0 0 {} {}", nativeSize.x, nativeSize.y).c_str();
    attribute("width") = width;
    attribute("height") = height;
    attribute("preserveAspectRatio") = "none";
    std::ostringstream text;
    svg.print(text);
    return text.str();
}

} // namespace

// A file that cannot be read leaves an empty source, which then fails to parse and is logged like
// a broken one. NativeSize is set only once all checks have passed, and Find relies on that to
// turn faulty drawings away.
SpriteArt::SpriteArt(const std::filesystem::path& file) : Source(Files::Read(file).value_or("")) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(Source.c_str());
    const pugi::xml_node svg = document.child("svg");
    const Vec2 size(ParseFloat(svg.attribute("width").value()).value_or(0),
                    ParseFloat(svg.attribute("height").value()).value_or(0));
    const auto borders = ParseBorders(svg.attribute("data-border").value());
    if (!parsed) {
        Log::Error("{}: {}", file.string(), parsed.description());
    } else if (size.x <= 0 || size.y <= 0) {
        Log::Error("{}: the svg element needs a width and a height", file.string());
    } else if (!borders || borders->Left + borders->Right > size.x || borders->Top + borders->Bottom > size.y) {
        Log::Error("{}: data-border must be one number or four, and fit within the drawing", file.string());
    } else {
        NativeSize = size;
        Margins = *borders;
        Soft = svg.attribute("data-soft").as_bool();
    }
}

Image SpriteArt::Rasterise(float scale) const {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    // Rounds to whole pixels, but to no less than 1: a width of 25 becomes 31 at a scale of 1.25,
    // and 1 at 0.01.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(NativeSize * scale)), 1);
    Image image(size.x, size.y);
    const std::string text = Resized(Source, NativeSize, size.x, size.y);
    // The stream reads the text in place without copying it, so text must live until the stream is
    // closed.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!stream)
        return image;
    const Surface drawn(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
    // IMG_LoadSVG_RW leaves the stream open, so it is closed here whether or not the drawing
    // succeeded.
    SDL_RWclose(stream);
    // Copying the smaller of the two sizes keeps within both buffers if the drawn surface differs
    // from the size asked for.
    if (drawn)
        SDL_ConvertPixels(std::min(drawn->w, size.x), std::min(drawn->h, size.y), drawn->format->format, drawn->pixels,
                          drawn->pitch, SDL_PIXELFORMAT_RGBA32, image.Pixels.data(),
                          size.x * static_cast<int>(sizeof(Pixel)));
    return image;
}

const SpriteArt* SpriteAtlas::Find(std::string_view sprite) const {
    Folder& folder = FolderOf(Name);
    const auto found = folder.find(sprite);
    if (found == folder.end())
        return nullptr;
    Drawing& drawing = found->second;
    if (!drawing.Art)
        drawing.Art.emplace(drawing.File);
    return drawing.Art->Size().x > 0 ? &*drawing.Art : nullptr;
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& [name, drawing] : FolderOf(Name))
        names.push_back(name);
    return names;
}

void ReadValue(const DataNode& node, SpriteAtlas& value) {
    value.Name = node.Text();
    // An empty name is accepted and means no atlas.
    if (value && FolderOf(value.Name).empty())
        node.Fail(fmt::format("there are no sprites in sprites/{}", value.Name));
}

void ReadValue(const DataNode& node, Artwork& value) {
    value = {};
    if (node.IsEmpty())
        return;
    const std::vector<std::string_view> parts = Split(node.Text(), '/');
    if (parts.size() != 2)
        node.Fail("expected atlas/sprite");
    const auto atlas = node.WithText(parts[0]).As<SpriteAtlas>();
    value = atlas.Find(parts[1]);
    if (value)
        return;
    // The views passed on below point into these strings, so the vector needs a name that keeps it
    // alive through the call.
    const std::vector<std::string> names = atlas.SpriteNames();
    node.FailUnknown("sprite", parts[1], std::vector<std::string_view>(names.begin(), names.end()));
}

} // namespace skerrow
