/*
 * Fits text and widgets to each other: one component fills a title up with leader characters, the
 * other copies a label's rendered size and position to a helper widget and anchors the real widget
 * to that.
 */
#include "game/hud/layout/TextFitting.h"

#include "engine/base/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"

namespace skerrow {

REFLECT(UIBrinkoLeadingText, Component, FIELDS(NumLeadingChars, LeadingChar));
REFLECT(UIWidgetAnchorToText, Component, FIELDS(Widget, Text, TextWidget),
        OPERATIONS(AdjustWidgetAnchorsPosition, SetWidgetAnchors));

void UIBrinkoLeadingText::SetTextWithLeadingChars(std::string_view title, int amount) {
    std::string& text = Self().Require<Label>().Text = title;
    // An amount of 250 takes three of five places, so two are filled. A minus sign takes a place
    // too, and an amount of five or more characters adds nothing.
    for (int filled = CountOf(std::to_string(amount)); filled < NumLeadingChars; ++filled)
        text += LeadingChar;
}

void UIWidgetAnchorToText::AdjustWidgetAnchorsPosition() {
    if (Widget && Text && TextWidget)
        SetAnchorPositions();
}

void UIWidgetAnchorToText::SetAnchorPositions() {
    TextWidget->Size = glm::trunc(Text->RenderedSize());
    TextWidget->Self().SetPosition(Text->Self().Position());
    SetWidgetAnchors();
}

void UIWidgetAnchorToText::SetWidgetAnchors() {
    // The anchors must be set before the layout call, which applies them. Widget must not be null
    // here.
    Widget->AnchorTo = TextWidget;
    Widget->Anchor = Anchors::Parse("fill").value();
    Widget->LayOutNow();
}

} // namespace skerrow
