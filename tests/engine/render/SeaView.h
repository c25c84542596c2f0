#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace skerrow {

/// A camera that looks straight down on the origin and sees 5 units to the north and south.
class SeaView : public EngineTest {
protected:
    static Camera& AddCamera() {
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetPose({0, 5 * std::sqrt(3.f), 0}, FromEuler(90, 0, 0));
        return eye.Add<Camera>();
    }

    /// A white pyramid that rises out of the water, 2 wide at the waterline, or as wide as asked.
    MeshRenderer& AddRock(Vec3 position, float width = 2) {
        MeshRenderer& rock = SceneObject::Create("Rock").Add<MeshRenderer>();
        rock.Self().SetPosition(position);
        rock.SetMesh(width == 2 ? Pyramid : MakePyramid(width / 2));
        return rock;
    }

    CameraPass Plan() const {
        CameraPass pass;
        PlanPass(*Eye, pass);
        return pass;
    }

    Ref<Camera> Eye = AddCamera();

private:
    static MeshHandle MakePyramid(float halfWidth) {
        auto mesh = std::make_shared<Mesh>();
        const Vec3 feet[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
        for (int side = 0; side < 4; ++side)
            mesh->AddTriangle({0, 1, 0}, feet[side] * halfWidth, feet[(side + 1) % 4] * halfWidth, Color::White);
        return mesh;
    }

    MeshHandle Pyramid = MakePyramid(1);
};

} // namespace skerrow
