/*
 * Sets the parts of a message banner: background, icon and text. SetAlpha passes one value to all
 * three, and its call to the virtual SetTextAlpha lets the advanced layout rewrite tags inside the
 * text instead of fading the label.
 */
#include "game/hud/messages/UIDisplayMessage.h"

#include "engine/base/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/core/helpers/ViewExtensions.h"

namespace skerrow {

namespace {

/// The first piece of the text that starts with the tag's name and is as long as the tag; empty when there is none.
std::string PieceLike(const std::string& text, std::string_view tag) {
    constexpr size_t searchStart = 6;
    // Only the part before the # is matched, so color=#FFFFFF80 finds a colour tag with other
    // digits. A tag that begins before index 6 is not found.
    const size_t start = text.find(tag.substr(0, tag.find('#')), searchStart);
    return start != text.npos && start + tag.size() <= text.size() ? text.substr(start, tag.size()) : "";
}

} // namespace

REFLECT(UIDisplayMessage, Component, FIELDS(Background, Icon, MessageText));
REFLECT(UIDisplayMessage_Advanced, UIDisplayMessage);

void UIDisplayMessage::SetAlpha(float alpha) {
    Icon->Alpha = alpha;
    SetBGAlpha(alpha);
    SetTextAlpha(alpha);
}

void UIDisplayMessage::SetTextAlpha(float alpha) {
    MessageText->Alpha = alpha;
}

void UIDisplayMessage::SetBGAlpha(float alpha) {
    Background->Alpha = alpha;
}

void UIDisplayMessage::SetIcon(std::string_view spriteName) {
    SetSprite(Icon, spriteName);
    // Must follow the sprite change, so that the size is the new sprite's.
    Icon->UseNativeSize();
}

void UIDisplayMessage::SetText(std::string_view text) {
    MessageText->Text = text;
}

void UIDisplayMessage_Advanced::SetTextAlpha(float alpha) {
    const std::string digits = Color::White.WithAlpha(alpha).ToHex(true);
    const std::string colorTag = "color=#" + digits;
    // Digits of FFFFFF80 give the tags color=#FFFFFF80 and alpha=#80.
    const std::string alphaTag = "alpha=#" + digits.substr(digits.size() - 2);

    std::string& text = MessageText->Text;
    const std::string oldColor = PieceLike(text, colorTag);
    const std::string oldAlpha = PieceLike(text, alphaTag);
    // Both old tags are needed; if either is missing, the text is left as it is and the whole
    // label fades.
    if (oldColor.empty() || oldAlpha.empty())
        return UIDisplayMessage::SetTextAlpha(alpha);
    text = ReplaceAll(ReplaceAll(text, oldColor, colorTag), oldAlpha, alphaTag);
    // The tags now carry the fade, and a lower label alpha would fade the text twice.
    MessageText->Alpha = 1;
}

} // namespace skerrow
