/*
 * Loads the whole sea for a given player level and world seed, and lets a test moor the ship
 * within it. Build comes before World, which dereferences the current manager unchecked.
 */
#pragma once

#include "game/core/managers/BrinkoLevelLoadManager.h"
#include "game/ship/BoatMotor.h"
#include "game/world/chunks/ChunkManager.h"
#include "game/world/volumes/IslandTrigger.h"
#include "tests/support/SeaTest.h"

namespace skerrow {

/// A run on the whole sea, built as the game builds it.
class WorldTest : public SeaTest {
protected:
    WorldTest() : SeaTest(Launch::Later) {}

    static void Build(int level = 1, int worldSeed = 7) {
        Profile().PlayerLevel = level;
        Profile().WorldSeed = worldSeed;
        PlayerProfile::SaveProfile();
        GameManager::ResetGameProperties();
        ASSERT_TRUE(Scene::LoadNow(BrinkoLevelLoadManager::MediumWorldSceneName));
        // A failed assertion here returns from Build alone, so the calling test runs on.
        ASSERT_TRUE(RunUntil(GameManager::GameHasStarted, 30));
    }

    static ChunkManager& World() { return *ChunkManager::Current; }

    static void MoorAt(Vec3 position) {
        Player().MotorComponent()->Stop();
        Player().Self().SetPosition(position);
        RunFrames(4);
    }
};

} // namespace skerrow
