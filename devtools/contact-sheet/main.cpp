/*
 * Draws the named models, templates, sprites or scenes and joins the pictures into one PNG sheet.
 * The command line fills an Order, MakeSheet sizes the screen and picks the shooting function for
 * the kind, and Tile pastes the resulting shots together. The first three kinds are posed in a
 * Studio, while scenes are captured as they load. Errors from the engine and exceptions alike go
 * through the log, which decides the exit code.
 */
#include "Studio.h"

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/recipes/Model.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/images/Atlas.h"
#include "platform/Screenshot.h"

#include <CLI/CLI.hpp>

#include <map>
#include <set>

using namespace skerrow;

namespace {

// The lists start with one entry each, so the nested loops over palettes, headings and times run
// once when an option is left out. A Cell or Columns of 0 means that the size is worked out later;
// the options themselves do not accept 0.
struct Order {
    std::string Kind;
    std::vector<std::string> Names;
    std::string Output = "sheet.png";
    std::vector<std::string> Palettes{""};
    std::vector<float> Yaws{0};
    std::vector<float> Times{0.25f};
    float Pitch = 65;
    float Speed = 0;
    std::optional<float> Span;
    int Cell = 0;
    int Columns = 0;
};

using Shots = std::vector<Image>;

/// The known names that are asked for, either in full or by their folder.
std::vector<std::string> Choose(const Order& order, const std::vector<std::string>& known) {
    // Results follow the order of the request, and a name matched by two requests is drawn twice.
    std::vector<std::string> chosen;
    for (const std::string& wanted : order.Names) {
        const size_t before = chosen.size();
        // The closing slash keeps a folder from matching its namesakes: "ships" takes
        // "ships/sloop" but not "shipsold/sloop".
        const std::string folder = wanted.ends_with('/') ? wanted : wanted + '/';
        std::ranges::copy_if(known, std::back_inserter(chosen),
                             [&](const std::string& name) { return name == wanted || name.starts_with(folder); });
        if (chosen.size() == before)
            throw std::runtime_error(fmt::format("there are no {} called '{}'", order.Kind, wanted));
    }
    return chosen;
}

std::string LastPart(const std::string& name) {
    // Without a slash, rfind returns npos, and adding 1 wraps it to 0, so the whole name is kept.
    return name.substr(name.rfind('/') + 1);
}

Shots ShootModels(const Order& order) {
    Studio studio(order.Pitch, order.Span);
    SceneObject& stand = SceneObject::Create("Model");
    auto& renderer = stand.Add<MeshRenderer>();
    Shots shots;
    for (const std::string& name : Choose(order, ModelNames())) {
        for (const std::string& palette : order.Palettes) {
            const MeshHandle mesh = LoadModel(name, palette)->Geometry;
            renderer.Model = name;
            renderer.Palette = palette;
            // What is centred on its origin, such as a coin, would otherwise lie half under water.
            const Bounds bounds = mesh->MeasureBounds();
            // A model is lifted until its lowest point touches the water if its centre lies below
            // an eighth of its height. One from -0.5 to 0.5 has its centre at 0, under 0.125, and
            // rises by 0.5; one from -0.2 to 1.8 has it at 0.8, over 0.25, and stays.
            stand.SetPosition(Axis::Up * (bounds.Centre().y < bounds.Size().y / 8 ? -bounds.Min.y : 0));
            for (const float yaw : order.Yaws) {
                stand.SetEuler({0, yaw, 0});
                studio.Frame(stand);
                shots.push_back(
                    studio.Shoot(fmt::format("{} {} ({})", LastPart(name), palette, mesh->TriangleCount())));
            }
        }
    }
    return shots;
}

/// Takes a picture at each of the order's times, counted from now.
template <class Shoot>
void ShootOverTime(const Order& order, Shots& shots, Shoot shoot) {
    float now = 0;
    for (const float time : order.Times) {
        // Runs only the time since the previous picture: 0.25 and 1 give runs of 0.25 and 0.75
        // seconds. The times must therefore rise, as a negative run plays no frames.
        Studio::Run(time - std::exchange(now, time));
        shots.push_back(shoot(time));
    }
}

/// Moves the subject ahead, so that it is back where it was framed after the given time.
Routine Pass(Ref<SceneObject> subject, float speed, float seconds) {
    // At speed 4 and 0.25 seconds, the subject starts 1 unit behind its framed position and
    // reaches it as the time is up.
    subject->Move(subject->Forward() * (-speed * seconds));
    // The subject is tested again after each wait, since it may have been destroyed in the
    // meantime.
    for (co_await NextFrame(); subject && speed != 0; co_await NextFrame())
        subject->Move(subject->Forward() * (speed * Time::Delta()));
}

Shots ShootTemplates(const Order& order) {
    Studio studio(order.Pitch, order.Span);
    Shots shots;
    for (const std::string& path : Choose(order, Resources::List(""))) {
        const SceneObject* source = Resources::Load<SceneObject>(path);
        // The list covers all resources, so those that do not load as a scene object are passed
        // over.
        if (!source)
            continue;
        for (const float yaw : order.Yaws) {
            // Held by a Ref because the copy may be gone before the last picture; it is tested
            // again before it is destroyed.
            const Ref copy =
                &SpawnCopy(*source, source->LocalPosition(), FromEuler(0, yaw, 0) * source->LocalRotation());
            // Framing comes before Pass starts, which pulls the copy back. The camera thus aims at
            // the place that the copy reaches at the last of the times.
            studio.Frame(*copy);
            copy->SetActive(true);
            const RoutineHandle passing = StartUnhostedRoutine(Pass(copy, order.Speed, order.Times.back()));
            ShootOverTime(order, shots, [&](float time) {
                return studio.Shoot(order.Times.size() > 1 ? fmt::format("{} {}s", LastPart(path), time)
                                                           : LastPart(path));
            });
            passing.Stop();
            if (copy)
                Destroy(*copy);
            // Gives the engine a frame between the end of this copy and the next one.
            Studio::Run(Time::PhysicsStep);
        }
    }
    return shots;
}

Shots ShootSprites(const Order& order) {
    constexpr float Filled = 0.75f;
    const Files::Path folder = Files::ContentFolder() / "sprites";
    std::vector<std::string> known;
    // Names are paths below the sprite folder, with forward slashes and no extension, so that
    // Choose can match them by folder.
    for (const Files::Path& file : Files::List(folder, ".svg", Files::Depth::Tree))
        known.push_back(file.lexically_relative(folder).replace_extension().generic_string());

    Studio studio(order.Pitch, order.Span);
    Shots shots;
    for (const std::string& name : Choose(order, known)) {
        const SpriteArt art(folder / (name + ".svg"));
        // The longer side fills three quarters of the screen's height: in a cell of 240, art of 64
        // by 32 is scaled to 180 by 90. The 1 keeps art without a size from dividing by zero.
        const float scale = Filled * float(Screen::Height()) / std::max({art.Size().x, art.Size().y, 1.0f});
        shots.push_back(studio.ShootFlat(art.Rasterise(scale), LastPart(name)));
    }
    return shots;
}

Shots ShootScenes(const Order& order) {
    Shots shots;
    // Scene names are passed straight to the loader, so whole folders are not expanded here, and a
    // scene that does not load adds no pictures.
    for (const std::string& name : order.Names)
        if (Scene::LoadNow(name))
            ShootOverTime(order, shots, [](float) { return TakeScreenshot(); });
    return shots;
}

Image Tile(const Shots& shots, int columns) {
    const int count = int(shots.size());
    // Ten square shots give the root of 15, rounded up to 4 columns, and so 3 rows. The count caps
    // the columns, so a single shot gets one column instead of two. The shots must not be empty,
    // or the columns would be 0 and divide the count below; MakeSheet sees to that.
    if (columns == 0)
        columns = std::min(count, CeilToInt(std::sqrt(count * 1.5 / Screen::Aspect())));
    // Cells left over at the end take the studio's backdrop, so that they do not read as a picture gone black.
    Image sheet(columns * Screen::Width(), (count + columns - 1) / columns * Screen::Height(), {0x56, 0x70, 0x7F, 255});
    for (int i = 0; i < count; ++i)
        sheet.Paste(shots[size_t(i)], i % columns * Screen::Width(), i / columns * Screen::Height());
    return sheet;
}

// The option parser checks the kind against these keys, so an entry added here is accepted on the
// command line too, and the lookup in MakeSheet finds it.
const std::map<std::string, Shots (*)(const Order&)> Kinds{
    {"models", ShootModels}, {"templates", ShootTemplates}, {"sprites", ShootSprites}, {"scenes", ShootScenes}};

void MakeSheet(const Order& order) {
    const bool wide = order.Kind == "scenes";
    const int height = order.Cell ? order.Cell : wide ? 1080 : 240;
    // The size must be set before anything is shot: the screenshots, the scale of sprites and the
    // grid of the sheet all depend on it. By default scenes get 1920 by 1080 and the other kinds
    // 240 by 240.
    Screen::Resize(wide ? height * 16 / 9 : height, height);
    const Shots shots = Kinds.at(order.Kind)(order);
    if (shots.empty())
        throw std::runtime_error("there is nothing to draw");
    Tile(shots, order.Columns).SavePng(order.Output);
    fmt::print("{}: {} pictures\n", order.Output, shots.size());
}

} // namespace

int main(int argc, char** argv) {
    Order order;
    CLI::App options("Draws models, templates and effects, sprites or scenes side by side into a PNG file.");
    options.add_option("kind", order.Kind, "What the names are")->required()->check(CLI::IsMember(Kinds));
    options.add_option("names", order.Names, "Single names or whole folders: ships, islands/cove, ui/icons")
        ->required();
    options.add_option("-o,--output", order.Output, "The file to write")->capture_default_str();
    options.add_option("--palette", order.Palettes, "Draw each model in these palettes")->delimiter(',');
    options.add_option("--yaw", order.Yaws, "Draw each at these headings")->delimiter(',');
    options.add_option("--time", order.Times, "Draw templates and scenes after these seconds")->delimiter(',');
    options.add_option("--speed", order.Speed, "Move templates ahead, to show their trails and wakes");
    options.add_option("--pitch", order.Pitch, "How steeply the camera looks down")->capture_default_str();
    options.add_option("--span", order.Span, "Units across each picture, for one scale")->check(CLI::PositiveNumber);
    options.add_option("--cell", order.Cell, "The height of each picture in pixels")->check(CLI::Range(32, 4096));
    options.add_option("--columns", order.Columns, "Pictures in a row")->check(CLI::Range(1, 64));
    CLI11_PARSE(options, argc, argv);

    // A faulty component complains in every frame, so each error is shown once.
    std::set<std::string, std::less<>> errors;
    Log::SetSink([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error && errors.emplace(message).second)
            fmt::print(stderr, "contact-sheet: {}\n", message);
    });
    Engine::SetFramesShown(true);
    try {
        MakeSheet(order);
    } catch (const std::exception& error) {
        // Logging the exception puts it in the same set as the engine's errors, so it is printed
        // once and makes the exit code 1. A sheet can also be saved and still end with 1, if a
        // component complained on the way.
        Log::Error("{}", error.what());
    }
    Engine::Reset();
    Log::SetSink({});
    return errors.empty() ? 0 : 1;
}
