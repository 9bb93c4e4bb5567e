#pragma once

namespace talvern {

// The mouse pointer: default or the hourglass.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void setBusy(bool busy) = 0;
    virtual bool isBusy() const = 0;
};

// Shows the hourglass for its lifetime, so every way out of an operation restores the pointer.
class BusyGuard {
public:
    explicit BusyGuard(Cursor& cursor) : cursor_(cursor), wasBusy_(cursor.isBusy()) { cursor_.setBusy(true); }
    ~BusyGuard() { cursor_.setBusy(wasBusy_); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

private:
    Cursor& cursor_;
    bool wasBusy_;
};

// Keeps the state only; used by tests and by code that runs without a window.
class PlainCursor final : public Cursor {
public:
    void setBusy(bool busy) override
    {
        busy_ = busy;
        if (busy)
            ++timesBusy_;
    }
    bool isBusy() const override { return busy_; }
    int timesBusy() const { return timesBusy_; }

private:
    bool busy_ = false;
    int timesBusy_ = 0;
};

} // namespace talvern
