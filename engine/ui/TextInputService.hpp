#pragma once

namespace engine {

// Whether the platform's text input is on (SDL text input events, and an on-screen keyboard
// where there is one). An input field turns it on while it is being edited, so typed characters
// arrive as Input::inputString(); nested requests are counted.
class TextInputService final {
public:
    TextInputService() = delete;

    static void Start();
    static void Stop();
    static bool active();
};

}  // namespace engine
