/*
 * Builds the start-up scene in code and then adds the content read from JSON templates. The event
 * system, canvas with progress view, and camera come first, then the templates, and the Main
 * component last. A missing folder or unreadable template throws out of BuildFirstScene, so in
 * that case Main is not created.
 */
#include "startup/FirstScene.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/widgets/ExtendedInputModule.hpp"
#include "startup/Main.hpp"
#include "startup/UpdateProgressView.hpp"

namespace {

// The main scene's view; the game's camera presets start from it.
constexpr engine::Vector3 kCameraPosition{0.0f, 30.0f, 110.0f};
constexpr engine::Vector3 kCameraRotation{15.0f, 180.0f, 0.0f};
constexpr float kCameraFieldOfView = 60.0f;

// Returns the bytes unchanged, as binary mode prevents line-end translation. An empty file yields
// an empty string: inserting an empty buffer sets a fail flag on the string stream, but str()
// still works.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read the scene file " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The scene's own content: every template under <assets>/scenes/main, in name order.
void LoadSceneContent(engine::World& world) {
    const std::filesystem::path folder =
        std::filesystem::path(engine::Directories::assetsPath()) / "scenes" / "main";
    // The overload with an error code does not throw, so a missing folder reaches the message
    // below instead of a filesystem exception.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw std::runtime_error("the main scene's folder " + folder.string() + " is missing");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the order of instantiation
    // repeatable. The comparison is by text, so "10.json" comes before "2.json".
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        engine::ObjectTemplate::Parse(ReadFile(file), file.string())->Instantiate(world);
}

}  // namespace

void BuildFirstScene(engine::World& world) {
    engine::GameObject& events = world.CreateGameObject("EventSystem");
    events.AddComponent<engine::EventSystem>();
    events.AddComponent<GameLib::UI::ExtendedInputModule>();

    engine::GameObject& canvas = world.CreateGameObject("Canvas");
    // The canvas gets its components before the progress view is created on it.
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    // Until the content is current there is nothing else to show.
    UpdateProgressView::Create(canvas);

    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    // The tag marks this object as the main camera; the object's name is separate from it.
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    eye.transform().SetPosition(kCameraPosition);
    eye.transform().SetLocalEulerAngles(kCameraRotation);
    eye.AddComponent<engine::Camera>().SetFieldOfView(kCameraFieldOfView);

    LoadSceneContent(world);

    // Last, so that the scene it starts is complete when its Start runs.
    world.CreateGameObject("Main").AddComponent<Main>().isWatchFocus = true;
}
