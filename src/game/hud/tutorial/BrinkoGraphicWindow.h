#pragma once

#include "game/hud/tutorial/GraphicWindowType.h"

#include <memory>
#include <string_view>
#include <vector>

namespace skerrow {

/// A topic that the first mate explains once, with a picture. Each profile owns one of every kind.
class BrinkoGraphicWindow {
public:
    /// One of every kind, unseen.
    static std::vector<std::unique_ptr<BrinkoGraphicWindow>> CreateAll();

    virtual ~BrinkoGraphicWindow() = default;

    virtual E_GRAPHIC_WINDOW_TYPE WindowType() const { return E_GRAPHIC_WINDOW_TYPE::NONE; }
    virtual std::string_view PortraitSpriteName() const { return "FirstMate_Avatar"; }
    virtual std::string_view SpriteName() const { return "SpriteName"; }
    virtual std::string_view Message() const { return "Message"; }
    /// The picture's size in UI pixels.
    virtual int Width() const { return 256; }
    virtual int Height() const { return 256; }

    void Reset() { HasShownWindow = IsWindowQueued = false; }

    bool HasShownWindow = false;
    bool IsWindowQueued = false;
};

} // namespace skerrow
