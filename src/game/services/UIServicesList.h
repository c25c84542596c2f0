#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class Label;

/// The window that shows an account's achievements, scores or saved games, since a folder has no screens of its own.
class UIServicesList : public Component {
    REFLECTED(UIServicesList);

public:
    /// Replaces the one that is open.
    static UIServicesList& Open(std::string_view title);

    void AddFigure(std::string_view caption, std::string_view figure);
    /// Either choice closes the window. Deleting takes a second click.
    void AddChoice(std::string_view caption, Callback<> onLoad, Callback<> onDelete);
    void Close() { Destroy(Self()); }

private:
    SceneObject& AddRow(const SceneObject& original, std::string_view caption);

    Ref<Label> Title;
    Ref<SceneObject> Rows;
    /// Shown until there is a row.
    Ref<SceneObject> EmptyNote;
    Ref<SceneObject> FigureRow;
    Ref<SceneObject> ChoiceRow;
};

} // namespace skerrow
