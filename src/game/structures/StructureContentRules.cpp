#include "engine/assets/ContentCheck.h"
#include "engine/base/Text.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/structures/Structure.h"
#include "game/structures/StructureService.h"

#include <set>

// What the structure templates need.
namespace skerrow {
namespace {

std::string Family(std::string_view id) {
    return ToLower(Structure::FamilyWord(id));
}

const ContentRule structureTemplates("Structure templates", [](ContentCheck& check) {
    std::set<std::string> ids;
    std::set<std::string> families;
    for (const Ref<Structure>& structure : Structure::AllStructures()) {
        check.Expect(ids.insert(structure->ID).second, *structure, "structure ids are unique");
        check.Expect(structure->ID.find('_') != std::string::npos, *structure,
                     "a structure id is a family word, \"_\" and a level number");
        if (!structure->IsEmptyStructure())
            families.insert(Family(structure->ID));
        check.Expect(structure->TargetBuildTime > 0, *structure, "a build time of 0 never ends");
        for (const Ref<StructureService>& service : structure->Services)
            check.Expect(service && service->UnownedProperties.BuildTime > 0 && service->OwnedProperties.BuildTime > 0,
                         *structure, "every service needs a time above 0, or its timer never ends");
        check.Expect(structure->Self().FindChild("BarTransform") != nullptr, *structure,
                     "a structure needs a child \"BarTransform\" for its bar while it builds");
        check.Expect(structure->TargetCircle != nullptr, *structure, "a structure needs its target circle");
    }
    // Owned structures are counted by the family word found anywhere in a saved id.
    for (const Ref<Structure>& structure : Structure::AllStructures())
        for (const std::string& family : families)
            check.Expect(family == Family(structure->ID) || !ToLowerContains(structure->ID, family), *structure,
                         "no family word may occur in another family's id");
    for (const Ref<Structure>& structure : Structure::AllStructures())
        if (!structure->UpgradeID.empty() && structure->UpgradeID != structure->ID)
            check.Expect(
                std::ranges::any_of(Structure::AllStructures(),
                                    [&](const Ref<Structure>& other) { return other->ID == structure->UpgradeID; }),
                *structure, "UpgradeID names no structure; leave it empty at the top level");
});

} // namespace
} // namespace skerrow
