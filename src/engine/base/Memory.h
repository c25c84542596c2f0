#pragma once

/// The program's dealings with the system's memory.
namespace skerrow::Memory {

/// Hands back to the system the room that the allocator holds free. Worth it after a burst that makes and drops much
/// at once, such as building a world, whose room the running game would not fill again. Does nothing where the
/// allocator cannot be asked.
void GiveBackFreeRoom();

} // namespace skerrow::Memory
