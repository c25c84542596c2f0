/*
 * Feeds hand-made contacts and links to the grouping and checks the exact members and order of
 * each group. Moving bodies joined by a contact or a link, directly or by way of other moving
 * bodies, share a group, while a fixed body they both touch does not join them. What involves no
 * moving body gathers in a last group of its own.
 */
#include "engine/physics/bullet/ContactGroups.h"

#include "engine/physics/bullet/BodyMotion.h"
#include "engine/physics/bullet/Linkage.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <gmock/gmock.h>
#include <memory>

namespace skerrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Bodies 0 to 5 move; the two fixed ones stand for the world and a kinematic body. 0, 1 and 3 touch through the
// fixed bodies only, which joins nothing; 2 and 4 are held together by a link; 5 touches nothing.
TEST(ContactGroupsTest, GroupsShareNoMovingBodyAndKeepTheirOrder) {
    std::vector<std::unique_ptr<BodyMotion>> owned;
    std::vector<BodyMotion*> moving;
    for (int slot = 0; slot < 6; ++slot) {
        moving.push_back(owned.emplace_back(std::make_unique<BodyMotion>()).get());
        // The slot is the body's index in the moving list. The world and the dock are given none
        // and stay out of that list.
        moving.back()->SolveSlot = slot;
    }
    BodyMotion world, dock;
    const auto touching = [](const BodyMotion* first, const BodyMotion* second) {
        return std::make_unique<btPersistentManifold>(first, second, 0, 0.02f, 0.02f);
    };
    std::vector<std::unique_ptr<btPersistentManifold>> contacts;
    // The world touches both 0 and 2, which must still part into two groups, whereas the contacts
    // 3-0 and 1-0 join 0, 1 and 3 directly. A fixed body is named first in some pairs and last in
    // others, so both orders are covered.
    for (const auto& [first, second] : {std::pair<BodyMotion*, BodyMotion*>{moving[3], moving[0]},
                                        {moving[0], &world},
                                        {&dock, moving[1]},
                                        {moving[1], moving[0]},
                                        {&world, moving[2]},
                                        {&dock, &world},
                                        {moving[3], &dock}})
        contacts.push_back(touching(first, second));
    Linkage tow(*moving[4], *moving[2]);
    Linkage mooring(dock, world);

    std::vector<btPersistentManifold*> manifolds;
    for (const auto& contact : contacts)
        manifolds.push_back(contact.get());
    const std::vector<btTypedConstraint*> links{&mooring, &tow};
    ContactGroups groups;
    groups.Gather(moving, manifolds, links);

    ASSERT_EQ(groups.Count(), 3);
    const ContactGroups::Group pile = groups[0];
    // ElementsAre checks the order too: the first contact names 3 before 0, yet the bodies come
    // out in the order of the moving list, and the contacts in that of the input.
    EXPECT_THAT(pile.Bodies, ElementsAre(moving[0], moving[1], moving[3]));
    EXPECT_THAT(pile.Manifolds, ElementsAre(manifolds[0], manifolds[1], manifolds[2], manifolds[3], manifolds[6]));
    EXPECT_THAT(pile.Links, IsEmpty());
    const ContactGroups::Group towed = groups[1];
    EXPECT_THAT(towed.Bodies, ElementsAre(moving[2], moving[4]));
    EXPECT_THAT(towed.Manifolds, ElementsAre(manifolds[4]));
    EXPECT_THAT(towed.Links, ElementsAre(&tow));
    const ContactGroups::Group fixed = groups[2];
    EXPECT_THAT(fixed.Bodies, IsEmpty());
    EXPECT_THAT(fixed.Manifolds, ElementsAre(manifolds[5]));
    EXPECT_THAT(fixed.Links, ElementsAre(&mooring));

    // The next step starts afresh.
    groups.Gather(moving, {}, links);
    // Without contacts, 0, 1 and 3 have no group, just as 5 had none before. The links alone make
    // the two that remain.
    ASSERT_EQ(groups.Count(), 2);
    EXPECT_THAT(groups[0].Bodies, ElementsAre(moving[2], moving[4]));
    EXPECT_THAT(groups[1].Links, ElementsAre(&mooring));
}

} // namespace
} // namespace skerrow
