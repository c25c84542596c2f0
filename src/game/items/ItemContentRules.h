#pragma once

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Resources.h"
#include "game/items/ShipItem.h"

// What the rules about items share.
namespace skerrow {

/// The template that an item fires, when it carries the component that its kind takes.
template <class Body>
Body* ExpectWeapon(ContentCheck& check, const ShipItem& item) {
    Body* body = Resources::Load<Body>("Pools/WEAPON/" + EnumName(item.WeaponToFire));
    check.Expect(body != nullptr, item, "its WeaponToFire has no template with the component that this kind fires");
    return body;
}

} // namespace skerrow
