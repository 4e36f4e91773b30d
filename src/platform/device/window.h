// The real window, with its OpenGL context, its events and the loop that runs the frames in it.
#pragma once

#include "platform/math/geometry.h"

#include <memory>
#include <string>
#include <string_view>

class Runtime;

/// It must be made before the runtime that draws into it, and outlive it.
class Window {
public:
    /// Throws `StartError`.
    Window(const std::string& title, Vec2 size, bool fullscreen);
    ~Window();

    /// In pixels.
    Vec2 size() const;
    /// Runs frames until the window is closed or the game quits.
    void run(Runtime& runtime);

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The user's own folder for an application's files, made if need be. Throws `StartError`.
std::string user_data_folder(std::string_view name);
/// Like the folder above, it has no slash at its end.
std::string executable_folder();
/// A lower-case two-letter code; "en" when the system names none.
std::string system_language();
