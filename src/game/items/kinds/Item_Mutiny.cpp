/*
 * Turns some of the enemy ships around a shot's landing to the player's side and turns them back
 * when their time runs out. OnItemBegin moves the item's effects into a cache, from which the hit
 * callback takes its reach and MakeFriendly the effects it applies. The callback gathers ships,
 * shuffles them and keeps a share; MakeFriendly then changes layer, look, effects and sailing.
 * From there SaturateOverTime works alone: it remembers the old look and sailing, counts down in
 * its update, and puts them back together with the enemy layer before it destroys itself.
 */
#include "game/items/kinds/Item_Mutiny.h"

#include "engine/base/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/ai/BrinkoAIEntity.h"
#include "game/ai/kinds/Guards.h"
#include "game/ai/movement/AIBehavior_Movement.h"
#include "game/core/helpers/TextExtensions.h"
#include "game/core/managers/BrinkoLayerManager.h"
#include "game/core/managers/GameManager.h"
#include "game/items/ItemStats.h"
#include "game/ship/StatusEffect.h"

namespace skerrow {

namespace {

/// Not a class that this file may know: the final boss is told by name.
bool IsFinalBoss(const SceneObject& object) {
    return std::ranges::any_of(object.Components(),
                               [](const Component* part) { return part->ClassName() == "BrinkoEnemy_FinalBoss"; });
}

bool IsMutinousRace(E_ENTITY_RACE race) {
    // Leans on the order of the enum, both ends included: a race inserted between these two can
    // mutiny without any change here.
    return E_ENTITY_RACE::HUMAN <= race && race <= E_ENTITY_RACE::BANDIT;
}

bool IsInTheFight(const BrinkoAIEntity& unit) {
    return unit.Health() >= 1 && unit.IsTargetable();
}

bool IsGuard(const BrinkoAIEntity& unit) {
    // The guard's component is looked for on the object that holds the rigid body, which need not
    // be the one that holds the unit.
    const Ref<Body> body = unit.RigidbodyComponent();
    const SceneObject& hull = body ? body->Self() : unit.Self();
    return hull.Get<BrinkoEnemy_Guard>() || IsFinalBoss(hull);
}

/// Half of them, but never none of one.
int HowManyTurn(int candidates) {
    // 0 gives 0, 1 gives 1, 2 and 3 give 1, and 5 gives 2. The result never exceeds the count, so
    // the resize that uses it can only shrink the list.
    return candidates < 2 ? candidates : candidates / 2;
}

} // namespace

REFLECT(Item_Mutiny, Item_ProjectileToTouchPosition, FIELDS(MutinyShader, MutinyColor, MovementBehavior));
REFLECT(SaturateOverTime, Component, FIELDS(SaturateShader, SaturateColor, Lifetime));

void Item_Mutiny::OnItemBegin(int idx) {
    Item_ProjectileToTouchPosition::OnItemBegin(idx);
    // The base class runs first and so still finds the effects in StatusEffects; after this line
    // that list is empty.
    CachedStatusEffects = std::exchange(StatusEffects, {});
}

std::string Item_Mutiny::GetItemStatsForCard() const {
    // A catalogue entry has not begun, and so still holds its own effects.
    const StatusEffectList& effects = CachedStatusEffects.empty() ? StatusEffects : CachedStatusEffects;
    return ItemStats::Row("Lifetime",
                          fmt::format("{:.0f}", StatusEffect::GetDurationByType(effects, E_STATUS_EFFECT::BERSERK))) +
           "<line-height=1%><align=left>Range</align>\n" +
           fmt::format("<align=right>{}</align>",
                       ItemStats::Tenths(StatusEffect::GetRadiusByType(effects, E_STATUS_EFFECT::SPLASH)));
}

bool Item_Mutiny::CanMutiny(const BrinkoAIEntity& unit) {
    return IsInTheFight(unit) && !IsGuard(unit) && unit.BaseTargetType == E_TARGETABLE_TYPE::SHIP &&
           IsMutinousRace(unit.EntityRace);
}

void Item_Mutiny::OnHitCallback(IDamageable* hit, Vec3) {
    if (!hit)
        return;
    const auto splash = StatusEffect::GetEffectByType(CachedStatusEffects, E_STATUS_EFFECT::SPLASH);
    const float radius = splash ? splash->Radius : 0;
    // A missing SPLASH effect counts as radius 0, and both end the hit here with no ship taken.
    if (radius <= 0) {
        Log::Error("{} has no splash radius status effect!", ItemName);
        return;
    }

    std::vector<Ref<BrinkoAIEntity>> candidates;
    for (const Collider* collider :
         Physics::OverlapSphere(hit->GetTransform().Position(), radius, ENEMY_LAYER_MASK, MaxColliders)) {
        if (collider->IsTrigger)
            continue;
        const Ref<BrinkoAIEntity> unit = GetBrinkoEntity(collider->Self());
        // A ship may own several colliders within the sphere, so one already in the list is passed
        // over; otherwise it would get more than one chance in the draw.
        if (!unit || Contains(candidates, unit) || !IsInTheFight(*unit) || IsGuard(*unit) ||
            !IsMutinousRace(unit->EntityRace))
            continue;
        Log::Info("got: {}", unit->Self().Name);
        candidates.push_back(unit);
    }

    std::vector<std::pair<float, Ref<BrinkoAIEntity>>> shuffled;
    for (const Ref<BrinkoAIEntity>& unit : candidates)
        shuffled.emplace_back(Random.Value(), unit);
    // Sorts by the random key alone, so that cutting the list short below picks ships by chance
    // and not in the order of the physics query.
    std::ranges::stable_sort(shuffled, {}, &std::pair<float, Ref<BrinkoAIEntity>>::first);

    std::vector<Ref<BrinkoAIEntity>> chosen;
    for (const auto& [key, unit] : shuffled) {
        // CanMutiny also asks for the SHIP target type, which the first pass did not. Doing this
        // before the halving means that half is taken of the eligible ships: of 6 candidates with
        // one not a ship, 5 remain and 2 turn.
        const bool keep = unit && CanMutiny(*unit);
        Log::Info("{} {}", keep ? "found" : "removing", unit ? unit->Self().Name : std::string("a sunk ship"));
        if (keep)
            chosen.push_back(unit);
    }
    chosen.resize(static_cast<std::size_t>(HowManyTurn(CountOf(chosen))));
    for (const Ref<BrinkoAIEntity>& unit : chosen)
        MakeFriendly(unit.Get());
}

void Item_Mutiny::MakeFriendly(BrinkoAIEntity* unit) {
    if (!unit || !IsInTheFight(*unit))
        return;
    unit->UpdateLayer(LAYER_FRIENDLY);
    const float lifetime = StatusEffect::GetDurationByType(CachedStatusEffects, E_STATUS_EFFECT::BERSERK);
    // Must come before SetNewMovementBehavior: Saturate stores the behaviour the ship has at this
    // moment as the one to return to, and in the other order that would be the mutinous one.
    unit->Self().Add<SaturateOverTime>().Saturate(MutinyShader, MutinyColor, lifetime);
    StatusEffect::TryApplyStatusEffects(unit, CachedStatusEffects);
    unit->SetNewMovementBehavior(MovementBehavior);
}

void SaturateOverTime::Saturate(Shading shader, Color color, float lifetime) {
    SaturateShader = shader;
    SaturateColor = color;
    // A BERSERK duration of 10 gives 12 seconds before the ship goes back.
    Lifetime = lifetime + ExtraSeconds;
    // Found first, so that the ship turns back even when it has nothing to recolour.
    Entity = Self().GetInChildren<BrinkoAIEntity>(Inactive::Include);
    if (Entity)
        DefaultMovementBehavior = Entity->MovementBehavior;

    MeshRenderers.clear();
    // Without children there is nothing to tint, yet the countdown still runs and Revert still
    // gives back side and sailing. Otherwise just the first child's tree is recoloured, leaving
    // out materials with "shield" in their name.
    if (Self().Children().empty())
        return;
    for (const Ref<MeshRenderer>& renderer : Self().Children()[0]->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        const Held<Material>& material = renderer->Material;
        if (material && ToLowerContains(material->AssetName(), "shield"))
            continue;
        MeshRenderers.push_back({renderer, material});
    }
    SetUpMaterials();
}

void SaturateOverTime::SetUpMaterials() {
    for (const Recoloured& recoloured : MeshRenderers) {
        Drawable* renderer = recoloured.Renderer;
        if (!renderer || !renderer->Self().IsActiveInScene())
            continue;
        // Tints a copy, because the material asset may be shared with ships that have not turned.
        // The untouched original stays in the list for Revert.
        Held<Material> tinted =
            recoloured.DefaultMaterial ? CopyAsset(*recoloured.DefaultMaterial) : MakeAsset<Material>();
        tinted->Shader = SaturateShader;
        renderer->Material = tinted;
        renderer->Overrides.SetColor("_MainColor", Color::Black);
        renderer->Overrides.SetNumber("_Saturation", 1);
        StartRoutine(Fade(renderer));
    }
}

Routine SaturateOverTime::Fade(Ref<Drawable> renderer) {
    for (float t = 0; t < FadeSeconds && renderer; t += Time::Delta()) {
        // Half a second into the 2 second fade the share is 0.25: saturation stands at 0.75 and
        // the colour a quarter of the way from black to the tint.
        const float share = std::clamp(t / FadeSeconds, 0.f, 1.f);
        renderer->Overrides.SetNumber("_Saturation", 1 - share);
        renderer->Overrides.SetColor("_MainColor", Lerp(Color::Black, SaturateColor, share));
        co_await NextFrame();
    }
    if (!renderer)
        co_return;
    // The loop ends before the share reaches 1, so the final values are set outright.
    renderer->Overrides.SetNumber("_Saturation", 0);
    renderer->Overrides.SetColor("_MainColor", SaturateColor);
}

void SaturateOverTime::OnUpdate() {
    if (GameManager::GameIsPaused())
        return;
    Lifetime -= Time::Delta();
    if (Lifetime > 0)
        return;
    Revert();
    Destroy(this);
}

void SaturateOverTime::Revert() {
    // Stopped first, since a fade still running would write its tint over the values restored
    // below.
    StopAllRoutines();
    for (const Recoloured& recoloured : MeshRenderers)
        if (Drawable* renderer = recoloured.Renderer) {
            renderer->Material = recoloured.DefaultMaterial;
            renderer->Overrides.SetColor("_MainColor", Color::White);
            renderer->Overrides.SetNumber("_Saturation", 1);
        }
    MeshRenderers.clear();
    if (Entity) {
        Entity->UpdateLayer(LAYER_ENEMY);
        Entity->SetNewMovementBehavior(DefaultMovementBehavior);
    }
}

} // namespace skerrow
