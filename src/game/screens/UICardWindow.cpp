/*
 * Opens no window: OpenWindow returns null and never calls its callback.
 */
#include "game/screens/UICardWindow.h"

#include "engine/scene/Reflect.h"

namespace skerrow {

REFLECT(UICardWindow, Component);

Ref<UICardWindow> UICardWindow::OpenWindow(std::string_view, Callback<>) {
    return nullptr;
}

} // namespace skerrow
