// What content names of the table of notices. A notice whose id the table lacks opens nothing and says nothing, so a
// misspelt id would pass unseen in play.

#include "engine/assets/ContentCheck.h"
#include "game/hud/tutorial/NotificationText.h"
#include "game/missions/Mission.h"
#include "game/missions/story/NecromancerChapters.h"
#include "game/progression/rewards/BossItemReward.h"
#include "game/world/triggers/ScreenNotifiers.h"

namespace skerrow {

namespace {

void ExpectNotice(ContentCheck& check, const Object& owner, std::string_view id) {
    check.Expect(NotificationText::IsValidId(id), owner, fmt::format("the notice {} is not in NotificationText", id));
}

const ContentRule noticesAreWritten("Notices", [](ContentCheck& check) {
    for (const Ref<BrinkoNotifyIsOnScreen_ShowNotificationText>& notifier :
         check.All<BrinkoNotifyIsOnScreen_ShowNotificationText>())
        ExpectNotice(check, *notifier, notifier->Id);
    for (const Ref<BossItemReward>& reward : BossItemReward::AllItems())
        for (const BossRewardData& row : reward->GetBossRewards())
            if (!row.NotificationId.empty())
                ExpectNotice(check, *reward, row.NotificationId);
    for (const Ref<Mission>& mission : Mission::AllMissions())
        if (const auto* escort = As<Story_Necromancer_Escort>(mission))
            ExpectNotice(check, *escort, escort->DefeatVulturesNotificationID);
});

} // namespace

} // namespace skerrow
