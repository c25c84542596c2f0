#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Label;
class Sprite;
class Widget;

/// One layout of the HUD's banner.
class UIDisplayMessage : public Component {
    REFLECTED(UIDisplayMessage);

public:
    Ref<Widget> Background;
    Ref<Sprite> Icon;
    Ref<Label> MessageText;

    void SetAlpha(float alpha);
    virtual void SetTextAlpha(float alpha);
    void SetBGAlpha(float alpha);
    void SetIcon(std::string_view spriteName);
    void SetText(std::string_view text);
};

/// A layout that fades its text through the text's own colour and alpha tags, where it has both.
class UIDisplayMessage_Advanced : public UIDisplayMessage {
    REFLECTED(UIDisplayMessage_Advanced);

public:
    void SetTextAlpha(float alpha) override;
};

} // namespace skerrow
