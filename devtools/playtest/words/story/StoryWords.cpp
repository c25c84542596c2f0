/*
 * Reads the progress of the running story chapter and opens a story giver's menu directly through
 * the HUD, without a giver having to be near. Both words throw Missing when the manager or HUD
 * that they work through does not exist.
 */
#include "devtools/playtest/Playthrough.h"
#include "devtools/playtest/script/Vocabulary.h"
#include "game/hud/InGameHUD.h"
#include "game/missions/MissionManager.h"

namespace skerrow::playtest {
namespace {

const Probe chapterProgress("chapter-progress", "The running story chapter's progress, as its captain's log counts it.",
                            [](Arguments&) -> Reading {
                                if (!MissionManager::Instance)
                                    throw Missing("there is no mission manager");
                                // A missing chapter throws as a missing manager does, so a reading
                                // of 0 means a chapter that runs but has not advanced.
                                const Ref<StoryMission> chapter = MissionManager::Instance->GetLoadedStoryMission();
                                if (!chapter)
                                    throw Missing("no story chapter runs");
                                return chapter->CurrentAmount;
                            });

const Command storyGiver("story-giver SKULL|FISHING|MISSION",
                         "Opens the story giver's menu of that kind, as tapping the giver does.",
                         [](Playthrough& play, Arguments& arguments) {
                             const std::string kind = arguments.Text();
                             const auto background = ParseEnum<E_BACKGROUND_TYPE>(kind);
                             // The kind is checked before the HUD, so a misspelt one gets the same
                             // message whether or not a HUD exists.
                             if (!background)
                                 throw Failure(fmt::format("no story giver is of the kind {}", kind));
                             if (!InGameHUD::Instance)
                                 throw Missing("there is no HUD");
                             // Only the background follows the kind; the avatar is the same for
                             // all of them.
                             InGameHUD::Instance->OpenStoryMenu("Skull_Human_Avatar", *background, false, "");
                             // Lets one frame pass, so that the next word of the script meets the
                             // game after it has had a turn with the menu.
                             play.Frame();
                         });

} // namespace
} // namespace skerrow::playtest
