/*
 * Puts encrypted sample documents on disk as profile files and loads them through PlayerProfile,
 * so that tests go the way a real save goes. Store writes, Reload reads and makes the profile
 * current, and Load does both for Anne.
 */
#pragma once

#include "engine/base/Text.h"
#include "tests/game/profile/SaveSamples.h"
#include "tests/support/EngineTest.h"

namespace skerrow {

/// Runs on the small sample catalogue, with the clock stopped at the samples' noon.
class ProfileTest : public EngineTest {
protected:
    using Ids = std::vector<std::string>;

    ProfileTest() {
        Files::SetContentFolder(SaveSamples::ContentFolder());
        Clock::Set(SaveSamples::Noon);
    }
    // The clock is shared by the whole program and would stay stopped for later tests.
    ~ProfileTest() override { Clock::Release(); }

    static std::string FileOf(std::string_view name) {
        return fmt::format("{}{}.brnk", PlayerProfile::InternalProfilePath(), name);
    }

    /// The document with everything in it, with one change.
    static std::string Everything(std::string_view from = "", std::string_view to = "") {
        const std::string document = SaveSamples::Document("Everything.xml");
        // Fails when the sample no longer holds the text, since the replacement would then
        // silently change nothing.
        EXPECT_THAT(document, testing::HasSubstr(std::string(from)));
        return ReplaceAll(document, from, to);
    }

    static void Store(std::string_view name, std::string_view document) {
        // WriteAtomically returns something true on failure.
        ASSERT_FALSE(Files::WriteAtomically(FileOf(name), BrinkoSecurity::EncryptToBytes(document)));
    }

    static PlayerProfile& Reload(const std::string& name = "Anne") {
        // The refresh comes first so that a file just stored is known before it is loaded by name.
        PlayerProfile::RefreshSystemProfiles();
        PlayerProfile::LoadProfile(name);
        return *PlayerProfile::LoadedProfile;
    }

    static PlayerProfile& Load(std::string_view document = Everything()) {
        Store("Anne", document);
        return Reload();
    }

    static int Create(std::string name) {
        // Stays -1 if the routine has not finished within the three frames.
        int result = -1;
        StartUnhostedRoutine(CreateInto(std::move(name), &result));
        RunFrames(3);
        return result;
    }

    static int GoldOnDisk(std::string_view name = "Anne") {
        // Reads the file itself, so changes not yet saved to the loaded profile do not show.
        return PlayerProfile::XmlToProfile(FileOf(name))->PlayerInventory.PlayerCurrency.Gold;
    }

    static Ids Passives(const PlayerProfile& profile, std::string_view shipId) {
        return profile.GetPlayerShip(shipId).GetItemsBySlot(E_SLOT_TYPE::PASSIVE);
    }

private:
    static Routine CreateInto(std::string name, int* result) {
        *result = co_await PlayerProfile::CreateProfile(std::move(name));
    }
};

} // namespace skerrow
