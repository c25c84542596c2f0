#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace skerrow {

class Button;
class Label;

/// The wizard's tale, page by page; confirming the last page completes the story's current chapter.
class UIWizardTowerMenu : public Component {
    REFLECTED(UIWizardTowerMenu);

public:
    Ref<Button> ConfirmButton;
    std::vector<Ref<SceneObject>> Pages;
    int PageIndex = 0;
    /// The page shown and its index.
    Event<SceneObject&, int> OnPageLoadedEvent;

    /// Ignored for an index outside the pages.
    void GoToPage(int index);
    void GoToNextPage();
    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The evil tower's thanks, shown once the tower has fallen; it stays under the HUD, hidden, once closed.
class UIEvilTowerMenu : public Component {
    REFLECTED(UIEvilTowerMenu);

public:
    Ref<Label> DisplayText;
    Ref<Button> CloseButton;
    Callback<> OnClosed;

    void CloseMenu();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace skerrow
