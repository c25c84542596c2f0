#pragma once

#include "engine/base/DateTime.h"

namespace skerrow {

/// The settings that belong to the device rather than to a profile. Each is saved as soon as it is set.
class BrinkoPlayerPrefs {
public:
    /// Volumes run from 0 to 1.
    static float SFXVolume();
    static void SetSFXVolume(float value);
    static float BGMVolume();
    static void SetBGMVolume(float value);

    static bool ShowIntroMovie();
    static void SetShowIntroMovie(bool value);

    /// Until the player chooses, on for any device that can afford them.
    static bool ShowShadows();
    static void SetShowShadows(bool value);

    static int FPS();
    static void SetFPS(int value);
    static int VSynch();
    static void SetVSynch(int value);

    /// Floating damage numbers, and the bars over units.
    static bool ShowDamageText();
    static void SetShowDamageText(bool value);

    /// Notices of daily-quest progress.
    static bool ShowQuestInfo();
    static void SetShowQuestInfo(bool value);

    static bool HasConsented();
    static void SetHasConsented(bool value);
    static bool HasShownFinalBossFallingObstaclesMessage();
    static void SetHasShownFinalBossFallingObstaclesMessage(bool value);
    static bool HasShownHumanMessage();
    static void SetHasShownHumanMessage(bool value);

    /// When the shops' stock is next rolled. A date that is missing or unreadable is the earliest, so it is due.
    static DateTime StandardShopRefreshDate();
    static void SetStandardShopRefreshDate(DateTime value);
    static DateTime SpecialShopRefreshDate();
    static void SetSpecialShopRefreshDate(DateTime value);

    /// Cleared at every launch.
    static bool HasDiedOnce();
    static void SetHasDiedOnce(bool value);

    /// While set, start-up keeps the quality level that the player picked.
    static bool UserSetQualitySettings();
    static void SetUserSetQualitySettings(bool value);
};

} // namespace skerrow
