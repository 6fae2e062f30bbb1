#pragma once

// The fade between scenes, driven by the application frame. Optional; the application
// owns it.
class IFade {
  public:
    virtual ~IFade() = default;
    // Once at start-up.
    virtual void Init() = 0;
    // Once at shutdown.
    virtual void Fini() = 0;
    // Each tick while no scene change is pending.
    virtual void Update() = 0;
    // Each tick while a change is pending: true once the colour is full, and for as long
    // as it stays full.
    virtual bool StepOut() = 0;
    // Each drawn frame; false when it could not draw.
    virtual bool Render() = 0;
};
