#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Facts about the running application that the game reads, and the request to quit.
//
// The game's rules name the phone platform it was written for (the back key quits there; the
// content manifest lives under that platform's name). The desktop build plays by those rules, so
// it reports itself as that platform.
//
// Main thread only.
class Application final {
public:
    Application() = delete;

    static constexpr std::string_view kPlatformName = "Android";

    // The runtime platform's name, as the game logs and compares it.
    static std::string_view platformName() { return kPlatformName; }
    static bool isAndroid() { return platformName() == "Android"; }

    // The package identifier: the build's (BuildSettings::applicationId) unless overridden.
    static std::string identifier();
    // Runs this process as another package (the other distribution channel, tests); an empty
    // identifier goes back to the build's.
    static void OverrideIdentifier(std::string identifier);

    // Asks the host to end the run after the current frame. The host sits above this layer, so
    // whoever wires the run installs the handler (engine::RequestQuit); without one the request
    // is logged as a warning and nothing else happens.
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);
};

}  // namespace engine
