#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/images/Atlas.h"

#include <map>

namespace skerrow {

/// Many sprites under one widget, each known by a key: the marks on a map.
class SpriteCollection : public Widget {
    REFLECTED(SpriteCollection);

public:
    struct Mark {
        std::string Image;
        /// In the collection's own space.
        Vec2 Position{0};
        Vec2 Size{0};
        Color Tint{1, 1, 1, 1};
        /// Degrees anticlockwise about the pivot.
        float Rotation = 0;
        Vec2 Pivot{0.5f};
        /// Marks of equal depth are drawn in the order of their keys.
        int Depth = 0;
    };

    SpriteAtlas Atlas;

    /// Adds the mark, or replaces the one that has this key.
    void Set(std::int64_t key, Mark mark) { Marks.insert_or_assign(key, std::move(mark)); }
    void Remove(std::int64_t key) { Marks.erase(key); }
    void Clear() { Marks.clear(); }
    const Mark* Find(std::int64_t key) const;
    std::size_t Count() const { return Marks.size(); }

protected:
    void Paint(Canvas& canvas) override;

private:
    std::map<std::int64_t, Mark> Marks;
};

} // namespace skerrow
