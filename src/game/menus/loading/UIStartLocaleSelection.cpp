/*
 * Lets the player choose where a voyage starts, an unlocked locale or a finished lighthouse, and
 * then confirm it. A pick is stored in GameManager::SpawnStartData, moves the glow to the pressed
 * choice and goes to the loading screen through UpdateConfirmButton. The confirm button's update
 * methods show the picked name and picture and raise SpawnSelectionMade on the loading screen. A
 * check on each update then reveals the pressable part once that flag and IsWaitingForSelection
 * are both set, and pressing it raises SpawnLocaleConfirmed. The two sides meet only through the
 * loading screen, so neither holds a reference to the other.
 */
#include "game/menus/loading/UIStartLocaleSelection.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Reflect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/ai/EntityInformation.h"
#include "game/core/data/LighthouseType.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/statics/Enums.h"
#include "game/core/statics/Menus.h"
#include "game/hud/layout/BrinkoWarpText.h"
#include "game/menus/loading/Screen_Loading.h"
#include "game/profile/PlayerProfile.h"
#include "game/services/audio/BrinkoAudioManager.h"

namespace skerrow {
namespace {

// The bound is inclusive: at level 5 the human waters still read "Native Lands", at level 6 they
// take the race's display name.
constexpr int NativeNameUpToLevel = 5;

// What the start choice calls a locale, on its button and beside Start Here alike: the race's name, and for the human
// waters the natives' while the captain is new to the sea. The word picks the map button's picture.
struct LocaleLook {
    std::string Name, Word;
};

// The level is read on each call, so a name and a picture drawn from separate calls agree only
// while the loaded level stays the same.
LocaleLook LookOf(E_WORLD_LOCALE locale) {
    if (locale == E_WORLD_LOCALE::HUMAN && PlayerProfile::LoadedLevel() <= NativeNameUpToLevel)
        return {"Native Lands", "Native"};
    return {EntityInformation::GetRaceDisplayName(locale), std::string(EnumName(locale))};
}

// The views point at string literals, so a look may be kept or copied freely without owning its
// text.
struct LighthouseLook {
    std::string_view Name, MapSprite, ButtonSprite;
};

LighthouseLook LookOf(E_LIGHTHOUSE_TYPE type) {
    switch (type) {
    case E_LIGHTHOUSE_TYPE::WHITE: return {"Cape Fear", "Map_Button_CapeFear_BlackWhiteSpiral", "Lighthouse_Spiral"};
    case E_LIGHTHOUSE_TYPE::BLUE: return {"Dread Inlet", "Map_Button_Dread_Inlet_BlueandWhite", "Lighthouse_Blue"};
    case E_LIGHTHOUSE_TYPE::RED: return {"Ambush Point", "Map_Button_AmbushPoint_Red_Stripes", "Lighthouse_Red"};
    // NONE ends up here too, along with any type that has no case of its own, so a caller always
    // gets a complete look.
    default: return {"Barnicle Bay", "Map_Button_BarnicleBay_BrownBricks", "Lighthouse_Brick"};
    }
}

} // namespace

REFLECT(UIConfirmLocaleButton, Component,
        FIELDS(ConfirmLocaleButton, ButtonText, LocaleSprite, UnknownSprite, LocaleNameText),
        OPERATIONS(SetConfirmedLocale));
REFLECT(UISelectLocaleButton, Component, FIELDS(Locale, GlowGo));
REFLECT(UISelectLighthouseButton, Component, FIELDS(GlowGo, LighthouseType, SpriteName));
REFLECT(UIStartLocaleSelection, Component, FIELDS(SelectionText, LighthouseButtonGrid), OPERATIONS(SelectLighthouse));

// The confirm button.

Screen_Loading* UIConfirmLocaleButton::FindLoadingScreen() {
    // The screen is searched for on first use and then kept. A failed search is not remembered, so
    // the next call tries again.
    if (!LoadingScreen)
        LoadingScreen = Self().GetInParents<Screen_Loading>(Inactive::Include);
    return LoadingScreen;
}

void UIConfirmLocaleButton::OnCreate() {
    ConfirmLocaleButton->Clicked.Add(this, &UIConfirmLocaleButton::SetConfirmedLocale);
}

void UIConfirmLocaleButton::OnFirstFrame() {
    // Must run before the activity check below: it sets the parts to their unchosen state even
    // when the whole object is then hidden.
    SetDisabled();
    ButtonText->Text = "Start Here";
    // With a single locale there is nothing to choose between. UpdateLighthouse switches the
    // object on again, so a captain with one locale can still confirm a lighthouse.
    if (PlayerProfile::LoadedLocalesUnlocked() <= 1)
        Self().SetActive(false);
}

// Puts the button in its unchosen state: the unknown picture stands in for the locale's, and the
// pressable part, its caption and the name are hidden. Hiding the pressable part also re-arms
// OnUpdate, which acts only while it is inactive.
void UIConfirmLocaleButton::SetDisabled() {
    SceneObject& button = ConfirmLocaleButton->Self();
    button.SetActive(false);
    ButtonText->Self().SetActive(false);
    LocaleSprite->Self().SetActive(false);
    UnknownSprite->Self().SetActive(true);
    // The parent is switched rather than the label, so whatever surrounds the name disappears and
    // returns with it.
    if (SceneObject* name = LocaleNameText->Self().Parent())
        name->SetActive(false);
    LocaleNameText->TextComponent().Tint = Color(0.5f, 0.5f, 0.5f, 1);
    for (SceneObject* child : button.Children())
        child->SetActive(false);
    if (ParticleEmitter* sparkle = button.GetInChildren<ParticleEmitter>(Inactive::Include))
        sparkle->Self().SetActive(false);
}

// Shows the picture and name of the choice but leaves the pressable part alone. That waits for
// OnUpdate, since a place can be picked before the loading screen is ready for the answer.
void UIConfirmLocaleButton::SetEnabled() {
    UnknownSprite->Self().SetActive(false);
    LocaleSprite->Self().SetActive(true);
    if (SceneObject* name = LocaleNameText->Self().Parent())
        name->SetActive(true);
    LocaleNameText->TextComponent().Tint = Color::White;
}

void UIConfirmLocaleButton::OnUpdate() {
    Screen_Loading* screen = FindLoadingScreen();
    SceneObject& button = ConfirmLocaleButton->Self();
    // The last test makes the reveal happen once. Without it the lines below would run on every
    // update and keep pulling the menu focus back to this button.
    if (!screen || !screen->IsWaitingForSelection || !screen->SpawnSelectionMade || button.IsActive())
        return;
    button.SetActive(true);
    ButtonText->Self().SetActive(true);
    for (SceneObject* child : button.Children())
        child->SetActive(true);
    if (ParticleEmitter* sparkle = button.GetInChildren<ParticleEmitter>(Inactive::Include))
        sparkle->Self().SetActive(true);
    BrinkoStatics::EnableMenuNavigation(&button);
}

// With fewer than two locales unlocked this hides the button and returns early, so
// SpawnSelectionMade is not raised and nothing can be confirmed from here.
void UIConfirmLocaleButton::UpdateLocale(E_WORLD_LOCALE locale) {
    if (PlayerProfile::LoadedLocalesUnlocked() < 2) {
        Self().SetActive(false);
        return;
    }
    Self().SetActive(true);
    LocaleLook look = LookOf(locale);
    // The name is moved out of the look, so only look.Word may be used after this line.
    LocaleNameText->SetText(std::move(look.Name));
    SetEnabled();
    // Builds the picture's name from the word: "Native" gives "Map_Button_Native". A new locale
    // therefore needs a picture named after its enum word.
    LocaleSprite->Image = "Map_Button_" + FirstLetterUppercase(look.Word);
    if (Screen_Loading* screen = FindLoadingScreen())
        screen->SpawnSelectionMade = true;
}

// Unlike UpdateLocale this does not ask how many locales are unlocked, because a lighthouse is a
// choice in itself. The sprite name arrives complete and gets no prefix.
void UIConfirmLocaleButton::UpdateLighthouse(std::string_view lighthouseName, std::string_view spriteName) {
    Self().SetActive(true);
    Screen_Loading* screen = FindLoadingScreen();
    LocaleNameText->SetText(std::string(lighthouseName));
    SetEnabled();
    LocaleSprite->Image = spriteName;
    if (screen)
        screen->SpawnSelectionMade = true;
}

// Only raises the flag. The place itself was already written to SpawnStartData when the choice was
// pressed.
void UIConfirmLocaleButton::SetConfirmedLocale() {
    PlayButtonPush();
    if (Screen_Loading* screen = FindLoadingScreen())
        screen->SpawnLocaleConfirmed = true;
}

// The choices.

Ref<Button> UISelectLocaleButton::ButtonComponent() const {
    return Self().Get<Button>();
}

Label* UISelectLocaleButton::NameLabel() const {
    return Self().GetInChildren<Label>(Inactive::Include);
}

void UISelectLocaleButton::SetGlowState(bool state) {
    if (GlowGo)
        GlowGo->SetActive(state);
}

Ref<Button> UISelectLighthouseButton::ButtonComponent() const {
    return Self().Get<Button>();
}

void UISelectLighthouseButton::SetGlowState(bool state) {
    if (GlowGo)
        GlowGo->SetActive(state);
}

// Gives an empty string when there is no label. Otherwise it is the text that
// SetupLighthouseButton wrote, so the confirm button repeats what the player pressed.
std::string UISelectLighthouseButton::Name() const {
    const Label* label = Self().GetInChildren<Label>(Inactive::Include);
    return label ? label->Text : std::string();
}

// Two pictures are involved: ButtonSprite goes on this button in every state, while MapSprite is
// only kept in SpriteName, for SelectLighthouse to hand to the confirm button.
void UISelectLighthouseButton::SetupLighthouseButton(E_LIGHTHOUSE_TYPE type) {
    LighthouseType = type;
    const LighthouseLook look = LookOf(type);
    if (Label* label = Self().GetInChildren<Label>(Inactive::Include))
        label->Text = look.Name;
    SpriteName = look.MapSprite;
    if (const Ref<Button> button = ButtonComponent())
        button->SetSpriteOfEveryState(std::string(look.ButtonSprite));
}

void UIStartLocaleSelection::OnCreate() {
    // Inactive buttons are included because the setup methods later switch buttons on and off, and
    // each of them needs its click handler regardless.
    LocaleButtons = Self().GetAllInChildren<UISelectLocaleButton>(Inactive::Include);
    LighthouseButtons = Self().GetAllInChildren<UISelectLighthouseButton>(Inactive::Include);
    for (const Ref<UISelectLocaleButton>& button : LocaleButtons)
        if (const Ref<Button> pressable = button->ButtonComponent())
            pressable->Clicked.Set(this, [this, locale = button->Locale] { SelectLocale(locale); });
    for (const Ref<UISelectLighthouseButton>& button : LighthouseButtons)
        if (const Ref<Button> pressable = button->ButtonComponent())
            pressable->Clicked.Set(this, &UIStartLocaleSelection::SelectLighthouse);
}

// The setup calls decide which buttons are active, and FocusLastStart skips inactive ones, so it
// has to come last.
void UIStartLocaleSelection::OnFirstFrame() {
    SetupLocaleButtons();
    SetupLighthouseButtons();
    FocusLastStart();
}

void UIStartLocaleSelection::FocusLastStart() {
    // Nothing is chosen for the captain, but the keys and the gamepad start on the place of the last voyage, so that a
    // retry sets out from it again with two presses.
    const SpawnStartInfo& last = GameManager::SpawnStartData;
    // Lighthouses are tried first: SelectLocale resets the lighthouse to NONE, so any other value
    // means a lighthouse was picked after the last locale. If two share the type, the first one
    // gets the focus.
    for (const Ref<UISelectLighthouseButton>& button : LighthouseButtons)
        if (last.LighthouseSpawnType != E_LIGHTHOUSE_TYPE::NONE && button->Self().IsActive() &&
            button->LighthouseType == last.LighthouseSpawnType)
            return BrinkoStatics::EnableMenuNavigation(&button->Self());
    // Also the fallback when the last lighthouse has no active button. If no locale matches
    // either, the focus is left as it was.
    for (const Ref<UISelectLocaleButton>& button : LocaleButtons)
        if (button->Self().IsActive() && button->Locale == last.Locale)
            return BrinkoStatics::EnableMenuNavigation(&button->Self());
}

void UIStartLocaleSelection::SetupLocaleButtons() {
    const bool choosing = PlayerProfile::LoadedLocalesUnlocked() >= 2;
    if (SelectionText)
        SelectionText->Self().SetActive(choosing);
    for (const Ref<UISelectLocaleButton>& button : LocaleButtons) {
        // The profile is consulted only when there is a choice; otherwise every locale button is
        // hidden.
        button->SetActiveState(choosing && PlayerProfile::LoadedProfile->IsLocaleUnlocked(button->Locale));
        button->SetGlowState(false);
        if (Label* name = button->NameLabel())
            name->Text = LookOf(button->Locale).Name;
    }
}

void UIStartLocaleSelection::SetupLighthouseButtons() {
    // Everything in the grid is hidden first, so only the buttons filled below show, and none do
    // without a loaded profile.
    for (SceneObject* child : LighthouseButtonGrid->Children())
        child->SetActive(false);
    std::vector<E_LIGHTHOUSE_TYPE> types;
    if (PlayerProfile::LoadedProfile)
        for (const SavedStructureData& saved : PlayerProfile::LoadedProfile->GetSavedStructures())
            if (saved.IsBuildComplete() && ToLowerContains(saved.Id, "lighthouse"))
                types.push_back(ParseLighthouseType(saved.StructureInfo));
    // Orders by enum value, so the buttons do not depend on the order in which the structures were
    // saved.
    std::ranges::sort(types);
    // Stops at the shorter list: with three finished lighthouses and five buttons, the first three
    // are filled and two stay hidden.
    for (size_t i = 0; i < types.size() && i < LighthouseButtons.size(); ++i) {
        LighthouseButtons[i]->SetupLighthouseButton(types[i]);
        LighthouseButtons[i]->Self().SetActive(true);
    }
    if (Arrangement* grid = LighthouseButtonGrid->Get<Arrangement>())
        grid->Reposition();
}

void UIStartLocaleSelection::SelectLocale(E_WORLD_LOCALE locale) {
    PlayButtonPush();
    if (Screen_Loading* screen = Self().GetInParents<Screen_Loading>(Inactive::Include))
        screen->UpdateConfirmButton(locale);
    for (const Ref<UISelectLocaleButton>& button : LocaleButtons)
        button->SetGlowState(button->Locale == locale);
    GameManager::SpawnStartData.SetLocaleSpawn(locale);
    // A start is either a locale or a lighthouse, so picking a locale clears the other.
    // FocusLastStart relies on this NONE.
    GameManager::SpawnStartData.SetLighthouseSpawnLocation(E_LIGHTHOUSE_TYPE::NONE);
    for (const Ref<UISelectLighthouseButton>& button : LighthouseButtons)
        button->SetGlowState(false);
}

void UIStartLocaleSelection::SelectLighthouse() {
    PlayButtonPush();
    const Ref<Button> clicked = Button::Current();
    if (!clicked)
        return;
    // The position in the grid serves as the index into LighthouseButtons, so both must keep the
    // same order. Another child placed ahead of the buttons would shift every pick by one.
    const int index = clicked->Self().SiblingIndex();
    if (index < 0 || index >= static_cast<int>(LighthouseButtons.size()))
        return;
    const Ref<UISelectLighthouseButton> chosen = LighthouseButtons[index];
    // Compares the buttons themselves rather than their types, so two lighthouses of one type do
    // not light up together.
    for (const Ref<UISelectLighthouseButton>& button : LighthouseButtons)
        button->SetGlowState(button == chosen);
    GameManager::SpawnStartData.SetLighthouseSpawnLocation(chosen->LighthouseType);
    if (Screen_Loading* screen = Self().GetInParents<Screen_Loading>(Inactive::Include))
        screen->UpdateConfirmButton(chosen->Name(), chosen->SpriteName);
    for (const Ref<UISelectLocaleButton>& button : LocaleButtons)
        button->SetGlowState(false);
}

} // namespace skerrow
