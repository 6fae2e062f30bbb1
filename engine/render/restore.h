#pragma once

// An object holding device resources that a device reset invalidates: released before the
// reset and rebuilt after it, in the order the objects registered with CDirect3D.
class IRestore {
  public:
    virtual ~IRestore() = default;
    virtual void OnLostDevice() = 0;
    virtual void OnResetDevice() = 0;
};
