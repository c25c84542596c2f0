#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace skerrow {

namespace BrinkoCheats {
class CommandSet;
}

/// Offers every cheat command as an action of the developers' console, and pauses the run while the console is open.
class BrinkoConsoleActions : public Component {
    REFLECTED(BrinkoConsoleActions);

public:
    BrinkoConsoleActions();
    ~BrinkoConsoleActions() override;

    void RegisterActions();
    /// The commands and their classes' instances that the console runs.
    BrinkoCheats::CommandSet* Commands() const { return List.get(); }

protected:
    void OnFirstFrame() override { RegisterActions(); }

private:
    std::unique_ptr<BrinkoCheats::CommandSet> List;
};

} // namespace skerrow
