#pragma once

#include "engine/scene/Component.h"

namespace skerrow {

class ScrollView;

/// Goes on the content of a scroll view, and pulls the child nearest to the view's centre onto it.
class Carousel : public Component {
    REFLECTED(Carousel);

public:
    float springStrength = 8;
    /// When above 0, a drag longer than this always turns at least one child on.
    float nextPageThreshold = 0;

    /// Called when the view comes to rest.
    Callback<> onFinished;
    /// Called each time a child is chosen, also the same one again.
    Callback<SceneObject&> onCenter;

    Ref<SceneObject> centeredObject() const { return mCenteredObject; }

    /// Chooses the child nearest to where the view's momentum would carry it.
    void Recenter();
    /// Null chooses nothing and leaves the view where it is.
    void CenterOn(SceneObject* target);
    /// Centres the child that the object lies in.
    void CenterOnHolderOf(SceneObject& object);
    /// Moves on by a number of children, stopping at the ends.
    void Step(int steps);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    /// Once, when the view above is first found.
    virtual void OnViewFound(ScrollView&) {}
    virtual void OnDragFinished();
    /// After each CenterOn that chose a child. This one calls onCenter.
    virtual void OnCentered(SceneObject& child);

    Ref<SceneObject> mCenteredObject;

private:
    ScrollView* FindView();
    std::vector<SceneObject*> Candidates() const;
    int PagesTurned(const ScrollView& view) const;

    Ref<ScrollView> View;
};

} // namespace skerrow
