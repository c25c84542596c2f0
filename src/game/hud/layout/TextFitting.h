#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Label;
class Widget;

/// Pads the label on its object, so that it reaches up to a right-aligned amount beside it.
class UIBrinkoLeadingText : public Component {
    REFLECTED(UIBrinkoLeadingText);

public:
    /// The characters that padding and amount take together.
    int NumLeadingChars = 5;
    std::string LeadingChar = ".";

    /// The amount itself is not written.
    void SetTextWithLeadingChars(std::string_view title, int amount);
};

/// Fits a widget to the area that a label's text covers.
class UIWidgetAnchorToText : public Component {
    REFLECTED(UIWidgetAnchorToText);

public:
    Ref<skerrow::Widget> Widget;
    Ref<Label> Text;
    /// Stands in for that area.
    Ref<skerrow::Widget> TextWidget;

    void AdjustWidgetAnchorsPosition();
    void SetWidgetAnchors();

private:
    void SetAnchorPositions();
};

} // namespace skerrow
