/*
 * Tests the music page, where toggles choose which tracks each locale rotates through and buttons
 * preview them. The toggles edit the music manager's LocaleBGMProperties, so tests click a row and
 * then read that list, or enter a locale and see what plays. Changes made to the list from outside
 * show only when the page is opened again.
 */
#include "game/services/audio/MusicMenu.h"

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Arrangement.h"
#include "game/core/managers/GameManager.h"
#include "game/services/audio/UISongToggle.h"
#include "tests/game/services/audio/AudioTest.h"

namespace skerrow {
namespace {

using enum E_GAME_MUSIC;
using testing::ElementsAre;

class MusicPage : public AudioTest {
protected:
    // Replaces the base SetUp, so it starts the audio itself, before the page that reads the
    // rotations from it.
    void SetUp() override {
        StartAudio();
        Spawn("{base: UI/Kit/Screen, children: {Page: {base: UI/Music/Page}}}");
        RunFrames();
    }

    static MusicMenu& Menu() { return *MusicMenu::Instance(); }

    static UISongToggle& RowOf(E_GAME_MUSIC music) {
        for (const Ref<UISongToggle>& row : Menu().SongTogglesList)
            if (row->Music == music)
                return *row;
        // A reference has to be returned, so a missing row ends the test with an exception.
        throw std::logic_error("no such row");
    }

    static void Reopen() {
        Menu().Self().SetActive(false);
        Menu().Self().SetActive(true);
        RunFrames();
    }

    static E_GAME_MUSIC TrackOnEntering(E_WORLD_LOCALE locale) {
        GameManager::OnLocaleChange.Raise(locale);
        // Just over the 2 seconds of a change, so the next locale is not entered in the middle of
        // one.
        RunSeconds(2.1f);
        return Music().CurrentSource.Music;
    }
};

TEST_F(MusicPage, RowsMirrorTheRotationsEachTimeThePageIsShown) {
    EXPECT_EQ(RowOf(HUMAN_0).MusicText->Text, "Fair Wind for Goldmane");
    EXPECT_TRUE(RowOf(ORC_1).Toggle->IsOn());
    EXPECT_FALSE(RowOf(ORC_2).Toggle->IsOn());
    // Compared after reopening, which must not add a second set of rows.
    const int cells = Menu().MusicGrid->Self().ChildCount();

    Music().LocaleBGMProperties[2].BGMClip = {ORC_2};
    Reopen();
    EXPECT_FALSE(RowOf(ORC_1).Toggle->IsOn());
    EXPECT_TRUE(RowOf(ORC_2).Toggle->IsOn());
    EXPECT_EQ(Menu().MusicGrid->Self().ChildCount(), cells);
}

TEST_F(MusicPage, ALocaleKeepsItsLastTrack) {
    int changes = 0;
    Menu().MusicChanged.Add(Owner(), [&] { ++changes; });
    RowOf(ELF_0).Toggle->OnClick();
    RowOf(ELF_1).Toggle->OnClick();
    // Only ELF_1 was left in the rotation, so switching it off is refused. That click raises no
    // MusicChanged, hence 2 changes from 3 clicks.
    EXPECT_TRUE(RowOf(ELF_1).Toggle->IsOn());
    RowOf(ELF_2).Toggle->OnClick();

    EXPECT_THAT(Music().LocaleBGMProperties[1].BGMClip, ElementsAre(ELF_1, ELF_2));
    EXPECT_EQ(changes, 2);
}

TEST_F(MusicPage, ARotationTakesTurnsAndSurvivesLosingItsNextTrack) {
    Music().Initialize();
    RowOf(DWARF_2).Toggle->OnClick();
    EXPECT_EQ(TrackOnEntering(E_WORLD_LOCALE::DWARF), DWARF_0);
    EXPECT_EQ(TrackOnEntering(E_WORLD_LOCALE::DWARF), DWARF_0) << "coming back keeps the tune";
    EXPECT_EQ(TrackOnEntering(E_WORLD_LOCALE::HUMAN), HUMAN_0);
    EXPECT_EQ(TrackOnEntering(E_WORLD_LOCALE::DWARF), DWARF_1);
    // The rotation was 0, 1, 2 and the turn had come to DWARF_2. With that removed, the turn is
    // past the end and wraps to DWARF_0.
    RowOf(DWARF_2).Toggle->OnClick();
    TrackOnEntering(E_WORLD_LOCALE::HUMAN);
    EXPECT_EQ(TrackOnEntering(E_WORLD_LOCALE::DWARF), DWARF_0);
    // Entering this locale leaves the current tune playing.
    EXPECT_EQ(TrackOnEntering(E_WORLD_LOCALE::SPECIAL), DWARF_0);
}

TEST_F(MusicPage, ARotationShortenedBeforeTheRunStillPlays) {
    // Moves the turn on to the second track, which the click then removes.
    Music().LocaleBGMProperties[0].GetNext();
    RowOf(HUMAN_1).Toggle->OnClick();
    Music().Initialize();
    EXPECT_EQ(TrackOnEntering(E_WORLD_LOCALE::HUMAN), HUMAN_0);
}

TEST_F(MusicPage, EachPreviewGetsItsOwnFullMinute) {
    RowOf(HUMAN_0).PreviewMusicButton->Click();
    RunFrames(300, 0.1f);
    RowOf(ORC_0).PreviewMusicButton->Click();
    EXPECT_FALSE(RowOf(HUMAN_0).IsPreviewingSong);
    // 59 seconds into the second preview. Had it shared the first one's minute, it would have
    // ended 30 seconds in. The 2 seconds after this take it past its own limit.
    RunFrames(590, 0.1f);
    EXPECT_TRUE(Menu().MusicPreviewSource->IsPlaying());
    RunFrames(20, 0.1f);
    EXPECT_FALSE(Menu().MusicPreviewSource->IsPlaying());
    EXPECT_FALSE(RowOf(ORC_0).IsPreviewingSong);

    RowOf(ORC_0).PreviewMusicButton->Click();
    // The same button again stops the preview.
    RowOf(ORC_0).PreviewMusicButton->Click();
    EXPECT_FALSE(Menu().MusicPreviewSource->IsPlaying());
}

} // namespace
} // namespace skerrow
