#pragma once

#include "engine/assets/Resources.h"
#include "engine/base/Lists.h"
#include "engine/base/Statics.h"

#include <optional>

namespace skerrow {

/// Every T in a resource folder, loaded on first use and kept until the engine is reset. Define one at namespace scope:
/// `Catalogue<Bell> bells("Bells/");`.
template <class T>
class Catalogue {
public:
    using List = std::vector<Ref<T>>;

    /// `arrange` may sort or filter the list once it is loaded.
    explicit Catalogue(std::string_view folder, void (*arrange)(List&) = nullptr) : Folder(folder), Arrange(arrange) {}

    const List& All() {
        if (!Loaded) {
            Loaded = Resources::LoadAll<T>(Folder);
            if (Arrange)
                Arrange(*Loaded);
        }
        return *Loaded;
    }

    /// The first that passes the test, or null.
    T* Find(auto test) {
        const Ref<T>* found = FindIf(All(), [&](const Ref<T>& entry) { return test(*entry); });
        return found ? found->Get() : nullptr;
    }

private:
    std::string_view Folder;
    void (*Arrange)(List&);
    std::optional<List> Loaded;
    ResetHook Forget{[this] { Loaded.reset(); }};
};

} // namespace skerrow
