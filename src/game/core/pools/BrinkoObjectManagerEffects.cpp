/*
 * Plays effects, reward showers and experience sparks from the pools, and adds the level-up effect
 * and shield mesh, which are plain copies of prefabs. The getters place an object and leave
 * starting it to the caller, while the Play methods start it too. PlayVFX has two forms: one takes
 * a copy, limits how many play at once and schedules its return, the other emits from the shared
 * template. The limit rests on PlayingEffects, a list for each effect that is shared by the whole
 * program rather than held by a manager.
 */
#include "game/core/pools/BrinkoObjectManager.h"

#include "engine/base/Statics.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/data/TimedActions.h"
#include "game/core/managers/GameManager.h"
#include "game/core/pools/PoolObject.h"
#include "game/profile/Currency.h"
#include "game/services/audio/BrinkoAudioManager.h"
#include "game/ship/Ship.h"
#include "game/weapons/effects/RewardParticles.h"

#include <deque>
#include <map>

namespace skerrow {
namespace {

constexpr float DurationsUntilReturn = 5;
constexpr int MostGoldShown = 20;
constexpr int MostOtherRewardsShown = 10;
constexpr float LevelUpSeconds = 5;
constexpr float ShieldScale = 1.05f;
constexpr int XpPerSpark = 2;
constexpr int FewestXpSparks = 3;
constexpr int MostXpSparks = 12;
constexpr float XpSparkVolume = 0.35f;
/// Copies of one effect that play and return by themselves, out at once, past which the oldest is taken for the next:
/// a blow that sinks a crowd together would otherwise grow the pool by a wreck for each hull, each seen for a moment.
constexpr std::size_t MostPlayingAtOnce = 6;

/// A copy that PlayVFX set playing, and the use of it that it did.
struct Playing {
    Ref<ParticleEmitter> Effect;
    // The value of UsesEnded when the copy was set playing. A different value later means that
    // this use is over, even if the same copy is out again for someone else.
    int Use = 0;
};
/// By effect, oldest first. Copies that have gone back since are dropped as they are met.
std::map<E_POOL_VFX, std::deque<Playing>> PlayingEffects = Resettable(PlayingEffects);

// An entry no longer counts when its effect is gone, when the object has no PoolObject, or when
// the use recorded for it has ended.
bool StillPlaying(const Playing& playing) {
    const PoolObject* pooled = playing.Effect ? playing.Effect->Self().Get<PoolObject>() : nullptr;
    return pooled && pooled->UsesEnded() == playing.Use;
}

// Adds the currency's number to REWARD_GOLD, so the reward ids from REWARD_GOLD to REWARD_DIAMOND
// must follow the order of the currencies. The currency numbered 2 gets the id two after
// REWARD_GOLD; one that falls outside the range gets NONE.
E_POOL_UI RewardIdOf(E_CURRENCY_TYPE type) {
    const auto id = static_cast<E_POOL_UI>(ToInt(E_POOL_UI::REWARD_GOLD) + ToInt(type));
    return id >= E_POOL_UI::REWARD_GOLD && id <= E_POOL_UI::REWARD_DIAMOND ? id : E_POOL_UI::NONE;
}

} // namespace

Ref<ParticleEmitter> BrinkoObjectManager::GetVFX(E_POOL_VFX pooledVFX) {
    return GetVFX<ParticleEmitter>(pooledVFX);
}

Ref<ParticleEmitter> BrinkoObjectManager::GetVFX(E_POOL_VFX fx, Vec3 position, Quat rotation,
                                                 std::optional<Vec3> scale) {
    ParticleEmitter* effect = GetVFX(fx);
    if (effect) {
        effect->Space = ParticleSpace::World;
        effect->Self().SetPose(position, rotation);
        // Without a scale the size goes back to 1, as a reused copy may still have the scale of
        // its last use.
        effect->Self().SetLocalScale(scale.value_or(Vec3(1)));
    }
    return effect;
}

Ref<ParticleEmitter> BrinkoObjectManager::PlayFollowingVFX(E_POOL_VFX fx, SceneObject* parent, Vec3 position,
                                                           Quat rotation, bool worldSpace) {
    const Ref<ParticleEmitter> effect = GetVFX(fx, position, rotation, Vec3(1));
    if (!effect)
        return nullptr;
    effect->Self().SetParent(parent);
    // Set again because GetVFX has just put the effect in world space.
    effect->Space = worldSpace ? ParticleSpace::World : ParticleSpace::Local;
    effect->Self().SetActive(true);
    effect->Play();
    return effect;
}

void BrinkoObjectManager::PlayVFX(E_POOL_VFX fx, Vec3 position, Quat rotation, std::optional<Vec3> scale) {
    std::deque<Playing>& playing = PlayingEffects[fx];
    // Copies that went back by themselves are dropped before the count, so only those still out
    // weigh against the limit. With six out, a seventh call stashes the oldest and the list ends
    // at six again.
    std::erase_if(playing, [](const Playing& copy) { return !StillPlaying(copy); });
    if (playing.size() >= MostPlayingAtOnce) {
        // Back first, so that the pool hands the same copy out again.
        Stash(playing.front().Effect);
        playing.pop_front();
    }
    ParticleEmitter* effect = GetVFX(fx, position, rotation, scale);
    if (!effect)
        return;
    // Recorded after the copy is taken, so that the number belongs to this use and not to the one
    // before.
    if (const PoolObject* pooled = effect->Self().Get<PoolObject>())
        playing.push_back({effect, pooled->UsesEnded()});
    effect->Self().SetActive(true);
    effect->Play();
    // An effect with a Duration of 2 goes back after 10 seconds, which leaves its last particles
    // time to fade.
    InvokePauseable(StashLater(effect), DurationsUntilReturn * effect->Duration);
}

void BrinkoObjectManager::PlayVFX(E_POOL_VFX fx, int count, const EmitValues& values) {
    const SceneObject* container = FindContainer(E_OBJECT_CATERGORY::WEAPON_VFX, ToInt(fx));
    if (!container)
        return;
    // The template is the container's first child and inactive from the start, so the search has
    // to include inactive objects.
    auto* shared = container->GetInChildren<ParticleEmitter>(Inactive::Include);
    if (!shared) {
        Log::Error("Failed to find object or sufficient copy of VFX object '{}'.", fx);
        return;
    }
    shared->Space = ParticleSpace::World;
    // True for the first burst only, as long as nothing switches the template off again. Later
    // bursts skip the Stop and just add their particles.
    if (!shared->Self().IsActiveInScene()) {
        shared->Self().SetActive(true);
        // Otherwise the template would play by itself where the pool stands.
        shared->Stop();
    }
    shared->EmitEffect(count, values);
}

Ref<CurrencyParticle> BrinkoObjectManager::GetCurrencyParticle(E_CURRENCY_TYPE type) {
    return GetUI<CurrencyParticle>(RewardIdOf(type));
}

std::vector<Ref<CurrencyParticle>> BrinkoObjectManager::GetCurrencyParticles(const Currency& currency) {
    std::vector<Ref<CurrencyParticle>> particles;
    for (const E_CURRENCY_TYPE type : EnumValues<E_CURRENCY_TYPE>()) {
        // An amount of 35 shows 20 for gold and 10 for any other currency. Amounts of 0 or less
        // take nothing from the pool, and a currency whose particle cannot be fetched is left out
        // of the list.
        const int shown = std::min(currency.GetCurrencyAmount(type),
                                   type == E_CURRENCY_TYPE::GOLD ? MostGoldShown : MostOtherRewardsShown);
        if (CurrencyParticle* particle = shown > 0 ? GetRewardParticle(RewardIdOf(type), shown).Get() : nullptr)
            particles.push_back(particle);
    }
    return particles;
}

Ref<CurrencyParticle> BrinkoObjectManager::GetGoodsParticle(int rewardAmount) {
    return GetRewardParticle(E_POOL_UI::REWARD_GOODS, std::min(rewardAmount, MostOtherRewardsShown));
}

Ref<CurrencyParticle> BrinkoObjectManager::GetDabloonsParticle(int rewardAmount) {
    return GetRewardParticle(E_POOL_UI::REWARD_DABLOONS, std::min(rewardAmount, MostOtherRewardsShown));
}

Ref<CurrencyParticle> BrinkoObjectManager::GetSparklesParticle() {
    return GetUI<CurrencyParticle>(E_POOL_UI::REWARD_DABLOON_SPARKLES);
}

Ref<CurrencyParticle> BrinkoObjectManager::GetRewardParticle(E_POOL_UI id, int rate) {
    const auto particle = GetUI<CurrencyParticle>(id);
    // The rate is set on every fetch because a reused copy would otherwise keep that of the last
    // reward.
    if (particle)
        particle->SetEmissionRateOverTime(rate);
    return particle;
}

Ref<ParticleAttractor> BrinkoObjectManager::SpawnXpSparks(Vec3 position, int xp) {
    // Checked before anything is taken, so a refusal leaves the pool as it was.
    if (!XpSparks || xp < 1 || !GameManager::GetPlayer())
        return nullptr;
    // Goes straight to the container, since the sparks belong to no category. Copies made here are
    // therefore not counted in Made.
    const Ref<SceneObject> object = TakeFromContainer(*XpSparks);
    ParticleAttractor* sparks = object ? object->Get<ParticleAttractor>() : nullptr;
    if (!sparks)
        return nullptr;
    object->SetParent(nullptr);
    object->SetPose(WithY(position, 0), Quat());
    sparks->OnCollectedEvent.Add(this, [this] { PlayClipOnce(XpSparkClip, XpSparkVolume); });
    // The division drops the remainder before the limits apply: 1 xp gives 0 and is raised to 3,
    // 11 gives 5, and 100 gives 50 and is cut to 12.
    sparks->Init(std::clamp(xp / XpPerSpark, FewestXpSparks, MostXpSparks));
    return sparks;
}

void BrinkoObjectManager::SpawnLevelUp() {
    StartRoutine(ShowLevelUp());
}

Routine BrinkoObjectManager::ShowLevelUp() {
    const Ref<Ship> ship = GameManager::GetPlayer();
    // The wait also ends when the ship is gone, so that the routine does not outlast it in a long
    // pause. The test below tells the two cases apart.
    co_await Until([&] { return !ship || !GameManager::GameIsPaused(); });
    if (!ship)
        co_return;

    PlayDedicatedSound(E_DEDICATED_GAME_SFX::LEVEL_UP);
    const Ref<SceneObject> effect = SpawnCopy(*LevelUpPrefab, ship->Self().Position(), LevelUpPrefab->Rotation());
    // The effect is moved to the ship each frame instead of being its child, so it does not turn
    // with the ship. It ends after 5 seconds, or sooner if the ship goes.
    for (float shown = 0; shown < LevelUpSeconds && ship; shown += Time::Delta()) {
        effect->SetPosition(ship->Self().Position());
        co_await NextFrame();
    }
    // Destroyed and not stashed, since this copy came from the prefab and has no container.
    Destroy(effect);
}

SceneObject& BrinkoObjectManager::SpawnShieldMesh(const MeshRenderer& parent) {
    MeshRenderer& shell = SpawnCopy(*ShieldMeshPrefab, &parent.Self());
    shell.SetMesh(parent.GetMesh());
    shell.Self().SetLocalPosition(Vec3(0));
    shell.Self().SetLocalEuler(Vec3(0));
    // Relative to the parent, so the shell is 5% larger whatever the parent's own scale. The
    // position and rotation above are cleared so that it stays centred on the mesh.
    shell.Self().SetLocalScale(Vec3(ShieldScale));
    return shell.Self();
}

} // namespace skerrow
