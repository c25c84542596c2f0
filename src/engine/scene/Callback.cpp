/*
 * Keeps all living closures in one linked list, so that those whose owner was destroyed can be
 * found and emptied.
 */
#include "engine/scene/Callback.h"

#include <vector>

namespace skerrow::detail {
namespace {

// Initialised at compile time, so that closures made during static initialisation can already link
// themselves in.
constinit Closure* NewestClosure = nullptr;

} // namespace

Closure::Closure(const Object* owner, std::shared_ptr<const void> sharedOwner)
    : KeptOwner(owner), SharedOwner(std::move(sharedOwner)), Next(std::exchange(NewestClosure, this)) {
    if (Next)
        Next->Previous = this;
    if (KeptOwner)
        Lifetimes::Hold(*KeptOwner);
}

Closure::~Closure() {
    (Previous ? Previous->Next : NewestClosure) = Next;
    if (Next)
        Next->Previous = Previous;
    if (KeptOwner)
        Lifetimes::Release(*KeptOwner);
}

void Closure::ReleaseOrphans() {
    // Gathered first, because emptying one closure may drop others from the list.
    std::vector<std::shared_ptr<Closure>> orphans;
    for (Closure* closure = NewestClosure; closure; closure = closure->Next)
        if (closure->KeptOwner && closure->KeptOwner->IsDestroyed())
            orphans.push_back(closure->shared_from_this());
    for (const std::shared_ptr<Closure>& orphan : orphans) {
        orphan->Forget();
        // Cleared so that the destructor does not release the owner twice.
        Lifetimes::Release(*std::exchange(orphan->KeptOwner, nullptr));
    }
}

} // namespace skerrow::detail
