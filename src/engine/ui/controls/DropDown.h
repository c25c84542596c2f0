#pragma once

#include "engine/ui/interaction/Control.h"

namespace skerrow {

class Button;
class Label;
class Widget;

/// Shows one of several texts, and opens a list of them when clicked.
class DropDown : public Control {
    REFLECTED(DropDown);

public:
    std::vector<std::string> Items;
    Ref<Label> Caption;
    /// An inactive panel, deep enough to lie over its surroundings, with a grid on or below it. It is made as high as
    /// the rows, plus the padding above and below.
    Ref<Widget> List;
    float ListPadding = 16;
    /// The template of a row: a button with a label.
    Ref<Button> Row;
    Event<std::string> OnChange;

    static bool IsAnyOpen() { return Opened; }

    const std::string& GetValue() const { return Value; }
    /// Raises OnChange if the value differs.
    void SetValue(std::string value);
    void SetSilently(std::string value);
    void Open();
    void Close();

    void OnClick() override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void SurroundWithBlocker();

    static inline Ref<DropDown> Opened;

    std::string Value;
    std::vector<Ref<Button>> Rows;
};

} // namespace skerrow
