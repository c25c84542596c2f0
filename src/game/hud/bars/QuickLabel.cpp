#include "game/hud/bars/QuickLabel.h"

#include "engine/ui/Label.h"
#include "game/hud/UIBrinkoLabel.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

Vec3 QuickLabel::Anchor() const {
    return Parent && Parent->Health() > 0 ? Parent->GetDamageTargetPosition() : WorldPos;
}

void QuickLabel::Show(Vec3 projectedAnchor) const {
    const UIBrinkoLabel& label = *LabelObj;
    const float elapsed = Lifetime - CurrentLifeTime;
    label.TextComp->Alpha = label.AlphaCurve.Evaluate(elapsed);
    label.Self().SetLocalPosition(projectedAnchor + Spread + label.PositionCurve.Evaluate(elapsed));
    label.Self().SetLocalScale(Vec3(label.ScaleCurve.Evaluate(elapsed)));
    LabelObj->ShowAge(elapsed);
}

} // namespace skerrow
