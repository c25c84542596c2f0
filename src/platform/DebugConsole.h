#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <string>
#include <vector>

namespace skerrow {

class ScrollView;
class TextField;

/// An in-game console of named actions for developers, drawn with the game's own widgets over whatever is showing. F1
/// opens and closes it; its field filters the list as it is typed in, and a row runs its action. It outlasts scenes.
class DebugConsole : public Component {
    REFLECTED(DebugConsole);

public:
    static constexpr std::string_view WindowTemplate = "UI/Debug/Console";
    static constexpr std::string_view RowTemplate = "UI/Debug/ConsoleRow";

    /// The console, made on first use.
    static Ref<DebugConsole> Instance();

    Event<> OnOpened;
    Event<> OnClosed;

    /// Adds a row at the end of the list.
    void RegisterAction(std::string caption, Callback<> action);

    bool IsOpen() const;
    void Open();
    void Close();
    void Toggle() { IsOpen() ? Close() : Open(); }
    /// The rows that the filter lets through, in order.
    std::vector<std::string> ShownCaptions() const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Action {
        std::string Caption;
        Callback<> Run;
        Ref<SceneObject> Row;
    };

    void AddRow(Action& action, int index);
    void Run(int index);
    void ApplyFilter();

    static inline Ref<DebugConsole> Current;

    std::vector<Action> Actions;
    Ref<SceneObject> Window;
    Ref<SceneObject> Rows;
    Ref<TextField> Filter;
    Ref<ScrollView> List;
};

} // namespace skerrow
