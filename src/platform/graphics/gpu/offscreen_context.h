// An OpenGL ES 3 context that needs no display. All that was made in it ends with it.
#pragma once

class OffscreenContext {
public:
    /// Leaves it current. Throws `StartError`.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

    void make_current() const;

private:
    void* display = nullptr;
    void* context = nullptr;
};
