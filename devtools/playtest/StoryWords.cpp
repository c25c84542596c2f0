/*
 * Gives scripts a probe that looks up the loaded story chapter through the mission manager at each
 * reading, and throws Missing when either is absent.
 */
#include "Playthrough.h"
#include "Vocabulary.h"
#include "game/missions/MissionManager.h"

namespace skerrow::playtest {
namespace {

const Probe chapterProgress("chapter-progress", "The running story chapter's progress, as its captain's log counts it.",
                            [](Arguments&) -> Reading {
                                if (!MissionManager::Instance)
                                    throw Missing("there is no mission manager");
                                const Ref<StoryMission> chapter = MissionManager::Instance->GetLoadedStoryMission();
                                // Throwing here keeps "no chapter" apart from a chapter whose
                                // amount is still 0, and keeps the null reference from being
                                // followed below.
                                if (!chapter)
                                    throw Missing("no story chapter runs");
                                return chapter->CurrentAmount;
                            });

} // namespace
} // namespace skerrow::playtest
