/*
 * Stores device-wide choices and a few one-time flags through Preferences and holds no copy, so
 * each getter reads the store anew and each setter writes straight to it. Yes/no values travel as
 * the integers 1 and 0 through GetBool and SetBool, and dates travel as text through GetDate and
 * SetDate. A getter and its setter are tied only by their key text, so the two literals must stay
 * the same.
 */
#include "game/core/BrinkoPlayerPrefs.h"

#include "game/core/BrinkoStatics.h"
#include "platform/Preferences.h"

namespace skerrow {
namespace {

bool GetBool(std::string_view key, bool fallback) {
    // The fallback becomes 1 or 0 so that it passes the same comparison as a stored value. Only 1
    // is true: a stored 2 reads as false, even where the fallback is true.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

// Callers that note something the game did, and not a choice of the player, must pass Record
// themselves.
void SetBool(std::string_view key, bool value, Preferences::Change change = Preferences::Change::Setting) {
    Preferences::SetInt(key, value ? 1 : 0, change);
}

DateTime GetDate(std::string_view key) {
    return DateTime::Parse(Preferences::GetText(key, "")).value_or(DateTime::Earliest());
}

/// Dates are the game's own records.
void SetDate(std::string_view key, DateTime value) {
    // The text has to be in a form that DateTime::Parse reads back, or GetDate would answer with
    // the earliest date.
    Preferences::SetText(key, value.ToString(), Preferences::Change::Record);
}

} // namespace

float BrinkoPlayerPrefs::SFXVolume() {
    return Preferences::GetFloat("SFXVolume", 1);
}

void BrinkoPlayerPrefs::SetSFXVolume(float value) {
    // Stored as given, with no clamp, so the caller keeps it within range.
    Preferences::SetFloat("SFXVolume", value);
}

float BrinkoPlayerPrefs::BGMVolume() {
    return Preferences::GetFloat("BGMVolume", 1);
}

void BrinkoPlayerPrefs::SetBGMVolume(float value) {
    Preferences::SetFloat("BGMVolume", value);
}

bool BrinkoPlayerPrefs::ShowIntroMovie() {
    return GetBool("ShowMovie", false);
}

void BrinkoPlayerPrefs::SetShowIntroMovie(bool value) {
    SetBool("ShowMovie", value);
}

bool BrinkoPlayerPrefs::ShowShadows() {
    // The fallback is worked out at each read and is not saved, so it follows the device check
    // until SetShowShadows is called.
    return GetBool("HasShadows", BrinkoStatics::DoesMeetMediumRequirements());
}

void BrinkoPlayerPrefs::SetShowShadows(bool value) {
    SetBool("HasShadows", value);
}

int BrinkoPlayerPrefs::FPS() {
    // The key does not limit the value: any integer given to SetFPS comes back unchanged.
    return Preferences::GetInt("30FPS", 0);
}

void BrinkoPlayerPrefs::SetFPS(int value) {
    Preferences::SetInt("30FPS", value);
}

int BrinkoPlayerPrefs::VSynch() {
    return Preferences::GetInt("IsVSynch", 0);
}

void BrinkoPlayerPrefs::SetVSynch(int value) {
    Preferences::SetInt("IsVSynch", value);
}

bool BrinkoPlayerPrefs::ShowDamageText() {
    return GetBool("ShowDamage", true);
}

void BrinkoPlayerPrefs::SetShowDamageText(bool value) {
    SetBool("ShowDamage", value);
}

bool BrinkoPlayerPrefs::ShowQuestInfo() {
    return GetBool("ShowQuestInfo", true);
}

void BrinkoPlayerPrefs::SetShowQuestInfo(bool value) {
    SetBool("ShowQuestInfo", value);
}

bool BrinkoPlayerPrefs::HasConsented() {
    return GetBool("HasConsented", false);
}

void BrinkoPlayerPrefs::SetHasConsented(bool value) {
    SetBool("HasConsented", value);
}

bool BrinkoPlayerPrefs::HasShownFinalBossFallingObstaclesMessage() {
    return GetBool("FallingObstaclesMessage", false);
}

void BrinkoPlayerPrefs::SetHasShownFinalBossFallingObstaclesMessage(bool value) {
    SetBool("FallingObstaclesMessage", value, Preferences::Change::Record);
}

bool BrinkoPlayerPrefs::HasShownHumanMessage() {
    return GetBool("HasShownHumanMessage", false);
}

void BrinkoPlayerPrefs::SetHasShownHumanMessage(bool value) {
    SetBool("HasShownHumanMessage", value, Preferences::Change::Record);
}

DateTime BrinkoPlayerPrefs::StandardShopRefreshDate() {
    return GetDate("StandardShopRefreshDate");
}

void BrinkoPlayerPrefs::SetStandardShopRefreshDate(DateTime value) {
    SetDate("StandardShopRefreshDate", value);
}

DateTime BrinkoPlayerPrefs::SpecialShopRefreshDate() {
    return GetDate("SpecialShopRefreshDate");
}

void BrinkoPlayerPrefs::SetSpecialShopRefreshDate(DateTime value) {
    SetDate("SpecialShopRefreshDate", value);
}

bool BrinkoPlayerPrefs::HasDiedOnce() {
    // A flag and not a tally, whatever the key says: through GetBool, a 2 stored here would read
    // as false.
    return GetBool("DeathCount", false);
}

void BrinkoPlayerPrefs::SetHasDiedOnce(bool value) {
    SetBool("DeathCount", value, Preferences::Change::Record);
}

bool BrinkoPlayerPrefs::UserSetQualitySettings() {
    return GetBool("UserSetQualitySettings", false);
}

void BrinkoPlayerPrefs::SetUserSetQualitySettings(bool value) {
    SetBool("UserSetQualitySettings", value);
}

} // namespace skerrow
