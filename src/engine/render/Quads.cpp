/*
 * Gathers quads into runs of one style, and keeps the sources that are asked for them at each
 * stage.
 */
#include "engine/render/Quads.h"

#include <algorithm>

namespace skerrow {
namespace {

struct StagedSource {
    QuadStage Stage;
    QuadSource Source;
};

std::vector<StagedSource>& Sources() {
    // Made at first use, because registrations at namespace scope elsewhere may run before this
    // file's own statics are ready.
    static std::vector<StagedSource> sources;
    return sources;
}

} // namespace

void QuadList::Add(const QuadStyle& style, std::span<const Quad> quads) {
    std::ranges::copy(quads, Append(style, quads.size()).begin());
}

std::span<Quad> QuadList::Append(const QuadStyle& style, std::size_t count) {
    if (count == 0)
        return {};
    // Adding 2 quads and then 3 of the same style gives one run with Count 5. A style that returns
    // after another one starts a new run, which keeps the drawing order.
    if (AllRuns.empty() || AllRuns.back().Style != style)
        AllRuns.push_back({style, AllQuads.size(), 0});
    AllRuns.back().Count += count;
    // Growing may move the quads, so spans from earlier calls go stale.
    AllQuads.resize(AllQuads.size() + count);
    return std::span(AllQuads).last(count);
}

void QuadList::AddCentred(const QuadStyle& style, Vec3 centre, Vec3 toRight, Vec3 toTop, Color tint) {
    Add(style, Quad{{{centre - toRight + toTop, {0, 0}, tint},
                     {centre + toRight + toTop, {1, 0}, tint},
                     {centre + toRight - toTop, {1, 1}, tint},
                     {centre - toRight - toTop, {0, 1}, tint}}});
}

void QuadList::Clear() {
    AllQuads.clear();
    AllRuns.clear();
}

QuadSourceRegistration::QuadSourceRegistration(QuadStage stage, QuadSource source) {
    Sources().push_back({stage, source});
}

void CollectQuads(QuadStage stage, const View& view, QuadList& quads) {
    for (const StagedSource& staged : Sources()) {
        if (staged.Stage == stage)
            staged.Source(view, quads);
    }
}

} // namespace skerrow
