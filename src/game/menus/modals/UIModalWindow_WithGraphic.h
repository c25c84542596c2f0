#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/images/Atlas.h"
#include "game/hud/tutorial/GraphicWindowType.h"

namespace skerrow {

class BrinkoGraphicWindow;
class Button;
class Grid;
class Label;
class Sprite;

/// The window in which the first mate explains a topic with a picture, once per topic, or shows a story's picture.
class UIModalWindow_WithGraphic : public Component {
    REFLECTED(UIModalWindow_WithGraphic);

public:
    static Ref<UIModalWindow_WithGraphic> OpenWindow(std::string_view message, std::string_view spriteName, int width,
                                                     int height, Callback<> onClosed);
    static Ref<UIModalWindow_WithGraphic> OpenWindow(std::string_view message, const SpriteAtlas& atlas,
                                                     std::string_view spriteName, int width, int height,
                                                     Callback<> onClosed);
    /// False when the window does not open: another is showing, or the topic was seen and it is not forced.
    static bool OpenWindow(E_GRAPHIC_WINDOW_TYPE windowType, bool shouldPause, Callback<> onClosed, bool forceShow);
    /// A step of the HUD's queue of screens, which goes on at once when nothing opens, or when the window closes.
    static bool OpenWindowWithQueue(E_GRAPHIC_WINDOW_TYPE windowType, bool shouldPause, Callback<> onClosed);

    void PopulateWindowText(std::string_view message);
    void SetupSprite(std::string_view spriteName, int width, int height);
    void SetPortrait(const BrinkoGraphicWindow& window);
    void Pause();
    void UnPause();
    void Cancel();
    void Confirm();

    Ref<skerrow::Sprite> TextBgSprite;
    Ref<Label> ConfirmationText;
    Ref<skerrow::Sprite> Sprite;
    Ref<skerrow::Sprite> Portrait;
    Ref<Grid> ButtonGrid;
    Ref<Button> ConfirmButton;
    int Padding = 28;
    /// Runs once, when the window is confirmed.
    std::vector<Callback<>> OnWindowClosed;

    static inline Ref<UIModalWindow_WithGraphic> CurrentWindow;
};

/// The wide picture window of the story, whose cancel button stays hidden.
class UIModalWindow_WithGraphic_Wide : public Component {
    REFLECTED(UIModalWindow_WithGraphic_Wide);

public:
    static Ref<UIModalWindow_WithGraphic_Wide> OpenWindow(std::string_view message, std::string_view spriteName,
                                                          int width, int height, Callback<> onClosed);
    static Ref<UIModalWindow_WithGraphic_Wide> OpenWindow(std::string_view message, const SpriteAtlas& atlas,
                                                          std::string_view spriteName, int width, int height,
                                                          Callback<> onClosed);
    static bool OpenWindow(E_GRAPHIC_WINDOW_TYPE windowType, bool shouldPause, Callback<> onClosed, bool forceShow);
    static bool OpenWindowWithQueue(E_GRAPHIC_WINDOW_TYPE windowType, bool shouldPause, Callback<> onClosed);

    void PopulateWindowText(std::string_view message);
    void SetupSprite(std::string_view spriteName, int width, int height);
    void SetPortrait(const BrinkoGraphicWindow& window);
    void SetPortrait(std::string_view portraitSpriteName);
    void Pause();
    void UnPause();
    void Cancel();
    void Confirm();

    Ref<skerrow::Sprite> TextBgSprite;
    Ref<Label> ConfirmationText;
    Ref<skerrow::Sprite> Sprite;
    Ref<skerrow::Sprite> Portrait;
    Ref<Grid> ButtonGrid;
    Ref<Button> ConfirmButton;
    Ref<Button> CancelButton;
    int Padding = 28;
    std::vector<Callback<>> OnWindowClosed;

    static inline Ref<UIModalWindow_WithGraphic_Wide> CurrentWindow;
};

/// One page of a dialogue: who speaks, and what.
struct DialogueWindowSettings {
    DialogueWindowSettings(std::string iconSpriteName, std::string message)
        : IconSpriteName(std::move(iconSpriteName)), Message(std::move(message)) {}

    std::string IconSpriteName;
    std::string Message;
};

/// A story told in pages, one confirm each.
class UIModalWindow_Dialogue : public Component {
    REFLECTED(UIModalWindow_Dialogue);

public:
    static Ref<UIModalWindow_Dialogue> OpenWindow(bool shouldPause, Callback<> onClosed,
                                                  std::vector<DialogueWindowSettings> dialogues);

    void PopulateWindowDialogue();
    void SetButtons();
    void Pause();
    void UnPause();
    void Cancel();
    void Confirm();

    Ref<Sprite> TextBgSprite;
    Ref<Label> ConfirmationText;
    Ref<Sprite> Portrait;
    Ref<Button> ConfirmButton;
    int Padding = 28;
    std::vector<Callback<>> OnWindowClosed;

    static inline Ref<UIModalWindow_Dialogue> CurrentWindow;

private:
    int msgIndex = 0;
    std::vector<DialogueWindowSettings> windowSettings;
};

} // namespace skerrow
