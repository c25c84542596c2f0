#pragma once

#include "engine/base/Statics.h"
#include "engine/scene/Component.h"

namespace skerrow {

/// Writes down its hooks as "name hook", and lets a test act inside any of them.
class Recorder : public Component {
    REFLECTED(Recorder);

public:
    static inline std::vector<std::string> Journal = Resettable(Journal);
    static inline std::function<void(Recorder&, std::string_view hook)> During = Resettable(During);

    static std::vector<std::string> Take() { return std::exchange(Journal, {}); }
    void Note(std::string_view what);

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnQuit() override { Note("quit"); }
};

} // namespace skerrow
