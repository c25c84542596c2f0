#include "game/hud/InGameHUD.h"

#include "engine/base/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/BrinkoAIManager.h"
#include "game/ai/IBrinkoAI.h"
#include "game/core/BrinkoPlayerPrefs.h"
#include "game/core/helpers/DamageableExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/BrinkoObjectManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/hud/UIBrinkoLabel.h"
#include "game/hud/bars/SeaProjection.h"
#include "game/hud/bars/UIHealthbar.h"
#include "game/hud/bars/UILifetimeBar.h"

#include <algorithm>
#include <array>

namespace skerrow {

namespace {

/// How far a lifetime bar hangs below the health bar of the same unit.
constexpr float LifetimeBarDrop = 12;

/// Labels thrown this close together, in place and time, would cover each other: a volley's hits on one hull, or the
/// coins of one wreck. Later ones have risen clear of the first by then.
constexpr float CrowdRadius = 100;
constexpr float CrowdSeconds = 0.4f;
/// Where the labels of a crowd stand, around the first: beside it, then above, then further out. A crowd larger than
/// this starts the pattern again a row higher.
constexpr std::array<Vec2, 8> CrowdPlaces{
    {{0, 0}, {-84, 40}, {84, 40}, {0, 80}, {-168, 0}, {168, 0}, {-84, 120}, {84, 120}}};
constexpr float CrowdRowHeight = 160;
/// More numbers afloat at once than anyone reads: a hazard that grinds through a crowd hits hundreds of times a second.
/// Past this many, each new label takes the place of the oldest, so the labels' pools stop growing.
constexpr std::size_t MostLabelsAfloat = 48;

/// Whether a label afloat came from the pool of that kind, whose container bears the kind's name.
bool IsOfKind(const QuickLabel& label, E_POOL_LABEL kind) {
    const PoolObject* pooled = label.LabelObj ? label.LabelObj->Self().Get<PoolObject>() : nullptr;
    return pooled && pooled->ContainerTransform && pooled->ContainerTransform->Name == EnumName(kind);
}

/// Null while bars and labels are not wanted.
InGameHUD* HudForOverlays() {
    return BrinkoPlayerPrefs::ShowDamageText() ? InGameHUD::Instance.Get() : nullptr;
}

void Hang(UIBrinkoBar& bar, SceneObject& container, Vec3 worldPoint, float height) {
    bar.Self().SetParent(&container, Keep::LocalPose);
    bar.Self().SetLocalPosition(SeaProjection(container).Of(worldPoint, height));
    bar.UpdateBar();
    bar.Appear();
}

template <class Bars>
void StashBar(Bars& bars, ObjectId id) {
    if (const auto entry = bars.extract(id))
        Stash(entry.mapped());
}

/// Returns to its pool every bar for which the step answers false.
template <class Bars, class Step>
void StepBars(Bars& bars, Step step) {
    std::erase_if(bars, [&](const auto& entry) {
        if (entry.second && step(*entry.second))
            return false;
        Stash(entry.second);
        return true;
    });
}

/// The first of the crowd's places that no young label near the start point takes.
Vec3 SpreadFrom(const std::vector<QuickLabel>& labels, const SeaProjection& projection, Vec3 start) {
    std::vector<Vec3> taken;
    for (const QuickLabel& label : labels) {
        const bool young = label.Lifetime - label.CurrentLifeTime < CrowdSeconds;
        if (label.LabelObj && young && Distance(Vec2(projection.Of(label.Anchor())), Vec2(start)) < CrowdRadius)
            taken.push_back(label.Spread);
    }
    for (std::size_t index = 0;; ++index) {
        const Vec2 place = CrowdPlaces[index % CrowdPlaces.size()];
        const auto row = static_cast<float>(index / CrowdPlaces.size());
        const Vec3 spread(place.x, place.y + row * CrowdRowHeight, 0);
        if (std::ranges::find(taken, spread) == taken.end())
            return spread;
    }
}

} // namespace

void InGameHUD::RegisterHealthbar(IBrinkoAI* ent) {
    InGameHUD* hud = HudForOverlays();
    if (!hud || !ent || hud->EntityHealthBars.contains(ent->InstanceID()))
        return;
    const auto bar = BrinkoObjectManager::Instance->GetUI<UIHealthbar>(E_POOL_UI::HEALTH_BAR);
    if (!bar)
        return;
    bar->SetParent(ent);
    bar->Self().SetLocalScale(Vec3(1));
    bar->Self().SetLayerOfTree(LAYER_UI);
    Hang(*bar, *hud->HealthbarContainer, ent->GetDamageTargetPosition(), hud->HealthbarHeight);
    hud->EntityHealthBars[ent->InstanceID()] = bar;
}

void InGameHUD::UnregisterHealthbar(ObjectId id) {
    if (Instance)
        StashBar(Instance->EntityHealthBars, id);
    else
        Log::Error("InGameHUD Instance is null!");
}

void InGameHUD::RegisterProgressBar(SceneObject& trans, float lifetime, E_POOL_UI progressBar) {
    InGameHUD* hud = HudForOverlays();
    if (!hud || hud->EntityLifetimeBars.contains(trans.InstanceId()))
        return;
    const auto bar = BrinkoObjectManager::Instance->GetUI<UILifetimeBar>(progressBar);
    if (!bar)
        return;
    bar->SetParent(&trans);
    bar->SetLifetime(lifetime);
    Hang(*bar, *hud->HealthbarContainer, trans.Position(), hud->HealthbarHeight / 2);
    hud->EntityLifetimeBars[trans.InstanceId()] = bar;
}

void InGameHUD::UnregisterProgressBar(ObjectId id) {
    if (Instance)
        StashBar(Instance->EntityLifetimeBars, id);
}

void InGameHUD::ThrowScreenLabel(std::string_view content, Vec3 worldStartPos, E_POOL_LABEL damageText) {
    const Ref<UIBrinkoLabel> label = LaunchLabel(content, {.WorldPos = worldStartPos}, damageText);
    if (label && damageText == E_POOL_LABEL::DAMAGE_CRITICAL)
        label->SpriteComp->Self().SetActive(true);
}

void InGameHUD::ThrowScreenLabel(std::string_view content, IDamageable* parent, E_POOL_LABEL damageText) {
    if (parent)
        LaunchLabel(content, {.Parent = parent, .WorldPos = parent->GetDamageTargetPosition()}, damageText);
}

Ref<UIBrinkoLabel> InGameHUD::LaunchLabel(std::string_view content, QuickLabel flight, E_POOL_LABEL kind) {
    InGameHUD* hud = HudForOverlays();
    if (!hud)
        return nullptr;
    if (std::vector<QuickLabel>& afloat = hud->ScreenQuickLabels; afloat.size() >= MostLabelsAfloat) {
        // The oldest of its kind goes back first, so that the pool hands it out again; the oldest of all without one.
        const auto ofKind =
            std::ranges::find_if(afloat, [&](const QuickLabel& label) { return IsOfKind(label, kind); });
        const auto oldest = ofKind != afloat.end() ? ofKind : afloat.begin();
        Stash(oldest->LabelObj);
        afloat.erase(oldest);
    }
    const Ref<UIBrinkoLabel> label = BrinkoObjectManager::Instance->GetLabel(kind);
    if (!label)
        return nullptr;
    label->Self().SetParent(hud->LabelContainer, Keep::LocalPose);
    label->TextComp->Text = content;
    flight.LabelObj = label;
    flight.Lifetime = flight.CurrentLifeTime = label->Lifetime();
    const SeaProjection projection(*hud->LabelContainer);
    const Vec3 start = projection.Of(flight.WorldPos);
    flight.Spread = SpreadFrom(hud->ScreenQuickLabels, projection, start);
    flight.Show(start);
    label->Self().SetActive(true);
    hud->ScreenQuickLabels.push_back(flight);
    return label;
}

void InGameHUD::UpdateScreenElements() {
    if (!Instance)
        return;
    if (BrinkoPlayerPrefs::ShowDamageText() && GameManager::AI_MANAGER) {
        for (const auto& unit : GameManager::AI_MANAGER->GetBattleAIs()) {
            if (!unit)
                continue;
            if (unit->Health() > 0 && unit->ShouldShowHealthbar())
                RegisterHealthbar(unit);
            else
                UnregisterHealthbar(unit->InstanceID());
        }
        return;
    }
    for (const auto& [id, bar] : std::exchange(Instance->EntityHealthBars, {}))
        Stash(bar);
    for (const QuickLabel& label : std::exchange(Instance->ScreenQuickLabels, {}))
        Stash(label.LabelObj);
}

void InGameHUD::MoveHealthbars() {
    const SeaProjection projection(*HealthbarContainer);
    StepBars(EntityHealthBars, [&](UIHealthbar& bar) {
        if (!bar.Parent || bar.Parent->Health() <= 0)
            return false;
        // A bar that stays in its place keeps its layout.
        if (const Vec3 place = projection.Of(bar.Parent->GetDamageTargetPosition(), HealthbarHeight);
            place != bar.Self().LocalPosition())
            bar.Self().SetLocalPosition(place);
        bar.UpdateBar();
        return true;
    });
}

void InGameHUD::MoveLifetimeBars() {
    const SeaProjection projection(*HealthbarContainer);
    StepBars(EntityLifetimeBars, [&](UILifetimeBar& bar) {
        if (!bar.Parent || !bar.Parent->IsActiveInScene())
            return false;
        const Ref<IDamageable> unit = GetDamageable(*bar.Parent);
        const Vec3 point = unit ? unit->GetDamageTargetPosition() : bar.Parent->Position();
        bar.Self().SetLocalPosition(projection.Of(point, HealthbarHeight - LifetimeBarDrop));
        bar.TickLifetime();
        return true;
    });
}

void InGameHUD::MoveScreenLabels() {
    const SeaProjection projection(*LabelContainer);
    // Younger labels come later and are drawn over the older; one that pops over an older one dims that one at once,
    // or for its first frames the two would read as one number.
    for (auto young = ScreenQuickLabels.begin(); young != ScreenQuickLabels.end(); ++young)
        if (young->Pops())
            for (auto old = ScreenQuickLabels.begin(); old != young; ++old)
                old->Overtaken |= young->Covers(*old);
    for (QuickLabel& label : ScreenQuickLabels) {
        if (label.LabelObj)
            label.Show(projection.Of(label.Anchor()));
        label.CurrentLifeTime -= Time::Delta();
        if (label.CurrentLifeTime <= 0)
            Stash(std::exchange(label.LabelObj, nullptr));
    }
    std::erase_if(ScreenQuickLabels, [](const QuickLabel& label) { return !label.LabelObj; });
}

} // namespace skerrow
