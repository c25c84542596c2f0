/*
 * Builds a window of rows at run time by copying template rows and filling in their named parts.
 * Open spawns an empty window, and the caller then adds figures or choices to it. Each choice
 * holds its own callbacks and closes the window once one of them has run.
 */
#include "game/services/UIServicesList.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetRoot.h"
#include "engine/ui/controls/Button.h"

namespace skerrow {
namespace {

// Finds a component through the row's child of that name, so the template rows must keep the child
// names used below.
template <class T>
T& Part(const SceneObject& row, std::string_view name) {
    return *Ref(Ref(row.FindChild(name))->GetInChildren<T>());
}

} // namespace

REFLECT(UIServicesList, Component, FIELDS(Title, Rows, EmptyNote, FigureRow, ChoiceRow), OPERATIONS(Close));

UIServicesList& UIServicesList::Open(std::string_view title) {
    // An earlier window is closed before the new one is spawned, so the search cannot find the new
    // one.
    if (auto* earlier = Scene::Find<UIServicesList>())
        earlier->Close();
    UIServicesList& list = SpawnCopy(Resources::Require<UIServicesList>("UI/Screens/Screen_ServicesList"));
    list.Title->Text = title;
    return list;
}

SceneObject& UIServicesList::AddRow(const SceneObject& original, std::string_view caption) {
    EmptyNote->SetActive(false);
    SceneObject& row = AddWidgetChild(*Rows, original);
    Part<Label>(row, "Caption").Text = caption;
    return row;
}

void UIServicesList::AddFigure(std::string_view caption, std::string_view figure) {
    Part<Label>(AddRow(*FigureRow, caption), "Figure").Text = figure;
}

void UIServicesList::AddChoice(std::string_view caption, Callback<> onLoad, Callback<> onDelete) {
    const SceneObject& row = AddRow(*ChoiceRow, caption);
    Part<Button>(row, "Load").Clicked.Add(this, [this, onLoad] {
        onLoad();
        Close();
    });
    // The flag belongs to this row alone. The first click changes the label, finds it false and
    // stops; the second finds it true and deletes.
    Part<Button>(row, "Delete")
        .Clicked.Add(this, [this, onDelete, question = Ref(&Part<Label>(row, "Delete")), asked = false]() mutable {
            question->Text = "Sure?";
            if (!std::exchange(asked, true))
                return;
            onDelete();
            Close();
        });
}

} // namespace skerrow
