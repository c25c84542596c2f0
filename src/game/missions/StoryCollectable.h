/*
 * Names the story's collectables: tablets, a wizard's book and three trident parts.
 */
#pragma once

#include "engine/base/Enum.h"

namespace skerrow {

ENUM(E_STORY_COLLECTABLE, TABLETS, WIZARD_BOOK, TRIDENT_BOTTOM, TRIDENT_MIDDLE, TRIDENT_TOP);

} // namespace skerrow
