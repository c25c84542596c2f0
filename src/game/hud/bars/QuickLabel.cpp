#include "game/hud/bars/QuickLabel.h"

#include "engine/ui/Label.h"
#include "game/hud/UIBrinkoLabel.h"
#include "game/ship/IDamageable.h"

namespace skerrow {

namespace {

/// Closer than this on both axes, in interface units, two numbers lie on each other rather than side by side or one
/// above the other, as a crowd's neighbours do: about a two-figure number's width and a figure's height.
constexpr Vec2 CoverReach{40, 30};

} // namespace

Vec3 QuickLabel::Anchor() const {
    return Parent && Parent->Health() > 0 ? Parent->GetDamageTargetPosition() : WorldPos;
}

void QuickLabel::Show(Vec3 projectedAnchor) const {
    const UIBrinkoLabel& label = *LabelObj;
    const float elapsed = Lifetime - CurrentLifeTime;
    label.TextComp->Alpha = label.AlphaCurve.Evaluate(elapsed);
    label.Self().SetLocalPosition(projectedAnchor + Spread + label.PositionCurve.Evaluate(elapsed));
    label.Self().SetLocalScale(Vec3(label.ScaleCurve.Evaluate(elapsed)));
    LabelObj->ShowAge(elapsed, Overtaken);
}

bool QuickLabel::Pops() const {
    return LabelObj && Lifetime - CurrentLifeTime < LabelObj->ScaleCurve.EndTime();
}

bool QuickLabel::Covers(const QuickLabel& other) const {
    if (!LabelObj || !other.LabelObj)
        return false;
    const Vec2 apart = glm::abs(Vec2(LabelObj->Self().LocalPosition() - other.LabelObj->Self().LocalPosition()));
    return apart.x < CoverReach.x && apart.y < CoverReach.y;
}

} // namespace skerrow
