#include "game/ai/kinds/Summons.h"
#include "engine/animation/ClipMachine.h"
#include "tests/game/ai/UnitsTest.h"

namespace skerrow {
namespace {

using Summons = UnitsTest;

// A summon leaves the water once its death clip has played and it has had its time to sink: neither before, with the
// clip cut short, nor seconds after, standing there dead.
TEST_F(Summons, EachIsRemovedOnceItsDeathClipAndItsSinkingAreOver) {
    constexpr float Sinking = 5, Margin = 0.2f;
    for (const char* path :
         {"Units/Summons/Kumata", "Units/Summons/SkeletonKing", "Units/Summons/Frozenwind", "Units/Summons/TRex"}) {
        SCOPED_TRACE(path);
        Ref<BrinkoFriend_Summon> summon = &Awake(SpawnAt<BrinkoFriend_Summon>(path, {2, 0, 4}));
        RunSeconds(1);
        summon->Kill();
        RunFrames(2);
        ASSERT_TRUE(summon->AnimatorComp);
        const float clip = summon->AnimatorComp->StateLength();
        EXPECT_GT(clip, 1) << "it plays no death clip";
        RunSeconds(clip + Sinking - Margin);
        EXPECT_TRUE(summon) << "removed before its clip and sinking were over";
        RunSeconds(2 * Margin);
        EXPECT_FALSE(summon) << "still there after its clip and sinking";
    }
}

} // namespace
} // namespace skerrow
